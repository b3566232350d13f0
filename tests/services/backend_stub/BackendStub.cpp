/*
 * Plays the backend for tests, entirely from memory: it checks each posted request strictly
 * against a schema, records it, logs the identity in, runs the operation and wraps both results in
 * one envelope. Handle drives that path in a fixed order, solving a pending conflict before LogIn
 * and passing LogIn's result on to Operate. Control is the tests' side door, which queues altered
 * answers and returns the recorded requests. An altered answer is shaped after the operation has
 * run, so even a 500 leaves its changes behind. Both entry points hold the same mutex throughout,
 * and the private helpers they call rely on it.
 */
#include "tests/services/backend_stub/BackendStub.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace game::testing {
namespace {

using Json = BackendStub::Json;

// LoginStatus, OperationStatus and LoginConflictType as the wire numbers them.
constexpr int LOGIN_OK = 1;
// Comes with an empty GUID, and until the conflict is solved Operate serves such an install
// nothing but checkconflict.
constexpr int LOGIN_CONFLICT = 2;
constexpr int OPERATION_OK = 1;
// Also the normal result of operations with nothing to return, such as saveinventory, and not just
// of refused ones.
constexpr int OPERATION_USER_DATA_ONLY = 2;
constexpr int CONFLICT_NONE = 0;
constexpr int CONFLICT_DEVICE_CHANGE = 2;
// 100-ns ticks from 1 January of year 1 to 1970.
constexpr int64_t UNIX_EPOCH_TICKS = 621355968000000000;

// A record's keys in their order, each with its kind: s text, i integer, n number, b flag,
// r a race, o an integer or null, x anything (checked on its own).
using Schema = std::vector<std::pair<const char*, char>>;

// The order counts: Check compares the whole list of keys, so a request with the right keys in
// another order is refused.
const Schema USER_DATA = {{"GameCenterId", 's'}, {"GUID", 's'},       {"InstallID", 's'},
                          {"PlayerName", 's'},   {"AppVersion", 's'}, {"Segment", 'i'}};
// Id may be null because a race has no id until it is saved. The kind n also takes whole numbers,
// so a SphereEnergyCore of 0 passes.
const Schema RACE = {{"Id", 'o'},
                     {"UserName", 's'},
                     {"Track", 'i'},
                     {"TrackVersion", 'i'},
                     {"RaceType", 'i'},
                     {"SphereTier", 'i'},
                     {"SphereModel", 'i'},
                     {"SphereSpeed", 'n'},
                     {"SphereHandling", 'n'},
                     {"SphereEnergyCore", 'n'},
                     {"Time", 'i'},
                     {"Respawns", 'i'},
                     {"RaceStatus", 'i'},
                     {"RaceData", 's'}};

// The request data of each operation; none for those that send the identity alone.
const std::map<std::string, std::optional<Schema>>& Operations() {
  // The names double as the last part of each address: the constructor makes one route per entry,
  // so the lookup with at() in Handle finds its operation. A new operation needs an entry here and
  // a branch in Operate.
  static const std::map<std::string, std::optional<Schema>> operations = {
      {"gettime", std::nullopt},
      {"saveinventory", Schema{{"Inventory", 's'}}},
      {"saveprogress", Schema{{"Race", 'r'}, {"Inventory", 's'}}},
      {"checkconflict", std::nullopt},
      {"solveconflict", Schema{{"ConflictType", 'i'}, {"KeepDevice", 'b'}}},
      {"saverace", Schema{{"Race", 'r'}}},
      {"getrace", Schema{{"RaceId", 'i'}}},
      {"getleaderboard", Schema{{"Track", 'i'}, {"TrackVersion", 'i'}, {"PositionAsPercent", 'i'}}},
      {"getleaderboardchallenge",
       Schema{{"Track", 'i'}, {"TrackVersion", 'i'}, {"PositionAsPercent", 'n'}}},
      {"getfastestrace", Schema{{"Track", 'i'}, {"TrackVersion", 'i'}}},
  };
  return operations;
}

// Declared ahead because Check and KindHolds call each other: a race inside a record is checked as
// a record of its own.
void Check(const Json& value, const Schema& schema, const std::string& where,
           std::vector<std::string>& problems);

bool KindHolds(const Json& value, char kind, const std::string& where,
               std::vector<std::string>& problems) {
  switch (kind) {
    case 's':
      return value.is_string();
    case 'i':
      // A number written with a fraction fails here even if it is whole: 25 passes, 25.0 does not.
      return value.is_number_integer();
    case 'n':
      return value.is_number();
    case 'b':
      return value.is_boolean();
    case 'o':
      return value.is_null() || value.is_number_integer();
    case 'x':
      return true;
    case 'r':
      if (!value.is_object()) return false;
      // Faults inside the race are added to problems under its own path, such as
      // OperationData.Race.Track. Returning true afterwards keeps the caller from also reporting
      // the race as a whole.
      Check(value, RACE, where, problems);
      return true;
    default:
      return false;
  }
}

// Adds what it finds to problems and returns nothing; a record that passes adds no entry.
void Check(const Json& value, const Schema& schema, const std::string& where,
           std::vector<std::string>& problems) {
  if (!value.is_object()) {
    problems.push_back(where + " is not an object");
    return;
  }
  std::vector<std::string> keys;
  for (auto it = value.begin(); it != value.end(); ++it) keys.push_back(it.key());
  std::vector<std::string> expected;
  for (const auto& [name, kind] : schema) expected.emplace_back(name);
  // One comparison covers missing, extra and misplaced keys. With Track and TrackVersion swapped,
  // the problem ends in "has the keys TrackVersion,Track". Returning here also ensures that at()
  // below finds each name.
  if (keys != expected) {
    std::string got;
    for (const std::string& key : keys) got += (got.empty() ? "" : ",") + key;
    problems.push_back(where + " has the keys " + got);
    return;
  }
  for (const auto& [name, kind] : schema) {
    if (!KindHolds(value.at(name), kind, where + "." + name, problems)) {
      problems.push_back(where + "." + name + " is of the wrong kind");
    }
  }
}

Json Envelope(int status, int loginStatus, int operationStatus, const Json& userData,
              const Json& data, bool withData) {
  // UserData is there in every envelope, while OperationData is left out, not set to null, when
  // the operation has no data.
  Json content = Json::object();
  content["UserData"] = userData;
  if (withData) content["OperationData"] = data;
  return Json{{"Status", status},
              {"LoginStatus", loginStatus},
              {"Message", ""},
              {"OperationStatus", operationStatus},
              {"Content", content}};
}

int64_t UtcTicks() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // A microsecond is ten ticks of 100 ns. One second after the start of 1970 gives
  // 621355968000000000 + 10000000 = 621355968010000000.
  return UNIX_EPOCH_TICKS + std::chrono::duration_cast<std::chrono::microseconds>(now).count() * 10;
}

int64_t Integer(const Json& value, int64_t fallback = 0) {
  return value.is_number_integer() ? value.get<int64_t>() : fallback;
}

// Anything but a string, null included, reads as empty, so callers need no check of their own.
std::string Text(const Json& value) { return value.is_string() ? value.get<std::string>() : ""; }

}  // namespace

// The routes hold this pointer, so the stub has to stay alive and in place for as long as the
// server may call them.
BackendStub::BackendStub(Server& server) {
  for (const auto& [operation, schema] : Operations()) {
    server.Route(std::string(BASE_PATH) + "api/" + operation,
                 [this](const Server::Request& request) { return Handle(request); });
  }
  for (const char* path : {"/stub/next", "/stub/requests"}) {
    server.Route(path, [this](const Server::Request& request) { return Control(request); });
  }
}

BackendStub::Server::Reply BackendStub::Control(const Server::Request& request) {
  std::lock_guard lock(mutex);
  if (request.path == "/stub/requests") return {200, requests.dump(), {}, "application/json"};
  // Parsing with exceptions turned off gives a discarded value on bad input, which is no object
  // either, so one check answers both cases with 400.
  const Json order = Json::parse(request.body, nullptr, false);
  if (!order.is_object()) return {400, "not an object", {}, "text/plain"};
  Behaviour behaviour;
  behaviour.answer = order.value("answer", std::string("normal"));
  behaviour.delay = std::chrono::milliseconds(order.value("delayMs", 0));
  behaviour.operation = order.value("operation", std::string());
  // Each copy is used up by one answer: "times":3 alters the next three matching answers, and 0
  // queues none.
  for (int i = 0; i < order.value("times", 1); ++i) next.push_back(behaviour);
  return {200, "{}", {}, "application/json"};
}

BackendStub::Server::Reply BackendStub::Handle(const Server::Request& request) {
  std::lock_guard lock(mutex);
  // The 4 skips "api/", leaving the bare name such as "gettime" that Operations() is keyed by.
  const std::string operation = request.path.substr(std::string(BASE_PATH).size() + 4);
  std::vector<std::string> problems;
  if (request.method != "POST") problems.push_back("method " + request.method);
  const auto type = request.headers.find("content-type");
  const std::string contentType = type == request.headers.end() ? "" : type->second;
  // Compared as a whole, so a type with a parameter such as a charset after it counts as a
  // problem.
  if (contentType != "application/json") problems.push_back("content type " + contentType);
  const Json body = Json::parse(request.body, nullptr, false);
  const std::optional<Schema>& schema = Operations().at(operation);
  if (body.is_discarded() || !body.is_object()) {
    problems.push_back("the body is not a JSON object");
  } else {
    // The outer keys come first, with the kind x accepting any value, because the at() calls below
    // need both keys to exist. An operation without request data must not send OperationData at
    // all.
    Check(body,
          schema ? Schema{{"UserData", 'x'}, {"OperationData", 'x'}} : Schema{{"UserData", 'x'}},
          "request", problems);
    if (problems.empty()) {
      Check(body.at("UserData"), USER_DATA, "UserData", problems);
      if (schema) Check(body.at("OperationData"), *schema, "OperationData", problems);
    }
  }
  // Recorded before the refusal below, so a test can read a bad request and its problems back. The
  // body is kept as the text received, which preserves spacing and number format.
  requests.push_back(Json{{"path", request.path},
                          {"contentType", contentType},
                          {"body", request.body},
                          {"problems", problems}});
  // A refused request ends here: it changes no account or race and uses up no queued behaviour.
  if (!problems.empty()) return {400, Json{{"Status", 400}}.dump(), {}, "application/json"};

  const Json& userData = body.at("UserData");
  const Json data = schema ? body.at("OperationData") : Json();
  // A conflict is solved before the identity is looked at, so the answer is the solved one.
  if (operation == "solveconflict") {
    // Conflicts are filed under the install id, since an install in conflict has been given no
    // GUID to go by.
    const std::string install = Text(userData["InstallID"]);
    if (auto found = conflicts.find(install); found != conflicts.end()) {
      User& account = users[found->second];
      if (data.value("KeepDevice", false)) {
        // KeepDevice moves the existing account to this install, so the LogIn below finds it by
        // install id and answers with its GUID.
        account.installID = install;
      } else {
        // Otherwise the install gets an account of its own. Its Game Center id stays empty, as the
        // existing account keeps that one, and the login below finds it by install id.
        User fresh{NewGuid(), "", install, Text(userData["PlayerName"]), ""};
        users[fresh.guid] = fresh;
      }
      conflicts.erase(found);
    }
  }
  const Login login = LogIn(userData);
  const Outcome outcome = Operate(operation, data, login, userData);
  const bool withData = !outcome.data.is_null();

  Behaviour behaviour;
  // Takes the oldest order that fits, where an empty operation name fits any request. Orders meant
  // for other operations stay in the queue, in their places.
  const auto told = std::find_if(next.begin(), next.end(), [&](const Behaviour& b) {
    return b.operation.empty() || b.operation == operation;
  });
  if (told != next.end()) {
    behaviour = *told;
    next.erase(told);
  }
  Server::Reply reply{200, "", behaviour.delay, "application/json"};
  if (behaviour.answer == "status500") {
    // Both the HTTP status and the envelope say 500, yet the identity and data are still in the
    // body, so a client that reads them in spite of the status gives itself away.
    reply.status = 500;
    reply.body =
        Envelope(500, login.status, OPERATION_OK, login.userData, outcome.data, withData).dump();
  } else if (behaviour.answer == "userDataOnly") {
    // The operation's data stays in the envelope although the status says identity only; the
    // client has to go by the status.
    reply.body = Envelope(200, login.status, OPERATION_USER_DATA_ONLY, login.userData, outcome.data,
                          withData)
                     .dump();
  } else if (behaviour.answer == "oversized") {
    Json envelope = Envelope(200, login.status, outcome.operationStatus, login.userData,
                             outcome.data, withData);
    // The padding goes into Message, so the answer is still valid JSON and differs from a normal
    // one in its size alone.
    envelope["Message"] = std::string(OVERSIZED_BYTES, 'x');
    reply.body = envelope.dump();
  } else {
    reply.body =
        Envelope(200, login.status, outcome.operationStatus, login.userData, outcome.data, withData)
            .dump();
    // Dropping the closing brace is enough to make the text invalid. An answer name not known here
    // gets the normal reply.
    if (behaviour.answer == "unparseable") reply.body.pop_back();
  }
  return reply;
}

// Tries the GUID first, then the install id, then the Game Center id, and makes a new account when
// none matches. The order matters: an install that already has an account must not end up in
// conflict over its Game Center id.
BackendStub::Login BackendStub::LogIn(const Json& userData) {
  const std::string guid = Text(userData["GUID"]);
  const std::string gameCenterId = Text(userData["GameCenterId"]);
  const std::string install = Text(userData["InstallID"]);
  if (auto known = users.find(guid); !guid.empty() && known != users.end()) {
    User& user = known->second;
    user.playerName = Text(userData["PlayerName"]);
    // An account takes on a Game Center id just once; a different one sent later does not replace
    // it.
    if (user.gameCenterId.empty()) user.gameCenterId = gameCenterId;
    return {LOGIN_OK, BlockFor(user, userData), user.guid};
  }
  for (const auto& [id, account] : users) {
    if (account.installID == install) return {LOGIN_OK, BlockFor(account, userData), id};
  }
  for (const auto& [id, account] : users) {
    if (!gameCenterId.empty() && account.gameCenterId == gameCenterId) {
      // The same Game Center id from an unknown install means a second device. The conflict notes
      // which account it clashes with, for checkconflict and solveconflict to find; logging in
      // again only writes the same kind of entry anew.
      conflicts[install] = id;
      // Used for the reply alone and not stored, so the install has no account while the conflict
      // is open.
      User pending{"", gameCenterId, install, Text(userData["PlayerName"]), ""};
      return {LOGIN_CONFLICT, BlockFor(pending, userData), ""};
    }
  }
  User user{NewGuid(), gameCenterId, install, Text(userData["PlayerName"]), ""};
  users[user.guid] = user;
  return {LOGIN_OK, BlockFor(user, userData), user.guid};
}

BackendStub::Outcome BackendStub::Operate(const std::string& operation, const Json& data,
                                          const Login& login, const Json& userData) {
  // A GUID from LogIn that is not empty names a stored account, so the brackets find an entry here
  // and do not create one.
  User* user = login.guid.empty() ? nullptr : &users[login.guid];
  if (operation == "checkconflict") {
    // Answered before the check for a conflict below, because an install in conflict has to be
    // able to ask about it.
    const auto found = conflicts.find(Text(userData["InstallID"]));
    if (found == conflicts.end()) {
      return {OPERATION_OK, Json{{"ConflictType", CONFLICT_NONE}, {"GUID", ""}, {"Inventory", ""}}};
    }
    const User& account = users[found->second];
    return {OPERATION_OK, Json{{"ConflictType", CONFLICT_DEVICE_CHANGE},
                               {"GUID", account.guid},
                               {"Inventory", account.inventory}}};
  }
  // Nothing else is served to an install in conflict but its identity.
  if (login.status == LOGIN_CONFLICT || !user) return {OPERATION_USER_DATA_ONLY, Json()};
  if (operation == "gettime") return {OPERATION_OK, Json{{"Ticks", UtcTicks()}}};
  if (operation == "saveinventory") {
    user->inventory = Text(data["Inventory"]);
    return {OPERATION_USER_DATA_ONLY, Json()};
  }
  // The work was done in Handle before the login, so the identity in the envelope is already the
  // one chosen.
  if (operation == "solveconflict") return {OPERATION_USER_DATA_ONLY, Json()};
  if (operation == "saverace" || operation == "saveprogress") {
    Json race = data["Race"];
    // Replaces whatever id the client sent, usually null, with the next number in the stub's own
    // sequence.
    race["Id"] = nextRaceId++;
    races.push_back(race);
    if (operation == "saverace") return {OPERATION_OK, Json{{"RaceId", race["Id"]}}};
    user->inventory = Text(data["Inventory"]);
    return {OPERATION_OK, Json{{"Success", true}}};
  }
  if (operation == "getrace") {
    const int64_t id = Integer(data["RaceId"], -1);
    for (const Json& race : races) {
      if (Integer(race["Id"]) == id) return {OPERATION_OK, Json{{"Race", race}}};
    }
    // An unknown id is not an error: the operation counts as served and the race is null.
    return {OPERATION_OK, Json{{"Race", nullptr}}};
  }
  const std::vector<const Json*> board =
      TrackRaces(Integer(data["Track"]), Integer(data["TrackVersion"]));
  const int64_t count = static_cast<int64_t>(board.size());
  if (operation == "getfastestrace") {
    return {OPERATION_OK, Json{{"Race", board.empty() ? Json() : *board.front()}}};
  }
  if (operation == "getleaderboardchallenge") {
    // Must come before the clamp, whose upper bound would be -1 for an empty board, below its
    // lower bound of 0, which std::clamp does not allow.
    if (board.empty()) return {OPERATION_OK, Json{{"Race", nullptr}}};
    const double percent = data["PositionAsPercent"].get<double>();
    // The fraction is cut off: 37.5 percent of 8 races gives index 3. At 100 percent the index
    // would be 8, one past the end, so it is held at 7.
    const int64_t at =
        std::clamp<int64_t>(static_cast<int64_t>(percent / 100.0 * count), 0, count - 1);
    return {OPERATION_OK, Json{{"Race", *board[static_cast<size_t>(at)]}}};
  }
  // getleaderboard: ten rows from the position the percentage names, and the user's best.
  constexpr int64_t ROWS = 10;
  const int64_t percent = Integer(data["PositionAsPercent"]);
  // With 30 races and 25 percent, 25 * 30 / 100 gives 7, so the rows show positions 8 to 17. The
  // inner max keeps the bounds valid for an empty board, where the loop below then adds no rows.
  const int64_t first =
      std::clamp<int64_t>(percent * count / 100, 0, std::max<int64_t>(count - 1, 0));
  Json rows = Json::array();
  for (int64_t i = first; i < std::min(count, first + ROWS); ++i) {
    const Json& race = *board[static_cast<size_t>(i)];
    rows.push_back(Json{{"Position", i + 1},
                        {"Time", race["Time"]},
                        {"PlayerName", race["UserName"]},
                        {"RaceId", race["Id"]}});
  }
  // All three stay 0 when the user has no race on this track; positions start at 1, so 0 cannot be
  // mistaken for a place.
  int64_t userPosition = 0;
  Json userTime = 0;
  Json userRaceId = 0;
  for (int64_t i = 0; i < count; ++i) {
    const Json& race = *board[static_cast<size_t>(i)];
    // Races carry no GUID, so the user's are recognised by player name. The board is sorted by
    // time, which makes the first match the best one.
    if (Text(race["UserName"]) == user->playerName) {
      userPosition = i + 1;
      userTime = race["Time"];
      userRaceId = race["Id"];
      break;
    }
  }
  return {OPERATION_OK, Json{{"Track", data["Track"]},
                             {"TrackVersion", data["TrackVersion"]},
                             {"PositionAsPercent", percent},
                             {"RaceCount", count},
                             {"UserPosition", userPosition},
                             {"UserTime", userTime},
                             {"UserRaceId", userRaceId},
                             {"Races", rows}}};
}

// GUID, Game Center id and name come from the account, while AppVersion and Segment are echoed
// from the request. The "remote:" prefix makes the returned install id differ from the one sent:
// I-1 comes back as remote:I-1.
Json BackendStub::BlockFor(const User& user, const Json& userData) const {
  return Json{{"GameCenterId", user.gameCenterId},
              {"GUID", user.guid},
              {"InstallID", user.installID.empty() ? "" : "remote:" + user.installID},
              {"PlayerName", user.playerName},
              {"AppVersion", userData.value("AppVersion", "")},
              {"Segment", userData.value("Segment", 0)}};
}

// The pointers lead into races, so use them before races changes and while the mutex is held.
std::vector<const Json*> BackendStub::TrackRaces(int64_t track, int64_t version) const {
  std::vector<const Json*> board;
  for (const Json& race : races) {
    if (Integer(race["Track"]) == track && Integer(race["TrackVersion"]) == version) {
      board.push_back(&race);
    }
  }
  // Fastest first. The sort is stable, so races with equal times keep the order in which they were
  // saved and the board is the same on each call.
  std::stable_sort(board.begin(), board.end(), [](const Json* a, const Json* b) {
    return Integer((*a)["Time"]) < Integer((*b)["Time"]);
  });
  return board;
}

// Built from a counter and not at random, so the same run of requests gives the same GUIDs. With
// the counter at 1 the result is 5a1e0001-0000-4000-8000-00009e3779b1.
std::string BackendStub::NewGuid() {
  ++guidCounter;
  char text[40];
  // The mask keeps the first group at eight digits once the counter passes 65535; the last group
  // still tells such GUIDs apart.
  std::snprintf(text, sizeof(text), "5a1e%04x-0000-4000-8000-%012llx",
                static_cast<unsigned>(guidCounter & 0xffff),
                static_cast<unsigned long long>(guidCounter * 2654435761u));
  return text;
}

}  // namespace game::testing
