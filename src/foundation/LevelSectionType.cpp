/*
 * Converts section types to text and back through one name table indexed by the enum's value, with
 * a decimal number as the fallback in both directions.
 */
#include "src/foundation/LevelSectionType.h"

#include <array>

#include "engine/base/Text.h"

namespace game {
namespace {

// Order must follow the values of LevelSectionType. IsMember takes its range from the size of this
// table, so a new member counts as one only once its name is here.
constexpr std::array<std::string_view, 4> NAMES{"none", "Start", "Mid", "End"};

bool IsMember(int64_t value) { return value >= 0 && value < static_cast<int64_t>(NAMES.size()); }

}  // namespace

std::optional<int32_t> ParseNameInteger(std::string_view text) {
  size_t digits = 0;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) digits = 1;
  // Refuses an empty text and a lone sign: "-" has digits 1 and size 1.
  if (digits == text.size()) return std::nullopt;
  if (text.find_first_not_of("0123456789", digits) != std::string_view::npos) return std::nullopt;
  return engine::Text::ParseInt(text);
}

std::string LevelSectionTypeName(LevelSectionType type) {
  const auto value = static_cast<int64_t>(type);
  if (IsMember(value)) return std::string(NAMES[static_cast<size_t>(value)]);
  return engine::Text::ToString(value);
}

std::optional<LevelSectionType> ParseLevelSectionType(std::string_view text) {
  for (size_t i = 0; i < NAMES.size(); ++i) {
    if (text == NAMES[i]) return static_cast<LevelSectionType>(i);
  }
  // A number in place of the name reads as the member it gives.
  const std::optional<int32_t> value = ParseNameInteger(text);
  if (!value || !IsMember(*value)) return std::nullopt;
  return static_cast<LevelSectionType>(*value);
}

}  // namespace game
