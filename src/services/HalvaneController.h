#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// The publisher SDK's switches: integer configuration values that turn features on and off, each
// with a local developer override.
class HalvaneController : public engine::Component {
 public:
  static constexpr const char* keyWeekendEvent = "WeekendEvent";
  static constexpr const char* abLevelGenerator = "LevelGenerator";
  static constexpr const char* abMissions = "Missions";
  static constexpr int keyDefaultWeekendEvent = 0;
  static constexpr int abDefaultLevelGenerator = 0;
  static constexpr int abDefaultMissions = 0;

  // The component in the scene, or null.
  static HalvaneController* instance();

  // Without a controller in the scene every value is its default. Never cached: the SDK may
  // update its values at any time.
  static int GetConfigValue(const std::string& key, int defaultValue);
  // Stored under "debug" + key, where it wins over the SDK's value.
  static void DebugSetConfigValue(const std::string& key, int value);

  static int GetWeekendEvent();
  static int GetLevelGenerator();
  static int GetMissions();

  void Awake() override;
};

}  // namespace game
