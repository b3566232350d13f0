#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/platform/PerformanceTuningService.h"
#include "src/foundation/LoadingType.h"

namespace game {

// The game's one way to the performance-tuning service: it starts the service once, and the
// start-up, the level window and the ad manager record their loading times through it as
// loading groups holding loading events, each event annotated with what it loaded.
class AndroidPerformanceTunerManager : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "AndroidPerformanceTunerManager";
  static constexpr const char* OBJECT_NAME = "APTManager";

  // The annotation message: the game's own schema for what a loading event measured.
  struct Annotation {
    // The kind of play being loaded; the game never sets it.
    enum class GameType : int32_t {
      Invalid = 0,
      Normal = 1,
      SuperBonus = 2,
      Challenge = 3,
      Race = 4,
      BananaFrenzy = 5,
      PortalRun = 6,
      Football = 7,
      TournamentRace = 8,
      SingleLevel = 9,
      BonusPortal = 10,
      AirTime = 11,
      OneTry = 12,
      Countdown = 13,
      Bombs = 14,
    };

    GameType gameType = GameType::Invalid;           // field 1
    LoadingType loadingType = LoadingType::Invalid;  // field 2

    // The message as the service gets it: {"gameType":0,"loadingType":3}.
    std::string ToText() const;
  };

  // The first call creates the manager on its own object, kept across scene loads, and starts
  // the service.
  static AndroidPerformanceTunerManager* Instance();

  uint64_t StartRecordingLoadingGroup(engine::LoadingState state, engine::LoadingSource source);
  void StopRecordingLoadingGroup(uint64_t handle);
  // With the fixed metadata of every event: no compression, connectivity, speed or latency.
  uint64_t StartRecordingLoadingEvent(engine::LoadingState state, engine::LoadingSource source,
                                      const Annotation& annotation);
  void StopRecordingLoadingEvent(uint64_t handle);
  void SetCurrentAnnotation(const Annotation& annotation);

 private:
  // A failed start is only logged: recordings still go to the service, which answers with its
  // own handles.
  void StartService();
};

}  // namespace game
