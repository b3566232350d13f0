#include "app/tools/levelcompose/Markers.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/tools/levelcompose/CourseSegment.h"
#include "src/foundation/CollectableTypes.h"

namespace vantu::compose {
namespace {

using Json = nlohmann::ordered_json;

// Metres each marker keeps to itself along its ground item, so no two stand on each other.
constexpr float SPAWN_ROOM = 4.0f;
constexpr float KEY_ROOM = 2.0f;
constexpr float STATION_ROOM = 5.0f;
constexpr float PORTAL_ROOM = 8.0f;
constexpr float COIN_SPACING = 2.0f;
constexpr int COINS_PER_LINE = 5;
// Coin lines and keys keep off the last metres of a piece, where the next one may begin to turn.
constexpr float EDGE_MARGIN = 1.0f;

// Which ground uses a marker may stand on.
enum class Uses { OpenOnly, Safe, Any };

bool Allows(Uses uses, GroundUse use) {
  switch (uses) {
    case Uses::OpenOnly:
      return use == GroundUse::Open;
    case Uses::Safe:
      return use == GroundUse::Open || use == GroundUse::Passable;
    case Uses::Any:
      return use != GroundUse::Enclosed && use != GroundUse::Obstacle;
  }
  return false;
}

// Where each ground item lies along the course and what already stands on it.
class Course {
 public:
  explicit Course(const std::vector<GroundItem>& ground) : ground(ground) {
    float at = 0.0f;
    for (const GroundItem& g : ground) {
      starts.push_back(at);
      at += g.length;
    }
    length = at;
    taken.resize(ground.size());
  }

  struct Spot {
    size_t index;
    float along;  // metres from the item's start
  };

  // The free spot of `room` metres nearest to `distance` along the course, on ground of one of
  // the allowed uses and at least `minWidth` across.
  std::optional<Spot> Find(float distance, float room, Uses uses, float minWidth = 0) {
    std::optional<Spot> best;
    float bestDistance = 0.0f;
    for (size_t i = 0; i < ground.size(); ++i) {
      const GroundItem& g = ground[i];
      if (!Allows(uses, g.use) || g.reversed || g.width < minWidth ||
          g.length < room + 2.0f * EDGE_MARGIN)
        continue;
      const float low = EDGE_MARGIN + room / 2.0f;
      const float high = g.length - EDGE_MARGIN - room / 2.0f;
      // Candidates: the nearest point, then either side of every reservation.
      std::vector<float> candidates = {std::clamp(distance - starts[i], low, high)};
      for (const auto& [a, b] : taken[i]) {
        candidates.push_back(a - room / 2.0f);
        candidates.push_back(b + room / 2.0f);
      }
      for (float c : candidates) {
        if (c < low || c > high || !Free(i, c - room / 2.0f, c + room / 2.0f)) continue;
        const float d = std::abs(starts[i] + c - distance);
        if (!best || d < bestDistance) {
          best = Spot{i, c};
          bestDistance = d;
        }
      }
    }
    return best;
  }

  void Take(const Spot& spot, float room) {
    taken[spot.index].emplace_back(spot.along - room / 2.0f, spot.along + room / 2.0f);
  }

  float Fraction(const Spot& spot) const { return spot.along / ground[spot.index].length; }
  const GroundItem& At(const Spot& spot) const { return ground[spot.index]; }

  const std::vector<GroundItem>& ground;
  std::vector<float> starts;
  std::vector<std::vector<std::pair<float, float>>> taken;
  float length = 0.0f;

 private:
  bool Free(size_t i, float a, float b) const {
    for (const auto& [x, y] : taken[i]) {
      if (a < y && x < b) return false;
    }
    return true;
  }
};

// Places one marker of `room` metres near `distance`, answers its id (0 when the course has no
// room for it, which fails the level: a marker the rules ask for is never left out quietly).
int32_t PlaceNear(CourseBuilder& builder, Course& course, float distance, float room, Uses uses,
                  float across, const std::string& type, const std::string& name,
                  Json settings = Json::object(), const std::string& templateType = "") {
  const std::optional<Course::Spot> spot = course.Find(distance, room, uses);
  if (!spot) {
    builder.Fail("no room on the course for " + name);
    return 0;
  }
  course.Take(*spot, room);
  return builder.PlaceOnTop(course.At(*spot).id, across, course.Fraction(*spot), type, name,
                            AuthoringTemplate(templateType.empty() ? type : templateType),
                            std::move(settings));
}

void PlaceSpawnpoints(CourseBuilder& builder, Course& course, int count) {
  // The first soon after the start, the rest spread evenly: a fall never costs much course.
  for (int k = 0; k < count; ++k) {
    const float distance = course.length * (0.05f + 0.9f * static_cast<float>(k) /
                                                        static_cast<float>(std::max(1, count)));
    PlaceNear(builder, course, distance, SPAWN_ROOM, Uses::Safe, 0.5f, "LevelSpawnpoint",
              "SP " + std::to_string(k + 1));
  }
}

// Keys grow harder along the course: key k sits in the k-th of n even stretches, off centre.
void PlaceKeys(CourseBuilder& builder, Course& course, int count) {
  for (int k = 0; k < count; ++k) {
    const float distance =
        course.length * (static_cast<float>(k) + 0.6f) / static_cast<float>(count);
    Json settings = Json::object();
    if (k > 0) settings["difficulty"] = k;
    PlaceNear(builder, course, distance, KEY_ROOM, Uses::Any, k % 2 == 0 ? 0.3f : 0.7f,
              "LevelCollectableKey", "Key " + std::to_string(k), std::move(settings));
  }
}

// A line of coins down the middle of each open stretch long enough for one (Group0).
void PlaceCoins(CourseBuilder& builder, Course& course, int maxLines) {
  const float room = COIN_SPACING * static_cast<float>(COINS_PER_LINE);
  int lines = 0;
  int coin = 0;
  for (size_t i = 0; i < course.ground.size(); ++i) {
    if (maxLines > 0 && lines >= maxLines) break;
    const GroundItem& g = course.ground[i];
    if (g.use != GroundUse::Open) continue;
    const std::optional<Course::Spot> spot =
        course.Find(course.starts[i] + g.length / 2.0f, room, Uses::OpenOnly);
    if (!spot || spot->index != i) continue;
    course.Take(*spot, room);
    ++lines;
    const float across = lines % 3 == 1 ? 0.5f : (lines % 3 == 2 ? 0.35f : 0.65f);
    for (int c = 0; c < COINS_PER_LINE; ++c) {
      const float along = spot->along - room / 2.0f + COIN_SPACING * (static_cast<float>(c) + 0.5f);
      builder.PlaceOnTop(g.id, across, along / g.length, "LevelCollectable",
                         "Coin " + std::to_string(++coin), AuthoringTemplate("LevelCollectable"));
    }
  }
}

// Bananas in rows of three across the open ground, rows spread evenly from start to finish, so
// every line a ball may take through the field meets some (Group1, typed banana).
void PlaceBananas(CourseBuilder& builder, Course& course, int count) {
  constexpr int PER_ROW = 3;
  constexpr float ACROSS[PER_ROW] = {0.25f, 0.5f, 0.75f};
  const int rows = (count + PER_ROW - 1) / PER_ROW;
  builder.Document().controller.collectableGroupsTypes[1] = game::CollectableTypes::banana;
  int placed = 0;
  for (int row = 0; row < rows; ++row) {
    const float distance =
        course.length * (0.1f + 0.8f * (static_cast<float>(row) + 0.5f) / static_cast<float>(rows));
    const std::optional<Course::Spot> spot = course.Find(distance, KEY_ROOM, Uses::OpenOnly);
    if (!spot) {
      builder.Fail("no room on the course for banana row " + std::to_string(row + 1));
      return;
    }
    course.Take(*spot, KEY_ROOM);
    for (int k = 0; k < PER_ROW && placed < count; ++k) {
      builder.PlaceOnTop(course.At(*spot).id, ACROSS[(row + k) % PER_ROW], course.Fraction(*spot),
                         "LevelCollectable", "Banana " + std::to_string(++placed),
                         AuthoringTemplate("LevelCollectable"),
                         Json{{"collectableGroup", "Group1"}});
    }
  }
}

// The hardcore detour: a short entry slab beside the course near its end, turned off the course
// to the right, with the anchoring point the hardcore pieces are placed on at its far end.
void PlaceHardcore(CourseBuilder& builder, Course& course) {
  const std::optional<Course::Spot> spot =
      course.Find(course.length * 0.85f, 10.0f, Uses::OpenOnly, 4.0f);
  if (!spot) {
    builder.Fail("no room on the course for the hardcore entry");
    return;
  }
  course.Take(*spot, 10.0f);
  const GroundItem& g = course.At(*spot);
  game::LevelFileItem entry;
  entry.type = "LevelTerrain";
  entry.name = "Hardcore Entry";
  entry.tag = "HardcoreSection";
  entry.anchorParent = g.id;
  entry.anchorSurface = 2;
  entry.anchorPoint = {1.0f, course.Fraction(*spot)};
  entry.offsetRotation = CourseBuilder::TURN_RIGHT;
  entry.settings = StraightGround(10.0f, 4.0f);
  const int32_t entryId = builder.Place(std::move(entry));
  game::LevelFileItem anchor;
  anchor.type = "LevelAnchoringPoint";
  anchor.name = "Hardcore Section";
  anchor.anchorParent = entryId;
  anchor.anchorSurface = 1;
  builder.Place(std::move(anchor));
}

}  // namespace

void Markers::PlaceStart(CourseBuilder& builder) {
  const RecipeMarkers& m = builder.GetRecipe().markers;
  if (!m.dummyStart) return;
  game::LevelFileItem start;
  start.type = "LevelDummyStart";
  start.name = "Dummy Start";
  start.templatePath = AuthoringTemplate("LevelDummyStart");
  builder.Continue(builder.Place(std::move(start)), 1);
}

void Markers::PlaceAll(CourseBuilder& builder, std::string& error) {
  const Recipe& recipe = builder.GetRecipe();
  const RecipeMarkers& m = recipe.markers;
  if (m.dummyFinish) {
    game::LevelFileItem finish;
    finish.type = "LevelDummyFinish";
    finish.name = "Dummy Finish";
    finish.templatePath = AuthoringTemplate("LevelDummyFinish");
    finish.anchorParent = builder.EndItem();
    finish.anchorSurface = 1;
    builder.Place(std::move(finish));
  }
  Course course(builder.Ground());
  // The rarer and larger markers first, so they find their room.
  if (m.hardcore) PlaceHardcore(builder, course);
  if (m.worldPortal) {
    PlaceNear(builder, course, course.length * 0.4f, PORTAL_ROOM, Uses::OpenOnly, 0.5f,
              "LevelPortalLocation", "World Portal");
  }
  if (m.bonusPortal) {
    PlaceNear(builder, course, course.length * 0.7f, PORTAL_ROOM, Uses::OpenOnly, 0.5f,
              "LevelBonusLevelPortal", "Bonus Portal");
  }
  if (m.coinChest) {
    PlaceNear(builder, course, course.length, STATION_ROOM, Uses::OpenOnly, 0.5f,
              "LevelCoinChestTarget", "Coin Chest");
  }
  for (size_t i = 0; i < m.stations.size(); ++i) {
    const float distance = course.length * (0.5f + 0.4f * static_cast<float>(i + 1) /
                                                       static_cast<float>(m.stations.size() + 1));
    PlaceNear(builder, course, distance, STATION_ROOM, Uses::OpenOnly, 0.5f, m.stations[i],
              m.stations[i]);
  }
  PlaceSpawnpoints(builder, course, m.spawnpoints);
  if (m.seasonItem) {
    PlaceNear(builder, course, course.length * 0.35f, KEY_ROOM, Uses::Any, 0.5f,
              "LevelSeasonCollectItem", "Season Item");
  }
  if (m.seasonPack) {
    PlaceNear(builder, course, course.length * 0.65f, KEY_ROOM, Uses::Any, 0.5f,
              "LevelSeasonCollectPack", "Season Pack");
  }
  PlaceKeys(builder, course, m.keys);
  if (m.bananas > 0) PlaceBananas(builder, course, m.bananas);
  if (m.coins) PlaceCoins(builder, course, m.coinLines);
  if (!builder.Error().empty()) error = recipe.name + ": " + builder.Error();
}

}  // namespace vantu::compose
