/*
 * Builds a race from the run just played and sends it once the guards let it through. Create makes
 * the mediator and Init does the work in one pass: check, remember the upload, build the race,
 * hand it to the Backend. Each way out goes through End, which destroys the mediator and then
 * calls back with the race id. The guards compare against the Uploads state shared by all
 * mediators, since each upload has a mediator of its own.
 */
#include "src/services/upper/backend/MediatorUploadGameRecord.h"

#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/economy/Economy.h"
#include "src/foundation/DeveloperFlags.h"
#include "src/foundation/GameRecord.h"
#include "src/foundation/ManagedObject.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/Single.h"
#include "src/services/backend/Backend.h"
#include "src/services/backend/BackendUtils.h"
#include "src/services/backend/ResponseContentSaveRaceData.h"

namespace game {
namespace {

constexpr const char* TAG = "[MediatorUploadGameRecord] ";

}  // namespace

MediatorUploadGameRecord::Uploads& MediatorUploadGameRecord::LastUpload() {
  return Single<Uploads>::State();
}

MediatorUploadGameRecord* MediatorUploadGameRecord::Create(
    SharedData& shared, GameRecord& gameRecord, int timeInMilliseconds, int deathCount,
    BackendRaceStatus status, std::function<void(int64_t raceID)> onUploadFinished) {
  auto* mediator = ManagedObject::Create<MediatorUploadGameRecord>();
  // Init can end the mediator before it returns, when there is no economy or Backend or the upload
  // is refused. The callback has then already run, and the pointer returned belongs to an ended
  // mediator.
  mediator->Init(shared, gameRecord, timeInMilliseconds, deathCount, status,
                 std::move(onUploadFinished));
  return mediator;
}

void MediatorUploadGameRecord::Init(SharedData& sharedData, GameRecord& gameRecord,
                                    int timeInMilliseconds, int deathCount,
                                    BackendRaceStatus status,
                                    std::function<void(int64_t raceID)> onUploadFinished) {
  BaseMediator::Init(*sharedData.mediatorManager);
  shared = &sharedData;
  OnUploadFinished = std::move(onUploadFinished);
  if (!shared->economy) {
    engine::Log::Error(std::string(TAG) + "no economy to build the race from");
    End();
    return;
  }
  // Set before Refusal, which compares this level with the last one uploaded.
  levelID = shared->economy->GetSessionLevelID();
  if (std::optional<std::string_view> refusal = Refusal(timeInMilliseconds, status)) {
    engine::Log::Info(std::string(*refusal));
    End();
    return;
  }
  // Remembered before the Backend is looked up, so a race that finds none still counts for the
  // repeat and flood checks.
  Uploads& last = LastUpload();
  last.lastUploadedTime = engine::Time::RealtimeSinceStartup();
  last.lastUploadedRunTime = timeInMilliseconds;
  last.lastUploadedLevel = static_cast<float>(levelID);
  uploadedRace = BackendUtils::CreateBackendRace(*shared->economy, gameRecord, timeInMilliseconds,
                                                 deathCount, status);
  Backend* backend = engine::GameObject::FindObjectOfType<Backend>();
  if (!backend) {
    engine::Log::Info(std::string(TAG) + "no Backend in the scene: the race is not sent");
    End();
    return;
  }
  backend->SaveRace(uploadedRace, {this, &MediatorUploadGameRecord::Backend_OnSaveRaceResponse});
}

// A finished run skips the repeat and flood checks: one that ends 1 s after the last upload is
// sent, while an abandoned one is refused as flooding. The cheating and length checks hold for
// both; 600000 ms still passes and 600001 does not.
std::optional<std::string_view> MediatorUploadGameRecord::Refusal(int timeInMilliseconds,
                                                                  BackendRaceStatus status) const {
  if (DeveloperFlags::Get().cheatingUsed) {
    return "Game record will not be sent to server (CHEATING)";
  }
  if (status != BackendRaceStatus::Finished) {
    const Uploads& last = LastUpload();
    if (timeInMilliseconds == last.lastUploadedRunTime &&
        static_cast<float>(levelID) == last.lastUploadedLevel) {
      return "Game record will not be sent to server (ALREADY SENT)";
    }
    if (engine::Time::RealtimeSinceStartup() - last.lastUploadedTime < FLOODING_SECONDS) {
      return "Game record will not be sent to server (FLOODING)";
    }
  }
  if (timeInMilliseconds > MAX_RUN_TIME_MILLISECONDS) {
    return "Game record will not be sent to server (TIME EXCEEDED)";
  }
  return std::nullopt;
}

void MediatorUploadGameRecord::Backend_OnSaveRaceResponse(const ResponseContentSaveRaceData* data) {
  // Without data the id keeps its initial -1, which the callback receives as no race.
  if (data) uploadedRaceID = data->RaceId;
  End();
}

void MediatorUploadGameRecord::End() {
  // Taken into a local first, so the function being run does not depend on the mediator destroyed
  // on the next line.
  std::function<void(int64_t)> finished = std::move(OnUploadFinished);
  DestroyMediator();
  if (finished) finished(uploadedRaceID);
}

}  // namespace game
