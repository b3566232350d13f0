#pragma once

#include <array>
#include <memory>

#include "engine/resources/Material.h"
#include "src/foundation/CollectableTypes.h"
#include "src/level/Collectable.h"

namespace game {

// The look of a group's placeholder pickups (the dummies the authoring tools show): one material
// per group and a default for any other number. Nothing in the game assigns them; a group without
// a material is skipped.
class CollectableGroupsHelper {
 public:
  CollectableGroupsHelper() = delete;

  static constexpr int GROUP_COUNT = 5;

  struct State {
    bool initialized = false;
    std::shared_ptr<engine::Material> defaultMaterial;
    std::array<std::shared_ptr<engine::Material>, GROUP_COUNT> materials;
  };
  static State& S();

  static void Init();
  // The group's material for 0 to 4, the default for any other number.
  static std::shared_ptr<engine::Material> GetMaterialForGroup(CollectableGroups group);
  static std::shared_ptr<engine::Material> GetMaterialForGroup(int groupIndex);
  // "_Color" keeps its colour and takes alpha 1 (on) or 0.2 (off).
  static void SetEnabled(CollectableGroups group, bool state);
  static void SetEnabled(int groupIndex, bool state);
  // Every group, then the default material.
  static void EnableAll();
};

// The authoring tools' stand-in pickup: it shows its group's material.
class CollectableDummy : public Collectable {
 public:
  static constexpr std::string_view TYPE_NAME = "CollectableDummy";

  engine::Ref<engine::Renderer> renderer;

  void SetAppearanceForGroup(CollectableGroups collectableGroup) override;

  static constexpr auto Fields() {
    return std::tuple_cat(Collectable::Fields(),
                          std::make_tuple(engine::Field("renderer", &CollectableDummy::renderer)));
  }
};

// A pickup kind that behaves exactly like the base.
class CollectableEnergy : public Collectable {
 public:
  static constexpr std::string_view TYPE_NAME = "CollectableEnergy";
};

}  // namespace game
