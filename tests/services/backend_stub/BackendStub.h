#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/LoopbackHttpServer.h"

namespace game::testing {

// A backend of our own for the client's tests and for trying the developer tools by hand. It
// speaks the ten operations over the wire format alone (it shares no code with the client, so a
// test against it checks what the client really sends), keeps users, inventories, races and
// per-track leaderboards in memory, and can be told how to answer the next requests.
//
// Users: a request without a known GUID gets a new user; a second install of a game-services
// account already bound elsewhere is in conflict until it solves it. The server's install id for
// an install is "remote:" followed by the install's own.
//
// Control (not operations, never counted as requests):
// - POST /stub/next {"answer": "normal|slow|status500|userDataOnly|unparseable|oversized",
//   "delayMs": N, "times": N, "operation": "gettime"}: how the next `times` operations (default
//   1; only those of `operation` when it is given) answer. slow holds the
//   answer back delayMs; status500 answers HTTP 500 with Status 500 but the data and an OK
//   OperationStatus; userDataOnly the data with OperationStatus 2; unparseable the answer cut
//   short by one character; oversized an answer of OVERSIZED_BYTES.
// - GET /stub/requests: every operation request so far, in arrival order, as
//   {"path", "contentType", "body", "problems"}, problems naming what breaks the wire format.
class BackendStub {
 public:
  static constexpr const char* BASE_PATH = "/Norvex.VantuSphereEvolutionBackend/";
  static constexpr size_t OVERSIZED_BYTES = size_t{9} << 20;
  // Above 2^53: an id a double cannot hold tells whether the client keeps 64-bit ids exact.
  static constexpr int64_t FIRST_RACE_ID = 9007199254740993;

  using Json = nlohmann::ordered_json;
  using Server = engine::testing::LoopbackHttpServer;

  // Routes every operation and the control paths on the server.
  explicit BackendStub(Server& server);

  Server::Reply Handle(const Server::Request& request);

 private:
  struct User {
    std::string guid;
    std::string gameCenterId;
    std::string installID;
    std::string playerName;
    std::string inventory;
  };
  struct Behaviour {
    std::string answer = "normal";
    std::chrono::milliseconds delay{0};
    // Empty: any operation.
    std::string operation;
  };
  struct Login {
    int status = 0;  // LoginStatus
    Json userData;
    std::string guid;
  };
  struct Outcome {
    int operationStatus = 1;
    Json data;  // null: none
  };

  Server::Reply Control(const Server::Request& request);
  Login LogIn(const Json& userData);
  Outcome Operate(const std::string& operation, const Json& data, const Login& login,
                  const Json& userData);
  Json BlockFor(const User& user, const Json& userData) const;
  std::vector<const Json*> TrackRaces(int64_t track, int64_t version) const;
  std::string NewGuid();

  std::mutex mutex;
  std::map<std::string, User> users;
  // Install id to the GUID of the account it collides with.
  std::map<std::string, std::string> conflicts;
  std::vector<Json> races;
  int64_t nextRaceId = FIRST_RACE_ID;
  uint64_t guidCounter = 0;
  std::deque<Behaviour> next;
  Json requests = Json::array();
};

}  // namespace game::testing
