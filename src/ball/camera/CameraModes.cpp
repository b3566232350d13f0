/*
 * Keeps one table row per camera mode and answers lookups by value, by name and by switch.
 * HandOverFor reads the new mode's row to tell whether it copies the chase provider, the previous
 * mode's provider or nothing. Sets of previous modes are bit masks, so membership is a single AND.
 */
#include "src/ball/camera/CameraModes.h"

#include <array>
#include <cstdint>

namespace game {

namespace {

using Mode = CameraOperatorMode;

// The mask has 32 bits, so a mode's value must stay within 0 to 31. Value 3 gives 8.
constexpr uint32_t Bit(Mode mode) { return 1u << static_cast<int>(mode); }

// The leading 0u gives an empty list the mask 0. Values 0 and 3 together give 1 | 8 = 9.
template <class... Modes>
constexpr uint32_t From(Modes... modes) {
  return (0u | ... | Bit(modes));
}

// `always` is tested before `from`, so the rows that set it leave their mask at 0.
struct Row {
  std::string_view name;
  // Previous modes whose provider the new one copies.
  uint32_t from;
  // Copies the chase provider on every switch.
  bool always;
};

// Indexed by the mode's value.
constexpr std::array<Row, CameraModes::COUNT> ROWS{{
    {"game",
     From(Mode::gameStart, Mode::gameTutorial, Mode::gameStartRaces, Mode::gate, Mode::gateFinish,
          Mode::gameFinishPortals, Mode::gameFinishRaces, Mode::pvpStart, Mode::hardSectionFinish),
     false},
    {"gameRacesSG", From(Mode::gameStartRacesSG), false},
    {"gameStart", From(Mode::menu), false},
    {"gameTutorial", From(Mode::menu, Mode::game), false},
    {"gameStartRaces", From(Mode::menu), false},
    {"gameStartRacesSG", From(Mode::menu), false},
    {"menu",
     From(Mode::gateFinish, Mode::gameFinishPortals, Mode::gameFinishRaces, Mode::garage,
          Mode::worlds, Mode::ballsCollection, Mode::ballsProgression, Mode::pvpEnter, Mode::game,
          Mode::roullete, Mode::pvpGoal, Mode::pvpStart),
     false},
    {"garage", From(Mode::menu), false},
    {"worlds", From(Mode::menu), false},
    {"ballsCollection", From(Mode::menu), false},
    {"ballsProgression", From(Mode::menu), false},
    {"gate", 0, true},
    {"gateFinish", 0, true},
    {"gameFinish", 0, false},
    {"gameFinishPortals", 0, true},
    {"gameFinishRaces", From(Mode::game, Mode::gameRacesSG), false},
    {"roullete", 0, true},
    {"pvpStart", From(Mode::pvpEnter, Mode::pvpGoal), false},
    {"pvpEnter", From(Mode::menu, Mode::pvpGoal), false},
    {"pvpGoal", 0, true},
    {"hardSectionFinish", From(Mode::game), false},
    {"freelook", 0, false},
    {"mouseorbit", 0, false},
}};

}  // namespace

// Guards both the table index and the shift in Bit, since a cast integer can hold a value outside
// the table.
bool CameraModes::IsDefined(Mode mode) {
  const int value = static_cast<int>(mode);
  return value >= 0 && value < COUNT;
}

std::string_view CameraModes::Name(Mode mode) {
  return IsDefined(mode) ? ROWS[static_cast<size_t>(mode)].name : std::string_view();
}

// Needs an exact match, case included. The row's position is the mode's value, so rows must keep
// the enum's order.
std::optional<Mode> CameraModes::FromName(std::string_view name) {
  for (size_t i = 0; i < ROWS.size(); ++i) {
    if (ROWS[i].name == name) return static_cast<Mode>(i);
  }
  return std::nullopt;
}

CameraModes::HandOver CameraModes::HandOverFor(Mode mode, Mode previous) {
  if (!IsDefined(mode)) return HandOver::none;
  const Row& row = ROWS[static_cast<size_t>(mode)];
  if (row.always) return HandOver::fromChase;
  // From menu to gameStart gives fromPrevious; from menu to game gives none, as game's mask lacks
  // menu.
  if (IsDefined(previous) && (row.from & Bit(previous)) != 0) return HandOver::fromPrevious;
  return HandOver::none;
}

}  // namespace game
