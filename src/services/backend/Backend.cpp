/*
 * Sends operations to the backend and feeds the identity in their answers back into the
 * credentials. Each request method builds an operation from the base address and the current login
 * data and hands it to Run, which frees the slot and starts RunOperation as a routine. That
 * routine posts the JSON, waits frame by frame, reads the login part, calls onFinish and then lets
 * the operation process the answer. Awake must come before the first request, since it loads the
 * address, the transport options and the credentials.
 */
#include "src/services/backend/Backend.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/DataFolder.h"
#include "src/services/backend/BackendSettings.h"
#include "src/services/backend/BackendUtils.h"
#include "src/services/backend/OperationCheckConflict.h"
#include "src/services/backend/OperationGetFastestRace.h"
#include "src/services/backend/OperationGetLeaderboard.h"
#include "src/services/backend/OperationGetLeaderboardChallenge.h"
#include "src/services/backend/OperationGetRace.h"
#include "src/services/backend/OperationGetTime.h"
#include "src/services/backend/OperationSaveInventory.h"
#include "src/services/backend/OperationSaveProgress.h"
#include "src/services/backend/OperationSaveRace.h"
#include "src/services/backend/OperationSolveConflict.h"

namespace game {

void Backend::Awake() {
  httpOptions = BackendUtils::HttpOptions();
  baseAddress = BackendSettings::Load(engine::DataFolder::Path()).liveBaseAddress;
  backendCredentials.Load();
}

void Backend::OnDestroy() {
  Stop(currentOperation);
  Stop(currentProgressOperation);
}

// Called first in each method that takes a handler, so a refused one throws before Run could stop
// the operation already in the slot.
template <class Data>
void Backend::RequireEngineOwner(const BackendResponseHandler<Data>& callback) {
  if (!callback.HasEngineOwner()) {
    throw std::invalid_argument(std::string(TAG) +
                                "only engine objects can process backend responses");
  }
}

void Backend::GetTime(BackendResponseHandler<ResponseContentGetTimeData> callback) {
  RequireEngineOwner(callback);
  Run(currentOperation,
      std::make_shared<OperationGetTime>(baseAddress, GetLoginData(), std::move(callback)));
}

void Backend::SaveInventory(const std::string& inventory) {
  Run(currentOperation,
      std::make_shared<OperationSaveInventory>(baseAddress, GetLoginData(),
                                               OperationSaveInventory::RequestData{inventory}));
}

void Backend::SaveProgress(const BackendProgress& progress,
                           BackendResponseHandler<ResponseContentSaveProgressData> callback) {
  RequireEngineOwner(callback);
  Run(currentProgressOperation,
      std::make_shared<OperationSaveProgress>(
          baseAddress, GetLoginData(),
          OperationSaveProgress::RequestData{progress.race, progress.userInventory},
          std::move(callback)));
}

void Backend::CheckConflict(BackendResponseHandler<ResponseContentCheckConflictData> callback) {
  RequireEngineOwner(callback);
  Run(currentOperation,
      std::make_shared<OperationCheckConflict>(baseAddress, GetLoginData(), std::move(callback)));
}

void Backend::SolveConflict(LoginConflictType conflictType, bool keepDevice) {
  Run(currentOperation, std::make_shared<OperationSolveConflict>(
                            baseAddress, GetLoginData(),
                            OperationSolveConflict::RequestData{conflictType, keepDevice}));
}

void Backend::GetRace(int64_t raceID, BackendResponseHandler<ResponseContentGetRaceData> callback) {
  RequireEngineOwner(callback);
  Run(currentOperation,
      std::make_shared<OperationGetRace>(
          baseAddress, GetLoginData(), OperationGetRace::RequestData{raceID}, std::move(callback)));
}

void Backend::SaveRace(const BackendRace& race,
                       BackendResponseHandler<ResponseContentSaveRaceData> callback) {
  RequireEngineOwner(callback);
  Run(currentOperation,
      std::make_shared<OperationSaveRace>(
          baseAddress, GetLoginData(), OperationSaveRace::RequestData{race}, std::move(callback)));
}

void Backend::GetFastestRace(int levelID, int levelVersion,
                             BackendResponseHandler<ResponseContentGetFastestRaceData> callback) {
  RequireEngineOwner(callback);
  Run(currentOperation, std::make_shared<OperationGetFastestRace>(
                            baseAddress, GetLoginData(),
                            OperationGetFastestRace::RequestData{
                                BackendUtils::GetBackendLevelID(levelID), levelVersion},
                            std::move(callback)));
}

void Backend::GetLeaderboard(int levelID, int levelVersion, int positionAsPercent,
                             BackendResponseHandler<ResponseContentGetLeaderboardData> callback) {
  RequireEngineOwner(callback);
  Run(currentOperation,
      std::make_shared<OperationGetLeaderboard>(
          baseAddress, GetLoginData(),
          OperationGetLeaderboard::RequestData{BackendUtils::GetBackendLevelID(levelID),
                                               levelVersion, positionAsPercent},
          std::move(callback)));
}

void Backend::GetLeaderboardChallenge(
    int levelID, int levelVersion, float positionAsPercent,
    BackendResponseHandler<ResponseContentGetLeaderboardChallengeData> callback) {
  RequireEngineOwner(callback);
  Run(currentOperation,
      std::make_shared<OperationGetLeaderboardChallenge>(
          baseAddress, GetLoginData(),
          OperationGetLeaderboardChallenge::RequestData{BackendUtils::GetBackendLevelID(levelID),
                                                        levelVersion, positionAsPercent},
          std::move(callback)));
}

void Backend::SetGUID(std::string value) {
  backendCredentials.SetGUID(std::move(value));
  // Save writes all four stored keys, so a player name set only in memory until now is stored
  // along with the GUID.
  backendCredentials.Save();
}

void Backend::SetLoadingIndicator(engine::GameObject* indicator) { loadingIndicator = indicator; }

bool Backend::IsBusy() const { return Running(currentOperation); }

bool Backend::Running(const Slot& slot) const {
  engine::Engine* running = engine::Engine::Current();
  return slot.operation && running && running->GetRoutines().IsRunning(slot.routine);
}

// The routine stops first, so it cannot resume and deliver the aborted request's answer. onFinish
// does not run for a stopped operation, which is why Run hides the indicator itself.
void Backend::Stop(Slot& slot) {
  if (slot.routine.Valid()) StopRoutine(slot.routine);
  if (slot.operation && slot.operation->request) slot.operation->request->Abort();
  slot = {};
}

void Backend::Run(Slot& slot, std::shared_ptr<BackendOperation> operation) {
  if (Running(slot)) {
    Stop(slot);
    SetIndicatorActive(false);
  }
  Slot* running = &slot;
  // Emptying the slot drops its reference to the very operation whose onFinish is running; the
  // routine's own shared pointer keeps that operation alive until ProcessResponse is done.
  operation->onFinish = [this, running](const std::optional<BackendLoginData>& loginData,
                                        LoginStatus status) {
    OnLogin(loginData, status);
    *running = {};
    SetIndicatorActive(false);
  };
  // Must be set before StartRoutine: a routine that finishes inside that call empties the slot,
  // and filling it afterwards would leave a finished operation there.
  slot.operation = operation;
  SetIndicatorActive(true);
  const engine::RoutineHandle handle = StartRoutine(RunOperation(std::move(operation)));
  // A refused address finishes without waiting, and the slot is idle already.
  if (slot.operation) slot.routine = handle;
}

engine::Routine Backend::RunOperation(std::shared_ptr<BackendOperation> operation) {
  operation->request = BackendUtils::PostJson(operation->postUrl, operation->postJson, httpOptions);
  // No variable declared in a condition lives across the wait: this compiler destroys those twice.
  const engine::HttpRequestPtr request = operation->request;
  // Prefilled for the case that PostJson gives no request. ReadLogin then returns at its error
  // check, as it does for any failed exchange; a real request overwrites these values.
  engine::HttpResponse response;
  response.error = engine::HttpError::BadUrl;
  response.errorText = "address refused";
  if (request) {
    while (!request->IsDone()) co_await engine::NextFrame();
    response = request->GetResponse();
  }
  // Clears the operation's pointer to the finished request, so a Stop from here on has nothing
  // left to abort.
  operation->request.reset();
  const BackendOperation::LoginReading reading = BackendOperation::ReadLogin(response);
  // onFinish empties the slot before ProcessResponse runs, so a next operation started from the
  // answer finds the slot idle and does not stop the routine it is called from.
  operation->onFinish(reading.loginData, reading.status);
  // ReadLogin has already logged an unparseable answer, so it ends here, with the slot freed and
  // the indicator hidden.
  if (reading.kind != BackendOperation::AnswerKind::Unparseable) {
    operation->ProcessResponse(response);
  }
}

void Backend::OnLogin(const std::optional<BackendLoginData>& loginData, LoginStatus status) {
  // An Error status leaves the known conflict state as it is. Two Conflict answers in a row raise
  // the event once; it is raised again only after a status that is neither Conflict nor Error has
  // cleared the flag.
  if (status != LoginStatus::Error) {
    const bool conflict = status == LoginStatus::Conflict;
    // Raised before haveUserConflict and the credentials change, so a listener called here still
    // reads the old values.
    if (conflict && !haveUserConflict) OnUserConflictJustFound.Raise();
    haveUserConflict = conflict;
  }
  if (!loginData) return;
  backendCredentials.SetGUID(loginData->GUID);
  // The answer's InstallID goes into the remote id only; the device's own install id stays and is
  // what later requests send.
  backendCredentials.SetRemoteInstallID(loginData->InstallID);
  backendCredentials.Save();
}

void Backend::SetIndicatorActive(bool active) {
  if (engine::GameObject* indicator = loadingIndicator.Get()) indicator->SetActive(active);
}

}  // namespace game
