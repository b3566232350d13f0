/*
 * Grows a level document item by item while keeping track of the course's open end. Chain anchors
 * each ground item on that end, moves the end to the new item's far surface and records the item's
 * length, width and use. PlaceOnTop and Place add the other items without moving the end. All of
 * them go through AppendItem, which gives out the ids and tells the parent of its child. Spans
 * opened and closed around each piece collect what it laid, and the random draws come from one
 * seeded state, so their order is part of the result.
 */
#include "app/tools/levelcompose/CourseBuilder.h"

#include <algorithm>

namespace vantu::compose {

// Items on a top surface stand up and face along the course with this turn (w, x, y, z).
const engine::Quaternion CourseBuilder::ON_TOP{0.0f, 0.0f, 0.7071068f, 0.7071068f};
// The second factor is a 90 degree turn about y (0.7071068 is the cosine and sine of 45 degrees).
// It is built from ON_TOP, so it must stay below it: statics in one file are initialised in the
// order they are defined.
const engine::Quaternion CourseBuilder::TURN_RIGHT =
    ON_TOP * engine::Quaternion(0.7071068f, 0.0f, 0.7071068f, 0.0f);

std::string AuthoringTemplate(std::string_view type) {
  return "Prefabs/_Authoring/" + std::string(type);
}

int32_t HighestId(const game::LevelFileDocument& document) {
  int32_t highest = 0;
  for (const game::LevelFileItem& item : document.items) highest = std::max(highest, item.id);
  return highest;
}

int32_t AppendItem(game::LevelFileDocument& document, game::LevelFileItem item, int32_t idsAbove) {
  // Ids start at 1, which leaves 0 free to mean no parent. With a highest id of 12 and idsAbove 40
  // the new item gets 41.
  item.id = std::max(HighestId(document), idsAbove) + 1;
  if (item.anchorParent != 0) {
    for (game::LevelFileItem& parent : document.items) {
      if (parent.id == item.anchorParent) {
        parent.children.push_back(item.id);
        break;
      }
    }
  }
  // Adding an item may move the others in memory, so a pointer got from Item should be fetched
  // again after this.
  document.items.push_back(std::move(item));
  return document.items.back().id;
}

// The recipe is kept by reference and must outlive the builder. Its width is the width at which
// the first piece begins.
CourseBuilder::CourseBuilder(const Recipe& recipe)
    : recipe(recipe), state(0x9E3779B97F4A7C15ull ^ recipe.seed), width(recipe.width) {
  document.name = recipe.name;
  document.pool = recipe.pool;
  document.controller.levelTheme = recipe.theme;
  document.level.prefix = recipe.prefix;
  document.level.environmentID = recipe.environmentID;
}

// splitmix64: small, fast and the same everywhere (the standard distributions are not).
float CourseBuilder::Random() {
  state += 0x9E3779B97F4A7C15ull;
  uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // Keeps the top 24 bits, as many as a float holds exactly. The largest result is 16777215 /
  // 16777216, so 1 is never reached.
  return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

float CourseBuilder::Random(float low, float high) { return low + (high - low) * Random(); }

int CourseBuilder::RandomInt(int low, int high) {
  // A range of one value returns without drawing, so it does not shift the numbers that later
  // draws get.
  if (high <= low) return low;
  const int span = high - low + 1;
  // For 2 to 5 the span is 4; a draw of 0.6 gives 2.4, cut to 2, so the answer is 4. The min keeps
  // the result from passing high.
  return low + std::min(span - 1, static_cast<int>(Random() * static_cast<float>(span)));
}

int32_t CourseBuilder::Place(game::LevelFileItem item) {
  if (item.anchorParent != 0 && !Item(item.anchorParent)) {
    // The failure is only noted and the item is still added; LayOne finds the error once the piece
    // has been laid.
    Fail("item \"" + item.name + "\" anchors on a missing id " + std::to_string(item.anchorParent));
  }
  return AppendItem(document, std::move(item));
}

game::LevelFileItem* CourseBuilder::Item(int32_t id) {
  for (game::LevelFileItem& item : document.items) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

// Moves the end only; the width and the course length stay as they were.
void CourseBuilder::Continue(int32_t id, int32_t surface) {
  endItem = id;
  endSurface = surface;
}

int32_t CourseBuilder::Chain(const std::string& type, const std::string& name,
                             nlohmann::ordered_json settings, float length, float widthOut,
                             GroundUse use, engine::Vector2 gap, bool reversed) {
  game::LevelFileItem item;
  item.type = type;
  item.name = name;
  item.settings = std::move(settings);
  // The first item of a course has nothing to hang on and stays without an anchor.
  if (endItem != 0) {
    item.anchorParent = endItem;
    item.anchorSurface = endSurface;
    item.anchorPoint = {0.5f, 0.5f};
  }
  // The gap holds forward in x and up in y, which become the offset's z and y.
  item.offsetPosition = engine::Vector3(0.0f, gap.y, gap.x);
  if (reversed) item.pivotSurface = 1;
  const int32_t id = Place(std::move(item));
  GroundItem entry;
  entry.id = id;
  entry.length = length;
  // Must be read before width is replaced below, since it still holds the width at the item's near
  // end. Going from 6 to 4 records 4, and so does going from 4 to 6.
  entry.width = std::min(width, widthOut);
  entry.use = use;
  entry.afterGap = gap.x > 0.0f;
  entry.reversed = reversed;
  entry.span = spans.empty() ? 0 : static_cast<int32_t>(spans.size()) - 1;
  ground.push_back(entry);
  if (!spans.empty()) {
    CourseSpan& span = spans.back();
    // The gap counts towards the span and the course but not towards the item: a 10 metre piece
    // after a 3 metre gap adds 13 here, while its entry says 10.
    span.length += length + gap.x;
    // A narrowest of 0 means that the span has no ground yet, so the first item sets it.
    span.narrowest = span.narrowest > 0.0f ? std::min(span.narrowest, entry.width) : entry.width;
  }
  courseLength += length + gap.x;
  width = widthOut;
  endItem = id;
  endSurface = reversed ? 0 : 1;
  return id;
}

int32_t CourseBuilder::PlaceOnTop(int32_t groundId, float across, float along,
                                  const std::string& type, const std::string& name,
                                  const std::string& templatePath,
                                  nlohmann::ordered_json settings) {
  game::LevelFileItem item;
  item.type = type;
  item.name = name;
  item.templatePath = templatePath;
  item.anchorParent = groundId;
  item.anchorSurface = 2;
  // Values outside 0 to 1 are pulled to the edge, so the anchor point stays on the surface.
  item.anchorPoint = {std::clamp(across, 0.0f, 1.0f), std::clamp(along, 0.0f, 1.0f)};
  item.offsetRotation = ON_TOP;
  item.settings = std::move(settings);
  return Place(std::move(item));
}

void CourseBuilder::CountObstacle(int32_t count) {
  if (!spans.empty()) spans.back().obstacles += count;
}

void CourseBuilder::Fail(const std::string& message) {
  // The first message is kept, as later ones may only follow from it.
  if (error.empty()) error = message;
}

void CourseBuilder::BeginSpan(const std::string& kind) {
  CourseSpan span;
  span.kind = kind;
  span.firstItem = document.items.size();
  spans.push_back(span);
}

void CourseBuilder::EndSpan() {
  // One past the last item, so a piece that placed nothing has firstItem equal to endItem.
  if (!spans.empty()) spans.back().endItem = document.items.size();
}

}  // namespace vantu::compose
