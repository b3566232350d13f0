#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "src/foundation/BaseMediator.h"
#include "src/services/backend/BackendRace.h"
#include "src/services/backend/BackendRaceStatus.h"

namespace game {

class GameRecord;
class SharedData;
struct ResponseContentSaveRaceData;

// Turns a finished or abandoned run into a backend race and sends it with the scene's Backend,
// after guarding against cheating, repeats, floods and over-long runs. It ends on the server's
// answer and reports the race id it got, or -1: for a refused upload, a scene without a Backend
// or an answer without data, at once or on that answer.
class MediatorUploadGameRecord : public BaseMediator {
 public:
  static constexpr float FLOODING_SECONDS = 1.5f;
  // Ten minutes; a longer run is no real result.
  static constexpr int MAX_RUN_TIME_MILLISECONDS = 600000;

  // What was last accepted, for the whole run of the application (real time since start-up).
  struct Uploads {
    float lastUploadedTime = 0;
    float lastUploadedLevel = -1;
    int32_t lastUploadedRunTime = 0;
  };
  static Uploads& LastUpload();

  // The record gets the ball's values the race carries. Needs shared.mediatorManager and a
  // running engine.
  static MediatorUploadGameRecord* Create(SharedData& shared, GameRecord& gameRecord,
                                          int timeInMilliseconds, int deathCount,
                                          BackendRaceStatus status,
                                          std::function<void(int64_t raceID)> onUploadFinished);

  void Backend_OnSaveRaceResponse(const ResponseContentSaveRaceData* data);

  SharedData* shared = nullptr;
  int32_t levelID = 0;
  BackendRace uploadedRace;
  int64_t uploadedRaceID = -1;
  std::function<void(int64_t raceID)> OnUploadFinished;

 private:
  void Init(SharedData& sharedData, GameRecord& gameRecord, int timeInMilliseconds, int deathCount,
            BackendRaceStatus status, std::function<void(int64_t raceID)> onUploadFinished);
  // The message of the first refusal, in order; none when the upload may go.
  std::optional<std::string_view> Refusal(int timeInMilliseconds, BackendRaceStatus status) const;
  // Ended before the callback, which may start the next upload.
  void End();
};

}  // namespace game
