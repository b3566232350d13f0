#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The part of a level a section template makes; none names a whole level. The names are the
// section-type texts of section template names.
enum class LevelSectionType : int32_t { none = 0, Start = 1, Mid = 2, End = 3 };

// What reads as an integer in level and section names, for every parse of them: an optional
// sign ("+" or "-") and then ASCII digits only, within 32 bits. Blanks are refused: a name with a
// blank would not name the resource that the builders make from its numbers.
std::optional<int32_t> ParseNameInteger(std::string_view text);

// "none", "Start", "Mid", "End"; the decimal value for a number that names no member.
std::string LevelSectionTypeName(LevelSectionType type);
// A member name in exact case, or a name integer that is the value of a member. Anything else, a
// number that names no member included, is none.
std::optional<LevelSectionType> ParseLevelSectionType(std::string_view text);

}  // namespace game
