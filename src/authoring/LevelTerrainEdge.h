/*
 * Declares the rounded end cap and its slippery and temporary variants. LevelTerrainEdge supplies
 * the hooks that LevelTerrainCap calls during refresh and bake: the mesh builders, fold checks,
 * names and length. Each variant wraps it in a template from TerrainVariant.h, passing itself as
 * the second argument, and adds only its own name constants.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "engine/resources/PhysicsMaterial.h"
#include "src/authoring/LevelItem.h"
#include "src/authoring/LevelTerrainCap.h"
#include "src/authoring/TerrainVariant.h"

namespace game {

// The rounded cap that closes a terrain end: the joint at its origin continues the texture of
// the terrain end it hangs on, its front lies one corner radius ahead.
class LevelTerrainEdge : public LevelTerrainCap {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelTerrainEdge";

  // Must equal the width of the terrain end it closes.
  float width = 4.0f;

  LevelTerrainEdge() = default;

  void RefreshRendererMesh() override;
  void RefreshColliderMesh() override;
  std::vector<std::string> FoldProblems() const override;

  // The edge's own settings, kept apart from the LevelItem ones that Fields puts before them.
  // slice0 is not listed; RefreshRendererMesh produces it again.
  static constexpr auto SettingsFields() {
    using T = LevelTerrainEdge;
    // Each entry pairs a name with a member, so a new setting must be added here as well as
    // declared.
    return std::make_tuple(engine::Field("expandTabShape", &T::expandTabShape),
                           engine::Field("expandTabRenderer", &T::expandTabRenderer),
                           engine::Field("expandTabCollider", &T::expandTabCollider),
                           engine::Field("width", &T::width),
                           engine::Field("cornerRadius", &T::cornerRadius),
                           engine::Field("meshCornerRezolution", &T::meshCornerRezolution),
                           engine::Field("colliderCornerRezolution", &T::colliderCornerRezolution),
                           engine::Field("appearance", &T::appearance));
  }
  static constexpr auto Fields() { return std::tuple_cat(LevelItem::Fields(), SettingsFields()); }

 protected:
  std::string_view NamePrefix() const override { return "Terrain Edge "; }
  std::string_view RuntimeName() const override { return "TerrainEdge"; }
  // Places surface 1: with the default radius of 1 the far end lies at z = 1.
  float Length() const override { return cornerRadius; }
};

// The class names itself as an argument while still incomplete, so the template can read its
// constants inside member function bodies but not in its own base list or member declarations.
class LevelTerrainSlipperyEdge
    : public SlipperyTerrainPiece<LevelTerrainEdge, LevelTerrainSlipperyEdge> {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelTerrainSlipperyEdge";
  static constexpr std::string_view VARIANT_NAME_PREFIX = "Terrain Slippery Edge ";
  static constexpr std::string_view VARIANT_RUNTIME_NAME = "TerrainSlipperyEdge";
};

class LevelTerrainTemporaryEdge
    : public TemporaryTerrainPiece<LevelTerrainEdge, LevelTerrainTemporaryEdge> {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelTerrainTemporaryEdge";
  static constexpr std::string_view VARIANT_NAME_PREFIX = "Terrain Temporary Edge ";
  static constexpr std::string_view VARIANT_RUNTIME_NAME = "TerrainTemporaryEdge";
};

}  // namespace game
