/*
 * Checks JsonRecord in both directions: Write turns a record's Fields() into JSON text, and Read
 * parses text into a tree and then decodes the tree into the record. The record types build on
 * each other, so that one Session holds the field kinds the tests need. The failure tests share a
 * rule: a failed read leaves its target as it was and gives an error with the position in the text
 * or the path of the field. The last part adds a type through JsonTraits and passes a lookup table
 * along with the read.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "TestRecords.h"
#include "engine/base/LogCapture.h"
#include "engine/json/JsonRecord.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine {
namespace {

using testing::Base;

struct Saved : Base {
  std::string name;
  std::vector<int> balls;
  static constexpr auto Fields() {
    return std::tuple_cat(Base::Fields(), std::make_tuple(Field("name", &Saved::name),
                                                          Field("balls", &Saved::balls)));
  }
};

struct Span {
  int64_t start = 0;
  int64_t end = 0;
  static constexpr auto Fields() {
    return std::make_tuple(Field("start", &Span::start), Field("end", &Span::end));
  }
};

struct Mission {
  std::string id;
  int stars = 0;
  static constexpr auto Fields() {
    return std::make_tuple(Field("id", &Mission::id), Field("stars", &Mission::stars));
  }
};

// The underlying type sets the range a read accepts, 0 to 255 here, so 256 is refused below. Timed
// is written as the number 3.
enum class Mode : uint8_t { Classic = 0, Timed = 3 };

struct Session : Saved {
  Span session;
  std::vector<Mission> missions;
  std::optional<int> best;
  std::array<int, 3> slots{};
  Mode mode = Mode::Classic;
  Vector3 position{0.0f};
  Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vector2Int cell{0};
  uint64_t seed = 0;
  double elapsed = 0.0;
  bool paused = false;
  Color tint{1.0f, 0.5f, 0.25f, 1.0f};
  static constexpr auto Fields() {
    return std::tuple_cat(
        Saved::Fields(),
        std::make_tuple(Field("session", &Session::session), Field("missions", &Session::missions),
                        Field("best", &Session::best), Field("slots", &Session::slots),
                        Field("mode", &Session::mode), Field("position", &Session::position),
                        Field("rotation", &Session::rotation), Field("cell", &Session::cell),
                        Field("seed", &Session::seed), Field("elapsed", &Session::elapsed),
                        Field("paused", &Session::paused), Field("tint", &Session::tint)));
  }
};

Saved SampleSaved() {
  Saved saved;
  saved.level = 3;
  saved.speed = 0.1f;
  saved.name = "Ann";
  saved.balls = {1, 2};
  return saved;
}

Session SampleSession() {
  Session s;
  static_cast<Saved&>(s) = SampleSaved();
  // INT64_MAX has no exact double, so a detour through double would show in the round trip.
  s.session = {638400000000000000, INT64_MAX};
  s.missions = {{"m1", 2}, {"m2", 3}};
  s.best = 12;
  s.slots = {7, 8, 9};
  s.mode = Mode::Timed;
  s.position = {1.5f, -2.0f, 0.25f};
  // The constructor takes w first, while the text has x, y, z, w. The one negative part is y, so a
  // mix-up of the two orders shows.
  s.rotation = Quaternion(0.5f, 0.5f, -0.5f, 0.5f);  // w, x, y, z
  s.cell = {-4, 9};
  s.seed = UINT64_MAX;
  s.elapsed = 1.0 / 3.0;
  s.paused = true;
  s.tint = {0.1f, 0.2f, 0.3f, 0.75f};
  return s;
}

TEST(JsonRecord, WritesFieldsInDeclarationOrderBaseFirst) {
  Saved saved = SampleSaved();
  EXPECT_EQ(JsonRecord::Write(saved), R"({"level":3,"speed":0.1,"name":"Ann","balls":[1,2]})");
  EXPECT_EQ(JsonRecord::Write(saved, true),
            "{\n"
            "    \"level\": 3,\n"
            "    \"speed\": 0.1,\n"
            "    \"name\": \"Ann\",\n"
            "    \"balls\": [\n"
            "        1,\n"
            "        2\n"
            "    ]\n"
            "}");
  // An empty vector stays on one line as [] even in the pretty form. Level 1 and speed 0.5 are the
  // defaults that come from Base.
  EXPECT_EQ(JsonRecord::Write(Saved{}, true),
            "{\n    \"level\": 1,\n    \"speed\": 0.5,\n    \"name\": \"\",\n    \"balls\": []\n}");
}

TEST(JsonRecord, WritesEveryBuiltInKind) {
  EXPECT_EQ(JsonRecord::Write(SampleSession()),
            R"({"level":3,"speed":0.1,"name":"Ann","balls":[1,2],)"
            R"("session":{"start":638400000000000000,"end":9223372036854775807},)"
            R"("missions":[{"id":"m1","stars":2},{"id":"m2","stars":3}],"best":12,)"
            R"("slots":[7,8,9],"mode":3,"position":{"x":1.5,"y":-2,"z":0.25},)"
            R"("rotation":{"x":0.5,"y":-0.5,"z":0.5,"w":0.5},"cell":{"x":-4,"y":9},)"
            R"("seed":18446744073709551615,"elapsed":0.3333333333333333,"paused":true,)"
            R"("tint":{"r":0.1,"g":0.2,"b":0.3,"a":0.75}})");
}

// Comparing the written text covers the whole record, but two different values that are written
// alike would pass. The direct checks rule that out for the large integers and the rotation.
void ExpectSameSession(const Session& a, const Session& b) {
  EXPECT_EQ(JsonRecord::Write(a), JsonRecord::Write(b));
  EXPECT_EQ(a.session.start, b.session.start);
  EXPECT_EQ(a.seed, b.seed);
  EXPECT_EQ(a.rotation, b.rotation);
}

TEST(JsonRecord, RoundTripsNestedRecordsAndVectorsOfRecords) {
  const Session original = SampleSession();
  for (bool pretty : {false, true}) {
    Session read;
    JsonResult result = JsonRecord::Read(JsonRecord::Write(original, pretty), read);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.error.empty());
    ExpectSameSession(read, original);
    ASSERT_EQ(read.missions.size(), 2u);
    EXPECT_EQ(read.missions[1].id, "m2");
    EXPECT_EQ(read.mode, Mode::Timed);
  }
  auto fresh = JsonRecord::ReadNew<Session>(JsonRecord::Write(original));
  ASSERT_TRUE(fresh.has_value());
  ExpectSameSession(*fresh, original);

  Session embedded;
  ASSERT_TRUE(JsonRecord::FromJsonValue(JsonRecord::ToJsonValue(original), embedded).ok);
  ExpectSameSession(embedded, original);
  // The embedded tree dumps as the record writes itself.
  EXPECT_EQ(JsonRecord::ToJsonValue(original).dump(), JsonRecord::Write(original));
}

TEST(JsonRecord, LargeIntegersStayExact) {
  // 2^53 + 1 has no double; a read through double would give ...992.
  Session s;
  // No single 64-bit type holds both -9223372036854775808 and 18446744073709551615, so the reader
  // has to keep signed and unsigned numbers apart.
  ASSERT_TRUE(JsonRecord::Read(R"({"session":{"start":9007199254740993,)"
                               R"("end":-9223372036854775808},"seed":18446744073709551615})",
                               s)
                  .ok);
  EXPECT_EQ(s.session.start, 9007199254740993LL);
  EXPECT_EQ(s.session.end, INT64_MIN);
  EXPECT_EQ(s.seed, UINT64_MAX);
}

TEST(JsonRecord, ReadingOverwritesGivenFieldsAndKeepsTheRest) {
  Session s = SampleSession();
  // The given values differ from those of SampleSession, so a kept field and an overwritten one
  // can be told apart. One unknown key holds nested data, which has to be skipped whole without an
  // error.
  JsonResult result = JsonRecord::Read(
      R"({"name":"Bo","unknown":{"deep":[1,{"x":null}]},"level":7,"session":{"end":5},)"
      R"("balls":[4],"best":null,"position":{"y":9},"tint":{"g":1},"extra":"ignored"})",
      s);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(s.name, "Bo");
  EXPECT_EQ(s.level, 7);
  EXPECT_EQ(s.speed, 0.1f);                        // missing: kept
  EXPECT_EQ(s.session.start, 638400000000000000);  // missing inside a nested record: kept
  EXPECT_EQ(s.session.end, 5);
  EXPECT_EQ(s.balls, std::vector<int>{4});            // a vector is replaced whole
  EXPECT_FALSE(s.best.has_value());                   // null empties an optional
  EXPECT_EQ(s.position, Vector3(1.5f, 9.0f, 0.25f));  // vector components too
  EXPECT_EQ(s.tint, Color(0.1f, 1.0f, 0.3f, 0.75f));
  EXPECT_EQ(s.missions.size(), 2u);

  // Vector elements start from defaults, not from what was there before.
  ASSERT_TRUE(JsonRecord::Read(R"({"missions":[{"stars":1}]})", s).ok);
  ASSERT_EQ(s.missions.size(), 1u);
  EXPECT_EQ(s.missions[0].id, "");
  EXPECT_EQ(s.missions[0].stars, 1);

  // Integral numbers written as floats are fine for integer fields.
  ASSERT_TRUE(JsonRecord::Read(R"({"level":2.0,"slots":[3e1,-0.0,1E2]})", s).ok);
  // The value counts, not the notation: 2.0 reads as 2, 3e1 as 30, -0.0 as 0 and 1E2 as 100. A
  // number with a real fraction, such as 1.5, is refused.
  EXPECT_EQ(s.level, 2);
  EXPECT_EQ(s.slots, (std::array<int, 3>{30, 0, 100}));
}

TEST(JsonRecord, TheQuietReadersFailAlikeAndLeaveTheLoggingToTheCaller) {
  // The first and third texts are well-formed and fail while decoding; the second breaks off and
  // fails in the parser. Both steps are covered that way.
  const char* texts[] = {R"({"level":"x"})", R"({"name":"a",)", "[[[[1]]]]"};
  for (const char* text : texts) {
    Session s = SampleSession();
    const std::string before = JsonRecord::Write(s);
    LogCapture capture;
    nlohmann::ordered_json document;
    JsonResult quiet = JsonRecord::ParseQuietly(text, document);
    // Decodes if the parsing worked; otherwise quiet keeps the parser's error for the comparison
    // with Read.
    if (quiet.ok) quiet = JsonRecord::FromJsonValueQuietly(document, s);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u) << text;
    JsonResult loud = JsonRecord::Read(text, s);
    EXPECT_FALSE(quiet.ok) << text;
    EXPECT_EQ(quiet.error, loud.error) << text;
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u) << text;
    EXPECT_EQ(JsonRecord::Write(s), before) << text;
  }
  Session s = SampleSession();
  nlohmann::ordered_json document;
  ASSERT_TRUE(JsonRecord::ParseQuietly(R"({"level":9})", document).ok);
  ASSERT_TRUE(JsonRecord::FromJsonValueQuietly(document, s).ok);
  EXPECT_EQ(s.level, 9);
}

TEST(JsonRecord, WrongTypesChangeNothingAndNameThePath) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Some entries hold just the start of a message, which is enough because the check below
  // searches for a substring. 2147483648 is one more than an int can hold, and 1e39 is a valid
  // double but above the largest float, about 3.4e38.
  const Case cases[] = {
      {R"({"level":"x"})",
       "level: expected an integer from -2147483648 to 2147483647, got a string"},
      {R"({"level":1.5})", "level: expected an integer from -2147483648 to 2147483647, got 1.5"},
      {R"({"level":3e10})", "level: expected an integer from -2147483648 to 2147483647, got 3e+10"},
      {R"({"level":2147483648})", "level: expected an integer"},
      {R"({"seed":-1})", "seed: expected an integer from 0 to 18446744073709551615, got -1"},
      {R"({"mode":256})", "mode: expected an integer from 0 to 255, got 256"},
      {R"({"name":5})", "name: expected a string, got 5"},
      {R"({"paused":1})", "paused: expected true or false, got 1"},
      {R"({"speed":"fast"})", "speed: expected a number, got a string"},
      {R"({"speed":1e39})", "speed: number 1e+39 is out of float range"},
      {R"({"balls":{}})", "balls: expected an array, got an object"},
      {R"({"balls":[1,2,"3"]})", "balls[2]: expected an integer"},
      {R"({"session":{"start":1.5}})", "session.start: expected an integer"},
      {R"({"session":[]})", "session: expected an object, got an array"},
      {R"({"missions":[{"id":"a"},{"stars":true}]})", "missions[1].stars: expected an integer"},
      {R"({"slots":[1,2]})", "slots: expected an array of 3 elements, got 2"},
      {R"({"position":{"x":"a"}})", "position.x: expected a number"},
      {R"({"rotation":{"w":null}})", "rotation.w: expected a number, got null"},
      {R"({"cell":{"y":0.5}})", "cell.y: expected an integer"},
      {R"({"best":"x"})", "best: expected an integer"},
      {R"({"tint":{"a":[]}})", "tint.a: expected a number, got an array"},
  };
  // In the loop c.text + 1 skips the opening brace, so {"level":"x"} becomes
  // {"name":"changed","level":"x"}. The case that sets name itself then has the key twice, and the
  // error comes from the second value.
  for (const Case& c : cases) {
    // A valid change first in the text: a failure later must not leave it applied.
    std::string text = std::string(R"({"name":"changed",)") + (c.text + 1);
    Session s = SampleSession();
    const std::string before = JsonRecord::Write(s);
    LogCapture capture;
    JsonResult result = JsonRecord::Read(text, s);
    EXPECT_FALSE(result.ok) << text;
    EXPECT_NE(result.error.find(c.error), std::string::npos) << text << " -> " << result.error;
    EXPECT_EQ(JsonRecord::Write(s), before) << text;
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[JsonRecord] " + result.error)) << text;
  }
}

TEST(JsonRecord, MalformedTextChangesNothingAndGivesThePosition) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The column, counted from 1, is where the parser notices the fault: {"level":1 has ten
  // characters, so its missing end is at column 11. For 1e400 it is the last digit, column 14. The
  // last three texts are well-formed JSON, so they fail with a type and no position.
  const Case cases[] = {
      {"", "line 1, column 1"},
      {"{", "line 1, column 2"},
      {R"({"level":1)", "line 1, column 11"},
      {R"({"level":1} x)", "line 1, column 13"},
      {"{\n  \"level\":\n}", "line 3, column 1"},
      {R"({"level":1,})", "line 1, column 12"},
      {R"({'level':1})", "line 1, column 2"},
      {R"({"name":"cut)", "line 1, column 13"},
      {"{\"name\":\"\xff\"}", "ill-formed UTF-8"},
      {R"({"speed":1e400})", "number overflow parsing '1e400' at line 1, column 14"},
      {R"([1,2])", "expected an object, got an array"},
      {R"("level")", "expected an object, got a string"},
      {"null", "expected an object, got null"},
  };
  for (const Case& c : cases) {
    Saved saved = SampleSaved();
    LogCapture capture;
    JsonResult result = JsonRecord::Read(c.text, saved);
    EXPECT_FALSE(result.ok) << c.text;
    EXPECT_NE(result.error.find(c.error), std::string::npos) << c.text << " -> " << result.error;
    EXPECT_EQ(JsonRecord::Write(saved), JsonRecord::Write(SampleSaved())) << c.text;
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u) << c.text;
    // Runs after the error count, so what it logs itself does not enter that count.
    EXPECT_FALSE(JsonRecord::ReadNew<Saved>(c.text).has_value()) << c.text;
  }

  nlohmann::ordered_json document = {{"kept", true}};
  EXPECT_FALSE(JsonRecord::Parse(R"({"a":)", document).ok);
  EXPECT_EQ(document, (nlohmann::ordered_json{{"kept", true}}));
}

// Outside text nested far deeper than any record is refused while it is read: the parser's tree
// copies nested values recursively as an object grows, so a deep value followed by more keys
// would overflow the stack before any field is looked at.
TEST(JsonRecord, DeepNestingIsRefusedBeforeTheTreeIsBuilt) {
  const auto nested = [](const std::string& open, const std::string& close, size_t depth) {
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += open;
    text += "0";
    for (size_t i = 0; i < depth; ++i) text += close;
    return text;
  };
  const size_t limit = JsonRecord::MAX_DEPTH;
  const std::string tooDeep = "nested deeper than " + std::to_string(limit) + " levels";
  struct Case {
    const char* name;
    std::string text;
    const char* error;  // none: the text reads
  };
  // The columns follow from a limit of 128. At the top the 129th bracket is one too many. Under a
  // key the outer object is level 1 and {"name": takes 8 characters, so the 128th bracket is level
  // 129, at column 8 + 128 = 136. Nested objects take 5 characters each, which puts the 128th
  // brace at 8 + 127 * 5 + 1 = 644. With limit - 1 arrays the depth is exactly 128 and the text
  // parses.
  const Case cases[] = {
      {"50,000 arrays in a key, two keys after",
       R"({"name":)" + nested("[", "]", 50000) + R"(,"level":2,"speed":1})", "line 1, column 136"},
      {"50,000 objects in a key, two keys after",
       R"({"name":)" + nested(R"({"a":)", "}", 50000) + R"(,"level":2,"speed":1})",
       "line 1, column 644"},
      {"arrays at the top", nested("[", "]", 50000), "line 1, column 129"},
      {"one level past the limit", R"({"name":)" + nested("[", "]", limit) + "}",
       "line 1, column 136"},
      {"at the limit", R"({"name":)" + nested("[", "]", limit - 1) + "}", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nlohmann::ordered_json document = {{"kept", true}};
    LogCapture capture;
    JsonResult parsed = JsonRecord::Parse(c.text, document);
    if (!c.error) {
      EXPECT_TRUE(parsed.ok) << parsed.error;
      // The text at the limit parses but is not read into a record, because name would get an
      // array where a string is expected.
      continue;
    }
    EXPECT_FALSE(parsed.ok);
    EXPECT_NE(parsed.error.find(tooDeep), std::string::npos) << parsed.error;
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    EXPECT_EQ(document, (nlohmann::ordered_json{{"kept", true}}));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);

    Saved saved = SampleSaved();
    EXPECT_FALSE(JsonRecord::Read(c.text, saved).ok);
    EXPECT_EQ(JsonRecord::Write(saved), JsonRecord::Write(SampleSaved()));
  }
}

TEST(JsonRecord, StringsRoundTrip) {
  using namespace std::string_literals;
  // The s suffix makes a std::string that keeps its full length; built from a plain literal, that
  // text would be cut at the nul.
  const std::string texts[] = {
      "quote \" and backslash \\",
      "lines\nand\ttabs\r\n",
      "control \x01\x02\x1b and nul \0 inside"s,
      "emoji 🎱🚀 and accents é ü ñ, CJK 球",
      "",
  };
  for (const std::string& text : texts) {
    Saved saved;
    saved.name = text;
    Saved read;
    ASSERT_TRUE(JsonRecord::Read(JsonRecord::Write(saved, true), read).ok);
    EXPECT_EQ(read.name, text);
  }
}

// A reference resolved by name through the caller's table, as resource templates resolve theirs.
struct BallRef {
  std::string name;
  int index = -1;
};

}  // namespace

// Stands outside the unnamed namespace because a specialization has to be in a namespace that
// encloses its template, and ahead of Rack, whose field needs it.
template <>
struct JsonTraits<BallRef> {
  using Table = std::map<std::string, int>;
  static void Write(JsonWriter& writer, const BallRef& ref) { writer.String(ref.name); }
  static bool Read(const nlohmann::ordered_json& value, BallRef& out, JsonReadContext& context) {
    // Uses the string reader, so a wrong type gives the usual string error. If the lookup below
    // fails, out.name has already been changed.
    if (!JsonTraits<std::string>::Read(value, out.name, context)) return false;
    // The user pointer carries no type, so the caller has to pass a Table, and it must not be null
    // because the next line uses it.
    const auto* table = static_cast<const Table*>(context.User());
    auto found = table->find(out.name);
    // Gives just the reason; the path in front of it, such as balls[1], comes from the context.
    if (found == table->end()) return context.Fail("no ball named '" + out.name + "'");
    out.index = found->second;
    return true;
  }
};

namespace {

struct Rack {
  std::vector<BallRef> balls;
  static constexpr auto Fields() { return std::make_tuple(Field("balls", &Rack::balls)); }
};

TEST(JsonRecord, OtherModulesResolveTheirTypesThroughTheUserPointer) {
  JsonTraits<BallRef>::Table table{{"red", 4}, {"blue", 7}};
  Rack rack;
  ASSERT_TRUE(JsonRecord::Read(R"({"balls":["blue","red"]})", rack, &table).ok);
  ASSERT_EQ(rack.balls.size(), 2u);
  EXPECT_EQ(rack.balls[0].index, 7);
  EXPECT_EQ(rack.balls[1].index, 4);
  EXPECT_EQ(JsonRecord::Write(rack), R"({"balls":["blue","red"]})");

  JsonResult result = JsonRecord::Read(R"({"balls":["red","green"]})", rack, &table);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "balls[1]: no ball named 'green'");
  // "red" was resolved before "green" failed, yet the rack keeps its old content: element 1 is
  // still the "red" with index 4 from the first read.
  EXPECT_EQ(rack.balls[1].index, 4);

  // Embedding modules read a part of their own document with their own path prefix.
  auto document = nlohmann::ordered_json::parse(R"({"racks":[{"balls":["pink"]}]})");
  JsonReadContext context(&table);
  // The values returned by Enter are kept in named variables until the read is over, and the error
  // then begins with racks[0], the place of this part in the whole document.
  auto racks = context.Enter("racks");
  auto first = context.Enter(0);
  result = JsonRecord::FromJsonValue(document["racks"][0], rack, context);
  EXPECT_EQ(result.error, "racks[0].balls[0]: no ball named 'pink'");
}

}  // namespace
}  // namespace engine
