#pragma once

// The level under construction while the pieces of a recipe are laid: the authoring document,
// the end the next piece anchors on, the seeded draws, and per piece the stretch it laid (for the
// markers, the section cuts and the ramp's measures).

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/tools/levelcompose/Recipe.h"
#include "engine/math/MathTypes.h"
#include "src/authoring/LevelFile.h"

namespace vantu::compose {

// How a ground item may be used by the markers placed after the pieces.
enum class GroundUse {
  Open,      // plain running ground: coins, spawnpoints, stations, portals may stand on it
  Passable,  // run over and kept clear but for spawnpoints and pickups (slopes, links, narrows)
  Unsafe,    // slippery, vanishing or moving: pickups only, never a spawnpoint
  Enclosed,  // inside a pipe: nothing stands on it
  Obstacle,  // carries an obstacle piece's obstacles: nothing else stands on it
};

struct GroundItem {
  int32_t id = 0;
  float length = 0.0f;  // along the course
  float width = 0.0f;   // the narrowest across
  GroundUse use = GroundUse::Open;
  bool afterGap = false;  // the ball reaches it through the air
  bool reversed = false;  // laid back to front: its surface 1 on the course behind it
  int32_t span = 0;       // the index of the piece that laid it
};

// What one piece laid: its items are document.items[firstItem, endItem).
struct CourseSpan {
  std::string kind;
  size_t firstItem = 0;
  size_t endItem = 0;
  float length = 0.0f;
  float narrowest = 0.0f;
  int32_t obstacles = 0;
};

// The authoring template of an item type: Prefabs/_Authoring/<type>.
std::string AuthoringTemplate(std::string_view type);

// The highest item id of a level file, 0 when it has none.
int32_t HighestId(const game::LevelFileDocument& document);
// Adds an item to a level file under the next free id, above every id there and above
// `idsAbove` (a section keeps its level's ids, so its new items number past the whole level's),
// and lists it among its anchor parent's children. Answers its id.
int32_t AppendItem(game::LevelFileDocument& document, game::LevelFileItem item,
                   int32_t idsAbove = 0);

class CourseBuilder {
 public:
  explicit CourseBuilder(const Recipe& recipe);

  const Recipe& GetRecipe() const { return recipe; }
  game::LevelFileDocument& Document() { return document; }
  float Difficulty() const { return recipe.difficulty; }

  // The seeded draws: the same recipe gives the same course on every machine.
  float Random();  // [0, 1)
  float Random(float low, float high);
  int RandomInt(int low, int high);  // low .. high, both included

  // The ground's width at the course's end, where the next piece begins.
  float Width() const { return width; }
  // The ground item the next piece anchors on (its surface 1), 0 before the first.
  int32_t EndItem() const { return endItem; }
  // Makes an item that is not ground (the dummy start) the end the next piece anchors on.
  void Continue(int32_t id, int32_t surface);
  // Lays a ground item on the end and makes it the end. `gap` (metres forward, up) leaves open
  // air between the two. A `reversed` item hangs by its surface 1 and leads on from its surface 0
  // (a link that widens is a narrowing one turned round). Answers its id.
  int32_t Chain(const std::string& type, const std::string& name, nlohmann::ordered_json settings,
                float length, float widthOut, GroundUse use, engine::Vector2 gap = {0, 0},
                bool reversed = false);
  // An item standing on the top of a ground item: `across` 0 .. 1 from left to right, `along`
  // 0 .. 1 from its start to its end, facing along the course.
  int32_t PlaceOnTop(int32_t groundId, float across, float along, const std::string& type,
                     const std::string& name, const std::string& templatePath,
                     nlohmann::ordered_json settings = nlohmann::ordered_json::object());
  // Any other item; its id is given here (0 in `item`) and its anchor parent learns of it.
  int32_t Place(game::LevelFileItem item);
  game::LevelFileItem* Item(int32_t id);

  void CountObstacle(int32_t count = 1);
  void Fail(const std::string& message);
  const std::string& Error() const { return error; }

  // Opens and closes the span of one piece (the composer does this around each Lay).
  void BeginSpan(const std::string& kind);
  void EndSpan();
  const std::vector<CourseSpan>& Spans() const { return spans; }
  const std::vector<GroundItem>& Ground() const { return ground; }
  float CourseLength() const { return courseLength; }

  // The rotation that stands an item upright on a top surface, facing along the course.
  static const engine::Quaternion ON_TOP;
  // ON_TOP turned a quarter to the right: a branch leaving the course sideways.
  static const engine::Quaternion TURN_RIGHT;

 private:
  const Recipe& recipe;
  game::LevelFileDocument document;
  uint64_t state;
  int32_t endItem = 0;
  int32_t endSurface = 1;
  float width;
  float courseLength = 0.0f;
  std::vector<GroundItem> ground;
  std::vector<CourseSpan> spans;
  std::string error;
};

}  // namespace vantu::compose
