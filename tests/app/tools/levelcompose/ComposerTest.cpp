// The composer without an engine: the pieces chain end to start, draws follow the seed and fill
// the budget, bad pieces are refused, and the markers follow their rules (spawnpoints in course
// order, keys 0 .. n-1, coins in Group0, nothing on enclosed ground).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "app/tools/levelcompose/Composer.h"
#include "app/tools/levelcompose/CourseSegment.h"

namespace vantu::compose {
namespace {

// EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a function
// that returns one. A recipe that does not read is recorded as a failure and the test goes on with
// an empty Recipe.
Recipe Read(const std::string& text) {
  RecipeReader::Result read = RecipeReader::Read(text, "t.recipe.json");
  EXPECT_TRUE(read.recipe) << read.error;
  return read.recipe ? *read.recipe : Recipe{};
}

// The pointer leads into d.items, so it holds as long as the document lives and its items are not
// changed. An id that no item has gives nullptr.
const game::LevelFileItem* ById(const game::LevelFileDocument& d, int32_t id) {
  for (const auto& item : d.items) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

// Keeps the order of d.items, which the spawnpoint check in MarkersFollowTheirRules relies on. The
// pointers lead into the document, so it must outlive the result.
std::vector<const game::LevelFileItem*> OfType(const game::LevelFileDocument& d,
                                               const std::string& type) {
  std::vector<const game::LevelFileItem*> found;
  for (const auto& item : d.items) {
    if (item.type == type) found.push_back(&item);
  }
  return found;
}

TEST(Composer, EveryGroundKindChainsOnTheEndBeforeIt) {
  Composition c = Composer::Compose(Read(R"({"name": "001_v01", "pieces": [
      {"kind": "straight", "length": 20}, {"kind": "bend", "angle": 45},
      {"kind": "climb", "length": 16, "height": 2}, {"kind": "drop", "length": 16, "height": 2},
      {"kind": "jump", "gap": 3}, {"kind": "narrow", "width": 4}, {"kind": "pipe"},
      {"kind": "slippery"}, {"kind": "vanishing"}, {"kind": "straight", "length": 30}]})"));
  ASSERT_TRUE(c.document) << c.error;
  const game::LevelFileDocument& d = *c.document;
  // One span per recipe piece, however many ground items a piece lays: the links around the
  // narrowing and the pipe add to c.ground but not to c.spans. Index 6 is therefore the seventh
  // piece, the pipe.
  ASSERT_EQ(c.spans.size(), 10u);
  EXPECT_EQ(c.spans[6].kind, "pipe");
  // Each ground item hangs on the end (surface 1) of the ground item or dummy start before it,
  // and that one lists it among its children.
  // A widening link is laid turned round: it hangs by its surface 1 and leads on from its 0.
  int32_t before = OfType(d, "LevelDummyStart").at(0)->id;
  bool beforeReversed = false;
  int reversed = 0;
  // Walks the ground in course order, with before and beforeReversed carrying the previous item's
  // id and direction. The first round checks against the dummy start, which is never reversed.
  for (const GroundItem& g : c.ground) {
    const game::LevelFileItem* item = ById(d, g.id);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->anchorParent, before) << item->name;
    // The item after a reversed link hangs on that link's surface 0, since its surface 1 is
    // already joined to the item before. After a link laid forward, or any other ground, it is
    // surface 1.
    EXPECT_EQ(item->anchorSurface, beforeReversed ? 0 : 1) << item->name;
    EXPECT_EQ(item->pivotSurface, g.reversed ? 1 : 0) << item->name;
    if (g.reversed) {
      ++reversed;
      EXPECT_EQ(item->type, "LevelTerrainLink");
      // The link's own settings always narrow from in to out; being turned round is what makes it
      // widen along the course. So even on the way back from width 4 to 8 widthIn is the larger
      // one.
      EXPECT_GT(item->settings["widthIn"].get<float>(), item->settings["widthOut"].get<float>());
    }
    const auto& siblings = ById(d, before)->children;
    EXPECT_NE(std::find(siblings.begin(), siblings.end(), g.id), siblings.end()) << item->name;
    before = g.id;
    beforeReversed = g.reversed;
  }
  EXPECT_EQ(reversed, 2) << "the narrowing's and the pipe's way back out";
  const game::LevelFileItem* finish = OfType(d, "LevelDummyFinish").at(0);
  EXPECT_EQ(finish->anchorParent, before);
  // Only the jump's landing is reached through the air, offset forward and down.
  int gaps = 0;
  // afterGap counts as 0 or 1, so the sum is the number of ground items reached over a gap.
  for (const GroundItem& g : c.ground) gaps += g.afterGap;
  EXPECT_EQ(gaps, 1);
  // The narrowing and the pipe are entered and left through links, back to the width before.
  EXPECT_EQ(OfType(d, "LevelTerrainLink").size(), 4u);
  // The recipe names no width, so 8 is the default that the last piece must be back at. spans[5]
  // is the narrow piece, whose width of 4 must show as the span's narrowest.
  EXPECT_FLOAT_EQ(c.ground.back().width, 8.0f);
  EXPECT_FLOAT_EQ(c.spans[5].narrowest, 4.0f);
  EXPECT_EQ(OfType(d, "LevelPipe").size(), 1u);
  EXPECT_EQ(OfType(d, "LevelTerrainSlippery").size(), 1u);
  EXPECT_EQ(OfType(d, "LevelTerrainTemporary").size(), 1u);
}

TEST(Composer, DrawsFollowTheSeedAndFillTheBudget) {
  // Composes one recipe under a given seed and length budget, both set after reading so the text
  // stays the same. Returns the kinds laid and the length reached; the kinds alone are enough to
  // tell two courses apart.
  auto kinds = [](uint32_t seed, float length) {
    Recipe r = Read(R"({"name": "002_v01", "pieces": [{"kind": "straight"},
        {"draw": ["straight", "bend", "climb", "slippery"]}, {"kind": "straight", "length": 30}]})");
    r.seed = seed;
    r.length = length;
    Composition c = Composer::Compose(r);
    EXPECT_TRUE(c.document) << c.error;
    std::vector<std::string> out;
    for (const CourseSpan& s : c.spans) out.push_back(s.kind);
    return std::make_pair(out, c.length);
  };
  const auto [first, length] = kinds(5, 300.0f);
  EXPECT_EQ(kinds(5, 300.0f).first, first) << "the same seed lays the same course";
  EXPECT_GE(length, 300.0f) << "the draw fills what the budget leaves";
  // The budget is met by whole pieces, so the course may run past it: with 300 asked, anything
  // from 300 up to but not including 380 passes.
  EXPECT_LT(length, 300.0f + 80.0f) << "and stops once it is met";
  // The draw sits between two fixed pieces, so the closing straight must still come last, whatever
  // was drawn before it.
  EXPECT_EQ(first.back(), "straight");
  bool differs = false;
  // Two seeds may happen to draw the same kinds, so one different course among seeds 6 to 11 is
  // enough, and the loop stops at the first.
  for (uint32_t seed = 6; seed < 12 && !differs; ++seed) differs = kinds(seed, 300).first != first;
  EXPECT_TRUE(differs) << "another seed draws another course";
  // A counted draw lays exactly its count.
  Composition counted = Composer::Compose(Read(
      R"({"name": "003_v01", "pieces": [{"draw": ["bend"], "count": 3, "params": {"angle": 30, "radius": 40}}]})"));
  ASSERT_TRUE(counted.document) << counted.error;
  // This recipe gives no length, so the count alone decides how many bends are laid.
  EXPECT_EQ(counted.spans.size(), 3u);
}

TEST(Composer, RefusesWhatAPieceCannotLay) {
  struct Case {
    const char* pieces;
    const char* error;
  };
  const Case cases[] = {
      {R"([{"kind": "loop"}])", "t: pieces[0]: unknown piece kind \"loop\""},
      {R"([{"kind": "straight", "lenght": 3}])",
       "t: pieces[0] (straight): lenght: unknown parameter"},
      {R"([{"kind": "bend", "angle": "left"}])", "t: pieces[0] (bend): angle: expected a number"},
      {R"([{"kind": "bend", "angle": 270}])", "t: pieces[0] (bend): bend: angle must be"},
      {R"([{"kind": "straight"}, {"kind": "jump", "gap": 40}])", "t: pieces[1] (jump): jump:"},
      {R"([{"kind": "climb", "length": 10, "height": 9}])", "t: pieces[0] (climb): climb/drop:"},
      {R"([{"draw": ["straight", "nothing"], "count": 8}])", "t: pieces[0]: unknown piece kind"},
  };
  for (const Case& c : cases) {
    // Each case is just the pieces array; wrapping it in a recipe named t is why the expected
    // errors begin with "t: ".
    Recipe r = Read(std::string(R"({"name": "t", "pieces": )") + c.pieces + "}");
    Composition composed = Composer::Compose(r);
    EXPECT_FALSE(composed.document) << c.pieces;
    // rfind with position 0 can match at the start alone, so this is a "starts with" test. The
    // table may thus give the beginning of a message, as in "t: pieces[1] (jump): jump:", and
    // leave the limits in its tail free to change.
    EXPECT_EQ(composed.error.rfind(c.error, 0), 0u) << c.pieces << "\n gave: " << composed.error;
  }
}

TEST(Composer, MarkersFollowTheirRules) {
  Composition c = Composer::Compose(Read(R"({"name": "005_v01", "length": 260, "pieces": [
      {"kind": "straight", "length": 30}, {"kind": "pipe", "length": 30},
      {"draw": ["straight", "bend", "slippery"]}, {"kind": "straight", "length": 40}],
      "markers": {"spawnpoints": 4, "keys": 3, "stations": ["LevelCoinPot", "LevelSlotMachine"],
                  "bonusPortal": true, "worldPortal": true, "hardcore": true, "coinChest": true}})"));
  ASSERT_TRUE(c.document) << c.error;
  const game::LevelFileDocument& d = *c.document;
  // Markers know their ground by id alone, so these two maps turn an anchorParent back into a
  // place along the course and the use of that ground.
  std::map<int32_t, size_t> order;  // ground id -> course position
  std::map<int32_t, GroundUse> use;
  for (size_t i = 0; i < c.ground.size(); ++i) {
    order[c.ground[i].id] = i;
    use[c.ground[i].id] = c.ground[i].use;
  }
  // Checks that a marker stands on top of ground that is not enclosed, and returns its place as
  // (course position, distance along that ground). Calls that drop the result are there for the
  // checks.
  auto where = [&](const game::LevelFileItem* item) {
    EXPECT_TRUE(order.contains(item->anchorParent)) << item->name << " stands on the ground";
    EXPECT_EQ(item->anchorSurface, 2) << item->name << " stands on the top";
    EXPECT_NE(use[item->anchorParent], GroundUse::Enclosed) << item->name << " is not in a pipe";
    return std::make_pair(order[item->anchorParent], item->anchorPoint.y);
  };
  const auto spawns = OfType(d, "LevelSpawnpoint");
  ASSERT_EQ(spawns.size(), 4u);
  for (size_t i = 1; i < spawns.size(); ++i) {
    // Pairs compare by ground first and by anchorPoint.y on a tie, so (2, 9.0) comes before (3,
    // 1.0). The strict comparison also refuses two spawnpoints at the same spot.
    EXPECT_LT(where(spawns[i - 1]), where(spawns[i])) << "spawnpoints run in course order";
  }
  const auto keys = OfType(d, "LevelCollectableKey");
  ASSERT_EQ(keys.size(), 3u);
  std::set<int> difficulties;
  for (const auto* key : keys) {
    where(key);
    difficulties.insert(key->settings.value("difficulty", 0));
  }
  // With exactly three keys, a set of three values means each difficulty occurs once; a repeated
  // one would leave the set too small. A key without the setting counts as 0.
  EXPECT_EQ(difficulties, (std::set<int>{0, 1, 2}));
  const auto coins = OfType(d, "LevelCollectable");
  EXPECT_GE(coins.size(), 10u);
  for (const auto* coin : coins) {
    EXPECT_FALSE(coin->settings.contains("collectableGroup")) << "coins stay in Group0";
    where(coin);
    // Stricter than where(), which just rules out enclosed ground: coins must be on ground marked
    // Open.
    EXPECT_EQ(use[coin->anchorParent], GroundUse::Open) << "coin lines run on open ground";
  }
  for (const char* type :
       {"LevelCoinPot", "LevelSlotMachine", "LevelBonusLevelPortal", "LevelPortalLocation",
        "LevelCoinChestTarget", "LevelSeasonCollectItem", "LevelSeasonCollectPack"}) {
    const auto found = OfType(d, type);
    ASSERT_EQ(found.size(), 1u) << type;
    where(found[0]);
    EXPECT_EQ(found[0]->templatePath, std::string("Prefabs/_Authoring/") + type);
  }
  // The hardcore entry leaves the course sideways and carries the anchoring point at its end.
  const game::LevelFileItem* entry = nullptr;
  // The entry is found by its tag, not by its type as the other markers are.
  for (const auto& item : d.items) {
    if (item.tag == "HardcoreSection") entry = &item;
  }
  ASSERT_TRUE(entry);
  EXPECT_EQ(where(entry).second > 0.0f, true);
  const auto anchors = OfType(d, "LevelAnchoringPoint");
  ASSERT_EQ(anchors.size(), 1u);
  EXPECT_EQ(anchors[0]->anchorParent, entry->id);
  EXPECT_EQ(anchors[0]->anchorSurface, 1);
  // Ids are distinct and every anchor parent exists.
  std::set<int32_t> ids;
  for (const auto& item : d.items) {
    // insert reports false for an id already in the set, so a duplicate shows up here by its
    // number.
    EXPECT_TRUE(ids.insert(item.id).second) << item.id;
    // An anchorParent of 0 means the item hangs on nothing, so there is no parent to look up.
    if (item.anchorParent) {
      EXPECT_TRUE(ById(d, item.anchorParent)) << item.name;
    }
  }
}

TEST(Composer, AShortCourseStillGetsThreeSpawnpointsOrFails) {
  Composition c = Composer::Compose(
      Read(R"({"name": "006_v01", "pieces": [{"kind": "straight", "length": 40}]})"));
  ASSERT_TRUE(c.document) << c.error;
  // The recipe has no markers block, so three is the default count, and a course of one 40 long
  // straight must have room for them.
  EXPECT_EQ(OfType(*c.document, "LevelSpawnpoint").size(), 3u);
  // A course that is all pipe has no ground a spawnpoint may stand on. The other markers are
  // switched off so that the error can come from the spawnpoints alone.
  Composition none = Composer::Compose(Read(R"({"name": "007_v01", "pieces": [
      {"kind": "pipe", "length": 20}], "markers": {"keys": 0, "coins": false,
      "seasonItem": false, "seasonPack": false}})"));
  EXPECT_FALSE(none.document);
  EXPECT_NE(none.error.find("no room on the course for SP 1"), std::string::npos) << none.error;
}

// A scramble course: every banana in Group1 on open ground, rows across the width, the level's
// Group1 typed banana; a field with no room for its rows fails rather than strews fewer.
TEST(Composer, BananasLieInGroupOneAcrossTheOpenGround) {
  Composition c = Composer::Compose(Read(R"({"name": "001_v01", "prefix": "Bananas",
      "width": 16, "pieces": [{"kind": "straight", "length": 40}, {"kind": "bumps"},
      {"kind": "straight", "length": 40}],
      "markers": {"keys": 0, "coins": false, "bananas": 31}})"));
  ASSERT_TRUE(c.document) << c.error;
  const game::LevelFileDocument& d = *c.document;
  // Only Group1 is changed to bananas; Group0 must stay coins, even though this recipe switches
  // coin lines off.
  EXPECT_EQ(d.controller.collectableGroupsTypes.at(1), game::CollectableTypes::banana);
  EXPECT_EQ(d.controller.collectableGroupsTypes.at(0), game::CollectableTypes::coin);
  std::map<int32_t, GroundUse> use;
  for (const GroundItem& g : c.ground) use[g.id] = g.use;
  const auto bananas = OfType(d, "LevelCollectable");
  // Bananas and coins share the type LevelCollectable, so counting by type works here because the
  // recipe sets coins to false.
  ASSERT_EQ(bananas.size(), 31u);
  std::set<float> across;
  for (const auto* banana : bananas) {
    EXPECT_EQ(banana->settings.value("collectableGroup", ""), "Group1") << banana->name;
    EXPECT_EQ(use[banana->anchorParent], GroundUse::Open) << banana->name;
    across.insert(banana->anchorPoint.x);
  }
  // The set compares floats exactly, so all 31 bananas must share the same three x positions; a
  // small drift from row to row would add entries and fail.
  EXPECT_EQ(across.size(), 3u) << "rows span the width";

  // 60 bananas on a 12 long straight. One spawnpoint and no other optional markers keep the course
  // free enough that the banana rows are what runs out of room.
  Composition crowded = Composer::Compose(Read(R"({"name": "001_v01", "pieces": [
      {"kind": "straight", "length": 12}], "markers": {"spawnpoints": 1, "keys": 0,
      "coins": false, "seasonItem": false, "seasonPack": false, "bananas": 60}})"));
  EXPECT_FALSE(crowded.document);
  EXPECT_NE(crowded.error.find("no room on the course for banana row"), std::string::npos)
      << crowded.error;
}

}  // namespace
}  // namespace vantu::compose
