#pragma once

namespace game {

class Economy;
class OfflineEarningsController;
class GameAnalyticsController;
class Gameplay;
class HalvaneController;
class SphereManager;
class VisualSphereView;

// The context the states and mediators share. Holds references only; their owners create and
// destroy what they point to.
class SharedData {
 public:
  Economy* economy = nullptr;
  OfflineEarningsController* offlineEarningsController = nullptr;
  GameAnalyticsController* gameAnalyticsController = nullptr;
  HalvaneController* halvaneController = nullptr;
  Gameplay* gameplay = nullptr;
  // The ball-view pool of the run.
  SphereManager* sphereManager = nullptr;
  // The player's current ball view.
  VisualSphereView* currentSphereView = nullptr;
};

}  // namespace game
