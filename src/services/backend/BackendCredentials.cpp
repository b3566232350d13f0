/*
 * Moves the identity between memory, the preference store and the login data that requests carry.
 * The setters change memory alone until Save writes the four stored keys together. Load must
 * therefore run before the first Save, or the stored values would be overwritten with empty
 * strings.
 */
#include "src/services/backend/BackendCredentials.h"

#include "engine/storage/Prefs.h"
#include "src/services/SocialManager.h"
#include "src/services/backend/BackendUtils.h"

namespace game {

void BackendCredentials::Load() {
  guid = engine::Prefs::GetString(ppKeyGUID, "");
  installID = engine::Prefs::GetString(ppKeyInstallID, "");
  playerName = engine::Prefs::GetString(ppKeyPlayerName, "");
  remoteInstallID = engine::Prefs::GetString(ppKeyRemoteInstallID, "");
  // A stored install id is kept with whatever remote id was read, even an empty one; only a
  // missing install id replaces both.
  if (!installID.empty()) return;
  // Without an id (its generator logged why) the install stays anonymous until the next load.
  if (std::optional<std::string> id = BackendUtils::GenerateUniqueID()) {
    installID = *id;
    remoteInstallID = *id;
  }
}

void BackendCredentials::Save() const {
  engine::Prefs::SetString(ppKeyGUID, guid);
  engine::Prefs::SetString(ppKeyInstallID, installID);
  engine::Prefs::SetString(ppKeyPlayerName, playerName);
  engine::Prefs::SetString(ppKeyRemoteInstallID, remoteInstallID);
}

BackendLoginData BackendCredentials::GetBackendLoginData() const {
  BackendLoginData login;
  // Asked anew on each call, so a sign-in shows in the next request without another Load.
  login.GameCenterId = GetGameCenterID();
  login.GUID = guid;
  login.InstallID = installID;
  login.PlayerName = playerName;
  login.AppVersion = appVersion;
  login.Segment = segment;
  return login;
}

void BackendCredentials::DebugSetInstallID(const std::string& value) {
  installID = value;
  remoteInstallID = value;
}

std::string BackendCredentials::GetGameCenterID() {
  std::string id = SocialManager::GetUserId();
  return id == ignoreGameCenterId ? std::string() : id;
}

BackendCredentials::DebugCredentials BackendCredentials::DebugGetCredentials() const {
  return {guid, installID, playerName, segment, appVersion, GetGameCenterID(), remoteInstallID};
}

}  // namespace game
