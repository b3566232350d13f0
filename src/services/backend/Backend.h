#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/net/HttpClient.h"
#include "src/services/backend/BackendCredentials.h"
#include "src/services/backend/BackendLoginData.h"
#include "src/services/backend/BackendResponseHandler.h"
#include "src/services/backend/LoginConflictType.h"
#include "src/services/backend/LoginStatus.h"

namespace engine {
class GameObject;
}

namespace game {

class BackendOperation;
struct BackendProgress;
struct BackendRace;
struct ResponseContentCheckConflictData;
struct ResponseContentGetFastestRaceData;
struct ResponseContentGetLeaderboardChallengeData;
struct ResponseContentGetLeaderboardData;
struct ResponseContentGetRaceData;
struct ResponseContentGetTimeData;
struct ResponseContentSaveProgressData;
struct ResponseContentSaveRaceData;

// The backend client of the developer scenes: it keeps the player's backend identity, posts each
// operation as a frame-stepped routine, takes over the identity the server sends back and tracks
// whether the server reported a login conflict. The game itself never makes one.
//
// Two slots: progress uploads run in their own, every other operation in the main one. Starting
// an operation in a busy slot stops the one running there: its callbacks never fire. An
// operation's finish (identity handled, slot idle, indicator hidden) comes before its answer is
// delivered, in the same step, so a caller may start the next operation from its answer.
//
// Answers go to a BackendResponseHandler, which must belong to an engine object: an operation
// given any other raises std::invalid_argument before anything is sent. A destroyed owner hears
// nothing; a failed exchange and an answer without data give it null; an answer that does not
// read reaches no one (it is logged).
class Backend : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "Backend";
  static constexpr const char* TAG = "[Backend] ";

  Backend() = default;
  // A copy (of a template placed in a scene) starts fresh: no listeners, nothing running, the
  // identity read at its own Awake.
  Backend(const Backend& other) : engine::Component(other) {}
  Backend& operator=(const Backend&) = delete;

  // Raised when an answer reports a conflict that was not known before.
  engine::OwnedEvent<Backend> OnUserConflictJustFound;

  // The identity from the preference store, the address from the data folder's settings.
  void Awake() override;
  void OnDestroy() override;

  void GetTime(BackendResponseHandler<ResponseContentGetTimeData> callback);
  void SaveInventory(const std::string& inventory);
  // In the progress slot.
  void SaveProgress(const BackendProgress& progress,
                    BackendResponseHandler<ResponseContentSaveProgressData> callback);
  void CheckConflict(BackendResponseHandler<ResponseContentCheckConflictData> callback);
  void SolveConflict(LoginConflictType conflictType, bool keepDevice);
  void GetRace(int64_t raceID, BackendResponseHandler<ResponseContentGetRaceData> callback);
  void SaveRace(const BackendRace& race,
                BackendResponseHandler<ResponseContentSaveRaceData> callback);
  void GetFastestRace(int levelID, int levelVersion,
                      BackendResponseHandler<ResponseContentGetFastestRaceData> callback);
  void GetLeaderboard(int levelID, int levelVersion, int positionAsPercent,
                      BackendResponseHandler<ResponseContentGetLeaderboardData> callback);
  void GetLeaderboardChallenge(
      int levelID, int levelVersion, float positionAsPercent,
      BackendResponseHandler<ResponseContentGetLeaderboardChallengeData> callback);

  // In memory only.
  void SetAppVersion(std::string value) { backendCredentials.SetAppVersion(std::move(value)); }
  void SetSegment(int32_t value) { backendCredentials.SetSegment(value); }
  void SetPlayerName(std::string value) { backendCredentials.SetPlayerName(std::move(value)); }
  // Stored at once.
  void SetGUID(std::string value);
  // Both install ids, in memory only.
  void Debug_SetInstallID(const std::string& value) { backendCredentials.DebugSetInstallID(value); }
  // Shown while an operation runs; may be none.
  void SetLoadingIndicator(engine::GameObject* indicator);

  bool HaveUserConflict() const { return haveUserConflict; }
  // The main slot only.
  bool IsBusy() const;
  BackendLoginData GetLoginData() const { return backendCredentials.GetBackendLoginData(); }
  BackendCredentials& DebugGetCredentials() { return backendCredentials; }
  const std::string& GetBaseAddress() const { return baseAddress; }
  // The transport's limits (BackendUtils::HttpOptions by default), for the developer scenes and
  // tests that need a shorter wait.
  void Debug_SetHttpOptions(const engine::HttpOptions& options) { httpOptions = options; }

 private:
  struct Slot {
    engine::RoutineHandle routine;
    std::shared_ptr<BackendOperation> operation;
  };

  template <class Data>
  static void RequireEngineOwner(const BackendResponseHandler<Data>& callback);
  void Run(Slot& slot, std::shared_ptr<BackendOperation> operation);
  void Stop(Slot& slot);
  bool Running(const Slot& slot) const;
  engine::Routine RunOperation(std::shared_ptr<BackendOperation> operation);
  void OnLogin(const std::optional<BackendLoginData>& loginData, LoginStatus status);
  void SetIndicatorActive(bool active);

  bool haveUserConflict = false;
  BackendCredentials backendCredentials;
  engine::Ref<engine::GameObject> loadingIndicator;
  std::string baseAddress;
  engine::HttpOptions httpOptions;
  Slot currentOperation;
  Slot currentProgressOperation;
};

}  // namespace game
