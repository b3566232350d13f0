/*
 * Drives a JsonWriter through nested containers, strings and numbers, compares its exact text, and
 * in most tests parses that text with nlohmann::json as an independent judge. WriteSample feeds
 * one call sequence to a compact and an indented writer, so the two results may differ only in
 * whitespace. Inside an object each value follows its own Key call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/LogCapture.h"
#include "engine/json/JsonWriter.h"

namespace engine {
namespace {

// {"a":1,"b":[1,2],"c":{"x":0.5,"e":[],"o":{}},"s":"t","n":null,"t":true,"l":[{"k":-3}]}
void WriteSample(JsonWriter& writer) {
  writer.BeginObject();
  writer.Key("a");
  writer.Int(1);
  writer.Key("b");
  writer.BeginArray();
  writer.UInt(1);
  writer.Int(2);
  writer.EndArray();
  writer.Key("c");
  writer.BeginObject();
  writer.Key("x");
  writer.Double(0.5);
  writer.Key("e");
  writer.BeginArray();
  writer.EndArray();
  writer.Key("o");
  writer.BeginObject();
  writer.EndObject();
  writer.EndObject();
  writer.Key("s");
  writer.String("t");
  writer.Key("n");
  writer.Null();
  writer.Key("t");
  writer.Bool(true);
  writer.Key("l");
  writer.BeginArray();
  writer.BeginObject();
  writer.Key("k");
  writer.Int(-3);
  writer.EndObject();
  writer.EndArray();
  writer.EndObject();
}

TEST(JsonWriter, CompactAndIndentedLayouts) {
  JsonWriter compact;
  WriteSample(compact);
  EXPECT_EQ(compact.Text(),
            R"({"a":1,"b":[1,2],"c":{"x":0.5,"e":[],"o":{}},"s":"t","n":null,"t":true,)"
            R"("l":[{"k":-3}]})");

  JsonWriter pretty(true);
  // The comparison needs ordered_json, which keeps insertion order; plain json sorts keys and
  // would move "l" ahead of "n".
  WriteSample(pretty);
  // Indented files should read like the library's own dump(4).
  EXPECT_EQ(pretty.Text(), nlohmann::ordered_json::parse(compact.Text()).dump(4));
  EXPECT_EQ(pretty.Text().substr(0, 40), "{\n    \"a\": 1,\n    \"b\": [\n        1,\n    ");
}

TEST(JsonWriter, EscapesStringsAsJsonDoes) {
  struct Case {
    std::string text;
    const char* written;
  };
  // Only quotes, backslashes and characters below 0x20 are escaped, so the slash, 0x7f and UTF-8
  // text pass through. The explicit lengths matter for "nul\0in", which would otherwise end at its
  // NUL.
  const Case cases[] = {
      {"plain", R"("plain")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"back\\slash/", R"("back\\slash/")"},
      {"a\nb\tc\rd\be\ff", R"("a\nb\tc\rd\be\ff")"},
      {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\x7f\""},
      {std::string("nul\0in", 6), R"("nul\u0000in")"},
      {"Grüße ✓ 🎱", "\"Grüße ✓ 🎱\""},
  };
  for (const Case& c : cases) {
    JsonWriter writer;
    writer.String(c.text);
    EXPECT_EQ(writer.Text(), c.written);
    EXPECT_EQ(nlohmann::ordered_json::parse(writer.Text()).get<std::string>(), c.text);
  }
}

TEST(JsonWriter, InvalidUtf8IsReplacedSoTheTextStillParses) {
  // In order: a byte UTF-8 never uses, a three-byte sequence missing its last byte, a two-byte
  // form of '/', the surrogate U+D800, and U+110000, just past the last code point.
  const char* inputs[] = {"bad \xff byte", "cut \xe2\x9c", "overlong \xc0\xaf",
                          "surrogate \xed\xa0\x80", "too high \xf4\x90\x80\x80"};
  for (const char* input : inputs) {
    LogCapture capture;
    JsonWriter writer;
    writer.String(input);
    // With exceptions off, a parse failure comes back as a discarded value, so the assertion can
    // name the input.
    auto parsed = nlohmann::ordered_json::parse(writer.Text(), nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << input;
    EXPECT_NE(parsed.get<std::string>().find("\xEF\xBF\xBD"), std::string::npos) << input;
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "[JsonWriter]")) << input;
  }
}

TEST(JsonWriter, NumbersKeepTheirOwnPrecision) {
  JsonWriter writer;
  writer.BeginArray();
  // Widened to double first, 0.1f would print as 0.10000000149011612. JSON has no literals for NaN
  // or infinity, so these are written as strings.
  writer.Float(0.1f);
  writer.Double(0.1);
  writer.Float(-0.0f);
  writer.Float(NAN);
  writer.Double(INFINITY);
  writer.Float(-INFINITY);
  writer.Int(INT64_MIN);
  writer.UInt(UINT64_MAX);
  writer.EndArray();
  EXPECT_EQ(writer.Text(), R"([0.1,0.1,-0.0,"NaN","Infinity","-Infinity",-9223372036854775808,)"
                           R"(18446744073709551615])");
}

}  // namespace
}  // namespace engine
