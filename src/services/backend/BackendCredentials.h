#pragma once

#include <cstdint>
#include <string>

#include "src/services/backend/BackendLoginData.h"

namespace game {

// The player's backend identity. The user id, install id, player name and remote install id are
// kept in the preference store; the app version and segment live only in memory. A first start
// makes one id and uses it as both install ids, until the server names the remote one.
class BackendCredentials {
 public:
  static constexpr const char* ppKeyGUID = "UserGUID";
  static constexpr const char* ppKeyInstallID = "UserInstallID";
  static constexpr const char* ppKeyPlayerName = "UserPlayerName";
  static constexpr const char* ppKeyRemoteInstallID = "UserRemoteInstallID";
  // The placeholder game-services id, which counts as none.
  static constexpr const char* ignoreGameCenterId = "1000";

  // Reads the four keys (missing ones as empty); an empty install id gets a new one, stored at
  // the next Save.
  void Load();
  // Writes the four keys; they reach storage at the store's next flush.
  void Save() const;

  // The install id, not the remote one, with the signed-in game-services account.
  BackendLoginData GetBackendLoginData() const;

  void SetGUID(std::string value) { guid = std::move(value); }
  void SetRemoteInstallID(std::string value) { remoteInstallID = std::move(value); }
  void SetPlayerName(std::string value) { playerName = std::move(value); }
  void SetSegment(int32_t value) { segment = value; }
  void SetAppVersion(std::string value) { appVersion = std::move(value); }
  // Both install ids.
  void DebugSetInstallID(const std::string& value);

  // Empty when nobody is signed in.
  static std::string GetGameCenterID();
  const std::string& GetPlayerName() const { return playerName; }

  struct DebugCredentials {
    std::string guid;
    std::string installID;
    std::string playerName;
    int32_t segment = 0;
    std::string appVersion;
    std::string gameCenterID;
    std::string remoteInstallID;
  };
  DebugCredentials DebugGetCredentials() const;

 private:
  std::string guid;
  std::string installID;
  std::string playerName;
  std::string remoteInstallID;
  std::string appVersion;
  int32_t segment = 0;
};

}  // namespace game
