/*
 * Converts between a stored day and the engine's date; DateTime and IsValid both ask FromCalendar,
 * so they agree on which days exist.
 */
#include "src/economy/DateStruct.h"

namespace game {

DateStruct::DateStruct(const engine::DateTime& date)
    : year(date.Year()), month(date.Month()), day(date.Day()) {}

engine::DateTime DateStruct::DateTime() const {
  return engine::DateTime::FromCalendar(year, month, day).value_or(engine::DateTime());
}

bool DateStruct::IsValid() const {
  return engine::DateTime::FromCalendar(year, month, day).has_value();
}

}  // namespace game
