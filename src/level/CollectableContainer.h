#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/resources/Material.h"
#include "engine/resources/ResourceJsonTraits.h"
#include "src/foundation/CollectableTypes.h"

namespace game {

class Collectable;
class Level;

// A pickup placeholder: the designer puts these along the course in one of five groups, and the
// level loads the type its loader asked for that group into each of them at init (the others are
// destroyed). The unique id is handed on to the pickup, so an interrupted run resumes with the
// same pickups collected.
class CollectableContainer : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "CollectableContainer";

  int64_t uniqueID = -1;
  engine::Ref<Level> level;
  CollectableGroups collectableGroup = CollectableGroups::Group0;
  engine::Ref<Collectable> collectable;
  // Replace the pickup's own materials when there is at least one.
  std::vector<std::shared_ptr<engine::Material>> collectableMaterials;

  // A pickup of that type from the catalogue, bound to the level and put at the placeholder
  // (zero local position, no turn, unit scale). A missing template leaves `collectable` none.
  void LoadCollectable(CollectableTypes type);
  void RefreshMaterials();
  // Destroys the loaded pickup's object (the field keeps its reference); logs when there is none.
  void DestroyCollectable(bool immediate);

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("uniqueID", &CollectableContainer::uniqueID),
        engine::Field("level", &CollectableContainer::level),
        engine::Field("collectableGroup", &CollectableContainer::collectableGroup),
        engine::Field("collectableMaterials", &CollectableContainer::collectableMaterials));
  }
};

}  // namespace game
