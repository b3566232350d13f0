// The recipe reader: a full recipe read field by field, and every kind of bad recipe refused with
// the file and the key named.
#include <gtest/gtest.h>

#include <string>

#include "app/tools/levelcompose/Recipe.h"

namespace vantu::compose {
namespace {

// Some values are chosen to differ from the defaults, such as 4 spawnpoints where the default is
// 3, so a key that was skipped would show up.
TEST(RecipeReader, ReadsEveryField) {
  const char* text = R"({
    "format": 1, "name": "012_v01", "prefix": "", "output": "campaign/012_v01.level.json",
    "seed": 7, "length": 240, "width": 7, "difficulty": 0.25, "theme": 2, "environmentID": 0,
    "skins": {"skinWalls": "Brickwall"},
    "pieces": [{"kind": "straight", "length": 20},
               {"draw": ["bend", "climb"], "count": 2, "params": {"height": 2}},
               {"draw": ["straight"]}],
    "markers": {"spawnpoints": 4, "keys": 2, "coins": false, "stations": ["LevelCoinPot"],
                "bonusPortal": true, "worldPortal": true, "hardcore": true, "coinChest": true},
    "sections": {"cuts": [2]}})";
  RecipeReader::Result read = RecipeReader::Read(text, "r.recipe.json");
  // An ASSERT, because the next line dereferences the optional.
  ASSERT_TRUE(read.recipe) << read.error;
  const Recipe& r = *read.recipe;
  EXPECT_EQ(r.name, "012_v01");
  EXPECT_EQ(r.seed, 7u);
  EXPECT_FLOAT_EQ(r.length, 240.0f);
  EXPECT_FLOAT_EQ(r.width, 7.0f);
  EXPECT_FLOAT_EQ(r.difficulty, 0.25f);
  EXPECT_EQ(r.theme, 2);
  EXPECT_EQ(r.skins["skinWalls"], "Brickwall");
  ASSERT_EQ(r.pieces.size(), 3u);
  EXPECT_EQ(r.pieces[0].kind, "straight");
  EXPECT_EQ(r.pieces[0].params["length"], 20);
  // The reader takes "kind" out of the piece, so params holds just the piece's own settings.
  EXPECT_FALSE(r.pieces[0].params.contains("kind"));
  EXPECT_EQ(r.pieces[1].draw, (std::vector<std::string>{"bend", "climb"}));
  EXPECT_EQ(r.pieces[1].count, 2);
  // A draw keeps its "params" object apart in drawParams; a setting written directly beside "draw"
  // is refused as an unknown key, as the table of bad recipes shows.
  EXPECT_EQ(r.pieces[1].drawParams["height"], 2);
  // Zero stands for a count that was not given. It cannot be confused with a written 0, which is
  // refused as out of range 1 .. 100.
  EXPECT_EQ(r.pieces[2].count, 0) << "a draw without a count fills the budget";
  EXPECT_EQ(r.markers.spawnpoints, 4);
  EXPECT_EQ(r.markers.keys, 2);
  EXPECT_FALSE(r.markers.coins);
  EXPECT_EQ(r.markers.stations, (std::vector<std::string>{"LevelCoinPot"}));
  EXPECT_TRUE(r.markers.bonusPortal && r.markers.worldPortal && r.markers.hardcore);
  EXPECT_TRUE(r.markers.coinChest);
  EXPECT_EQ(r.sections["cuts"][0], 2);
}

// The smallest kind of recipe: a name and one piece. The output path is built from the name, and
// sections stays null, so absent can be told from empty.
TEST(RecipeReader, DefaultsTheOutputAndTheMarkers) {
  RecipeReader::Result read =
      RecipeReader::Read(R"({"name": "bonus_001_v01", "pieces": [{"kind": "straight"}]})", "b");
  ASSERT_TRUE(read.recipe) << read.error;
  EXPECT_EQ(read.recipe->output, "campaign/bonus_001_v01.level.json");
  EXPECT_EQ(read.recipe->markers.spawnpoints, 3);
  EXPECT_TRUE(read.recipe->markers.dummyStart);
  EXPECT_TRUE(read.recipe->sections.is_null());
}

// Each case pairs a recipe with the start of the message it must give. The source name passed in
// is "f", which is why the messages begin with it, followed by the path of the key at fault.
TEST(RecipeReader, RefusesBadRecipesNamingTheKey) {
  struct Case {
    std::string text;
    const char* error;
  };
  std::string manyPieces = R"({"name": "x", "pieces": [)";
  // The bound is inclusive, so this writes 201 pieces, one more than the limit of 200. The comma
  // is left out before the first.
  for (int i = 0; i <= 200; ++i) manyPieces += std::string(i ? "," : "") + R"({"kind": "a"})";
  manyPieces += "]}";
  // Messages that end in ": " are followed by the parser's own detail, which is not compared.
  // Columns count from 1: in the second case the line has two spaces, "name" in columns 3 to 8,
  // the colon in 9, the 1 in 11, and the stray second comma in 13. In the nesting case the 129th
  // bracket is the first beyond 128 levels, hence column 129.
  const Case cases[] = {
      {"{", "f: parse error at line 1, column 2: "},
      {"{\n  \"name\": 1,,", "f: parse error at line 2, column 13: "},
      // The engine's depth limit: far past it a recursive parser would overflow the stack.
      {std::string(100000, '[') + std::string(100000, ']'),
       "f: nested deeper than 128 levels at line 1, column 129"},
      {manyPieces, "f: pieces: more than 200 pieces"},
      {"[]", "f: expected an object"},
      {R"({"pieces": [{"kind": "straight"}]})", "f: name: missing"},
      {R"({"name": "x"})", "f: pieces: missing"},
      {R"({"name": "x", "pieces": []})", "f: pieces: expected a list of pieces"},
      {R"({"name": "x", "colour": 1, "pieces": [{"kind": "a"}]})", "f: colour: unknown key"},
      {R"({"format": 2, "name": "x", "pieces": [{"kind": "a"}]})", "f: format: unknown format 2"},
      {R"({"name": "x", "seed": -1, "pieces": [{"kind": "a"}]})", "f: seed: out of range"},
      {R"({"name": "x", "seed": 1.5, "pieces": [{"kind": "a"}]})",
       "f: seed: expected a whole number"},
      {R"({"name": "x", "difficulty": 2, "pieces": [{"kind": "a"}]})",
       "f: difficulty: out of range 0 .. 1"},
      {R"({"name": "x", "length": "long", "pieces": [{"kind": "a"}]})",
       "f: length: expected a number"},
      {R"({"name": "", "pieces": [{"kind": "a"}]})", "f: name: empty"},
      {R"({"name": "x", "pieces": [{"length": 3}]})",
       "f: pieces[0]: needs either \"kind\" or \"draw\""},
      {R"({"name": "x", "pieces": [{"kind": "a", "draw": ["b"]}]})",
       "f: pieces[0]: needs either \"kind\" or \"draw\""},
      {R"({"name": "x", "pieces": [{"draw": []}]})", "f: pieces[0].draw: empty"},
      {R"({"name": "x", "pieces": [{"draw": ["a", 3]}]})",
       "f: pieces[0].draw: expected a list of names"},
      {R"({"name": "x", "pieces": [{"draw": ["a"], "count": 0}]})",
       "f: pieces[0].count: out of range 1 .. 100"},
      {R"({"name": "x", "pieces": [{"draw": ["a"], "length": 3}]})",
       "f: pieces[0].length: unknown key"},
      {R"({"name": "x", "pieces": [{"kind": "a"}], "markers": {"keyz": 1}})",
       "f: markers.keyz: unknown key"},
      {R"({"name": "x", "pieces": [{"kind": "a"}], "markers": {"keys": -1}})",
       "f: markers.keys: out of range 0 .. 16"},
      {R"({"name": "x", "pieces": [{"kind": "a"}], "markers": {"bananas": 201}})",
       "f: markers.bananas: out of range 0 .. 200"},
      {R"({"name": "x", "pieces": [{"kind": "a"}], "markers": {"coins": 1}})",
       "f: markers.coins: expected true or false"},
  };
  for (const Case& c : cases) {
    RecipeReader::Result read = RecipeReader::Read(c.text, "f");
    // The nesting case alone is 200,000 characters long, so failure output shows just the first
    // 80.
    const std::string shown = c.text.substr(0, 80);
    EXPECT_FALSE(read.recipe) << shown;
    // Searching backwards from position 0 can match only at the very start, so the result is 0
    // when the error begins with the expected text and npos otherwise.
    EXPECT_EQ(read.error.rfind(c.error, 0), 0u) << shown << "\n gave: " << read.error;
  }
}

// ReadFile reports a file it cannot open through the same Result as a bad recipe, with the path in
// front. The whole message is compared here, not just its start.
TEST(RecipeReader, AMissingFileIsAnError) {
  RecipeReader::Result read = RecipeReader::ReadFile("/nonexistent/x.recipe.json");
  EXPECT_FALSE(read.recipe);
  EXPECT_EQ(read.error, "/nonexistent/x.recipe.json: cannot be read");
}

}  // namespace
}  // namespace vantu::compose
