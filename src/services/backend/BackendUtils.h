#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/HttpClient.h"
#include "src/services/backend/BackendProgress.h"
#include "src/services/backend/BackendRace.h"
#include "src/services/backend/BackendRaceStatus.h"

namespace game {

class Economy;
class GameRecord;

// The backend's shared rules: the transport, ids, level ids, leaderboard percentages and the
// upload records.
class BackendUtils {
 public:
  // The identity is a bare id, so the transport must hold: every exchange has a limit, and an
  // answer a size cap.
  static constexpr float TIMEOUT_SECONDS = 15;
  static constexpr float CONNECT_TIMEOUT_SECONDS = 10;
  static constexpr size_t MAX_ANSWER_BYTES = size_t{8} << 20;
  static constexpr const char* CONTENT_TYPE = "application/json";
  // Track ids from here up name challenge levels.
  static constexpr int CHALLENGE_TRACK_BASE = 1000;

  static engine::HttpOptions HttpOptions();
  // https, or plain http to this machine only (a local stand-in server).
  static bool IsAllowedAddress(std::string_view url);
  // The whole body with its length, as JSON. None (logged) for an address IsAllowedAddress
  // refuses: nothing is sent.
  static engine::HttpRequestPtr PostJson(const std::string& url, const std::string& json,
                                         const engine::HttpOptions& options = HttpOptions());
  static std::optional<std::string> GenerateUniqueID();

  struct BackendLevel {
    int levelID = 0;
    bool isChallenge = false;
    bool operator==(const BackendLevel&) const = default;
  };
  static BackendLevel ConvertBackendLevelID(int trackID);
  // The game's level id goes on the wire unchanged.
  static int GetBackendLevelID(int levelID) { return levelID; }
  // position / raceCount x 100, rounded down; -1 for a position outside 0..raceCount or no races.
  static int GetLeaderboardPercent(int position, int raceCount);

  // The upload records of a run. They read the economy, so they are defined with the services
  // ranked above it (src/services/upper/backend/BackendUtilsRace.cpp). The ball's values are
  // written into gameRecord as well.
  static BackendRace CreateBackendRace(Economy& economy, GameRecord& gameRecord,
                                       int timeInMilliseconds, int deathCount,
                                       BackendRaceStatus status);
  // With the inventory sealed as the preference store keeps it.
  static BackendProgress CreateBackendProgress(Economy& economy, GameRecord& gameRecord,
                                               int timeInMilliseconds, int deathCount,
                                               BackendRaceStatus status);
};

}  // namespace game
