#pragma once

namespace game {

class Economy;
class OfflineEarningsController;
class GameAnalyticsController;
class HalvaneController;

// The context the states and mediators share. Holds references only; their owners create and
// destroy what they point to.
//
// It stays a plain holder in the foundation: the classes it names are only declared here. An
// operation of SharedData that calls into a library above the foundation is declared here but
// defined, in a SharedData*.cpp of its own, in the lowest game library ranked above everything
// it calls (src/CMakeLists.txt): the level's rank for the operations on the level window, the
// interface's for those that reach the screens, the states' library for those that reach the
// states. A library ranked lower that calls such an operation then fails to link (its test
// program shows it first), so no lower library reaches upward through the shared context.
class SharedData {
 public:
  Economy* economy = nullptr;
  OfflineEarningsController* offlineEarningsController = nullptr;
  GameAnalyticsController* gameAnalyticsController = nullptr;
  HalvaneController* halvaneController = nullptr;
};

}  // namespace game
