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

  static constexpr auto SettingsFields() {
    using T = LevelTerrainEdge;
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
  float Length() const override { return cornerRadius; }
};

class LevelTerrainSlipperyEdge : public LevelTerrainEdge {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelTerrainSlipperyEdge";

  LevelTerrainSlipperyEdge() = default;

  void Refresh() override;
  void PrepareForGame() override;
  std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial() override;
};

class LevelTerrainTemporaryEdge : public LevelTerrainEdge {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelTerrainTemporaryEdge";

  float fadeTime = 2.0f;

  LevelTerrainTemporaryEdge() = default;

  void Refresh() override;
  void PrepareForGame() override;
  std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial() override;

  static constexpr auto SettingsFields() {
    return std::tuple_cat(
        LevelTerrainEdge::SettingsFields(),
        std::make_tuple(engine::Field("fadeTime", &LevelTerrainTemporaryEdge::fadeTime)));
  }
  static constexpr auto Fields() { return std::tuple_cat(LevelItem::Fields(), SettingsFields()); }
};

}  // namespace game
