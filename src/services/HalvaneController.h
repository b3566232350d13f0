#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// The game's way to the publisher's SDK, placed in the start scene: it starts the SDK and says
// when it is ready, hands out the SDK's integer configuration values that switch features on and
// off (each with a local developer override), passes on the campaign's level notices and opens
// the SDK's privacy page.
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
  // Whether the SDK was asked to start, and whether it said it is ready; never set back.
  static bool initialized() { return S().initialized; }
  static bool ready() { return S().ready; }
  // Raised each time the SDK reports ready.
  static engine::OwnedEvent<HalvaneController>& OnHalvaneReady() { return S().onHalvaneReady; }

  // Without a controller in the scene every value is its default. Never cached: the SDK may
  // update its values at any time.
  static int GetConfigValue(const std::string& key, int defaultValue);
  // Stored under "debug" + key, where it wins over the SDK's value.
  static void DebugSetConfigValue(const std::string& key, int value);

  static int GetWeekendEvent();
  static int GetLevelGenerator();
  static int GetMissions();

  // Starts the publisher's SDK; once it reports ready (at once when it already has), logs its
  // configuration values and calls onReady, once per call: the start-up goes on from there, so
  // a repeated notice must not move it twice.
  void Init(std::function<void()> onReady);
  bool IsReady() const;

  // The level notices, with an empty custom text; onFinished (may be empty) runs once the SDK
  // took the notice.
  void NotifyLevelStarted(int levelId, std::function<void()> onFinished);
  void NotifyLevelCompleted(int levelId, std::function<void()> onFinished);
  void NotifyLevelFailed(int levelId, std::function<void()> onFinished);
  // onComplete (may be empty) runs when the player leaves the page.
  void OpenPrivacy(std::function<void()> onComplete);
  void RequestAttAuthorization();

  void Awake() override;

 private:
  // The SDK's state is the application's, whatever happens to the component.
  struct Statics {
    bool initialized = false;
    bool ready = false;
    engine::OwnedEvent<HalvaneController> onHalvaneReady;
  };
  static Statics& S();

  void OnSdkReady();

  std::vector<std::function<void()>> waiting;
  // The service subscribed to; a replaced service is subscribed to afresh.
  const void* listeningTo = nullptr;
};

}  // namespace game
