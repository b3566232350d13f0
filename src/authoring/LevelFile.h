#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"
#include "src/foundation/CollectableTypes.h"
#include "src/foundation/ObstacleSkins.h"
#include "src/foundation/OrientedPoint.h"
#include "src/foundation/PointsPath.h"
#include "src/level/LevelSetup.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

class Level;
class LevelController;
class LevelItem;

// One level or section as committed, levels/<family>/<name>.level.json: the authoring root's
// settings, the Level's designer fields and the items in scene order, each anchored by id. The
// JSON keys are the fields below in this order; `settings` holds an item class's own fields by
// their names (LevelFileValues.h says how values are spelled). Written in that order with the
// shortest C-locale floats, so a file read and written again gives the same bytes.
//
// Reading is strict, as for templates: an unknown key, item type, field or value name, a dangling
// or repeated id, or JSON that does not parse is an error naming the file, the item and the
// field, and nothing is built. A children list that disagrees with the anchor parents is kept as
// it is: the root's refresh repairs it and says so.
struct LevelFileController {
  int32_t levelTheme = 0;
  std::vector<bool> collectableGroupsEnabledStates = {true, true, true, true, true};
  std::vector<CollectableTypes> collectableGroupsTypes = {
      CollectableTypes::coin, CollectableTypes::coin, CollectableTypes::coin,
      CollectableTypes::coin, CollectableTypes::coin};
  bool isActiveSetup1 = true;
  bool isActiveSetup2 = true;
  bool isActiveSetup3 = true;
  bool isActiveSetup4 = true;
  bool isActiveSetup5 = true;
};

struct LevelFileLevel {
  std::string prefix;
  int32_t environmentID = 0;
  SkinsBox skinBoxes = SkinsBox::PlaceHolder;
  SkinsCrate skinCrates = SkinsCrate::PlaceHolder;
  SkinsWall skinWalls = SkinsWall::PlaceHolder;
  SkinsSpike skinSpikes = SkinsSpike::PlaceHolder;
  SkinsSlider skinSliders = SkinsSlider::PlaceHolder;
  SkinsHammer skinHammers = SkinsHammer::PlaceHolder;
  SkinsPropeller skinPropellers = SkinsPropeller::PlaceHolder;
  SkinsBarrier skinBarriers = SkinsBarrier::PlaceHolder;
  bool skipSkinablesSetupAtInit = false;
  // Where the course begins and ends, where the ball starts and the camera's guide paths, in the
  // level's space, until placed start, finish and camera-path items set them ("none": unset).
  OrientedPoint pointStart = OrientedPoint::none();
  OrientedPoint pointFinish = OrientedPoint::none();
  OrientedPoint spawnPointStart = OrientedPoint::none();
  std::vector<PointsPath> cameraPaths;
};

struct LevelFileItem {
  int32_t id = 0;  // the item's instanceId, positive
  std::string type;
  std::string name;
  std::string tag = "Untagged";
  bool active = true;
  std::string templatePath;  // "template": placed from this template; empty for none
  int32_t anchorParent = 0;  // "anchor": parent id (0 for the world), surface, point
  int32_t anchorSurface = -1;
  engine::Vector2 anchorPoint{0.5f, 0.5f};
  std::vector<int32_t> children;
  int32_t pivotSurface = 0;  // "pivot": surface, point, offset
  engine::Vector2 pivotPoint{0.5f, 0.5f};
  engine::Vector3 pivotOffset{0.0f, 0.0f, 0.0f};
  engine::Vector3 offsetPosition{0.0f, 0.0f, 0.0f};
  engine::Quaternion offsetRotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool lockChildrenPosition = false;
  bool lockChildrenRotation = false;
  // Where the item was last placed: a parent that locks its children keeps them there.
  engine::Vector3 worldPosition{0.0f, 0.0f, 0.0f};
  engine::Quaternion worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  LevelSetup levelSetup = LevelSetup::Default;
  nlohmann::ordered_json settings = nlohmann::ordered_json::object();
};

struct LevelFileDocument {
  static constexpr int FORMAT = 1;
  std::string name;  // "003_v01"; sections "001_v01_Mid_2"
  std::string pool;  // the section pool, or empty
  LevelFileController controller;
  LevelFileLevel level;
  OrientedPoint panorama = OrientedPoint::none();  // the panorama camera's pose, when set
  std::vector<LevelFileItem> items;

  // The level's resource name: "<prefix>_<name>" with a prefix, else the name.
  std::string ResourceName() const;
  // "LevelPrefabs/[000_<pool>/]<resource name>/<resource name>".
  std::string ResourcePath() const;
  // The id and version the name starts with ("003_v01": 3 and 1).
  int32_t Id() const;
  int32_t Version() const;
};

class LevelFile {
 public:
  static constexpr std::string_view EXTENSION = ".level.json";

  struct ReadResult {
    std::optional<LevelFileDocument> document;
    std::string error;  // "<file>: <item>: <field>: <message>"
  };
  static ReadResult Read(std::string_view text, const std::string& fileName);
  static ReadResult ReadFile(const std::filesystem::path& file);
  static std::string Write(const LevelFileDocument& document);

  // Item classes a file may name, by exact class. levelObjectChild: the item shows its pose
  // through a child "LevelObject", made when the item comes from no template.
  struct ItemType {
    std::string name;
    std::function<LevelItem*(engine::GameObject&)> add;
    std::function<LevelItem*(engine::GameObject&)> find;  // exactly this class
    std::function<std::unique_ptr<LevelItem>()> make;     // a loose one, to check settings on
    std::function<bool(LevelItem&, const nlohmann::ordered_json&, std::string&)> readSettings;
    std::function<void(const LevelItem&, nlohmann::ordered_json&)> writeSettings;
    bool levelObjectChild = false;
  };
  // RegisterItem is in LevelFileTypes.h.
  template <class T>
  static void RegisterItem(bool levelObjectChild = false);
  static void AddItemType(ItemType type);
  // The item classes of the authoring library.
  static void RegisterItems();
  static const ItemType* FindItemType(std::string_view name);

  // An item's settings as a file holds them, for documents made in code.
  static nlohmann::ordered_json SettingsOf(const LevelItem& item);

  // Builds the scene the editor would have saved in the current engine's live scene: the root
  // "LEVEL" with its controller, Level and main light, every item on its object (instantiated
  // from its template when it names one) with its fields, the creation hooks in scene order, then
  // the root's Refresh. The authoring mode is on while it runs and off again after, and the
  // engine must not be running (quit it first). The ids that Utils::GetUniqueID hands out from
  // here until End() are pinned to the level's resource name: the same file gives the same ids,
  // two levels never the same. Object ids are pinned too (to one range for every level), so a
  // baked name made of one repeats whatever the run loaded before.
  struct Loaded {
    LevelController* controller = nullptr;
    Level* level = nullptr;
    std::string error;
  };
  static Loaded Build(const LevelFileDocument& document);

  // The bake of a built level (the root's PrepareForGame) with the Level's start, finish, start
  // spawn pose and camera paths the file gives; its problems, one line each, empty when clean.
  // The controller is removed afterwards and the root named after the resource.
  static std::string Bake(const LevelFileDocument& document, LevelController& controller);
  // Releases the pinned ids.
  static void End();

  // Components the written level leaves out: those only authoring uses.
  static bool AuthoringOnly(const engine::Component& component);
};

}  // namespace game
