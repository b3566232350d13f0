#pragma once

namespace game {

class Economy;
class OfflineEarningsController;
class GameAnalyticsController;
class HalvaneController;

// The context the states and mediators share. Holds references only; their owners create and
// destroy what they point to.
class SharedData {
 public:
  Economy* economy = nullptr;
  OfflineEarningsController* offlineEarningsController = nullptr;
  GameAnalyticsController* gameAnalyticsController = nullptr;
  HalvaneController* halvaneController = nullptr;
};

}  // namespace game
