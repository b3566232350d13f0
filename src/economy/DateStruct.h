#pragma once

#include <tuple>

#include "engine/core/DateTime.h"
#include "engine/json/Field.h"

namespace game {

// A calendar day as stored in data assets.
struct DateStruct {
  int year = 0;
  int month = 0;
  int day = 0;

  DateStruct() = default;
  DateStruct(int yearValue, int monthValue, int dayValue)
      : year(yearValue), month(monthValue), day(dayValue) {}
  explicit DateStruct(const engine::DateTime& date);

  // Midnight of the day, or the minimum date when the numbers are not a calendar day.
  engine::DateTime DateTime() const;
  bool IsValid() const;

  static auto Fields() {
    return std::tuple{engine::Field("year", &DateStruct::year),
                      engine::Field("month", &DateStruct::month),
                      engine::Field("day", &DateStruct::day)};
  }
};

}  // namespace game
