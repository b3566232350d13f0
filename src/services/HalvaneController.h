#pragma once

#include <functional>
#include <string>
#include <vector>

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

  // Starts the publisher's SDK; once it reports ready (at once when it already has), logs its
  // configuration values and calls onReady, once per call.
  void Init(std::function<void()> onReady);
  bool IsReady() const;

  void Awake() override;

 private:
  void OnSdkReady();

  std::vector<std::function<void()>> waiting;
  // The service subscribed to; a replaced service is subscribed to afresh.
  const void* listeningTo = nullptr;
};

}  // namespace game
