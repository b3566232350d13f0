#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "engine/resources/PhysicsMaterial.h"
#include "src/authoring/LevelItem.h"
#include "src/authoring/LevelTerrainCap.h"
#include "src/authoring/Slice3D.h"

namespace game {

// The piece that narrows a wide terrain end (widthIn, at its origin) into a narrower terrain
// (widthOut, two corner radii ahead). It continues the texture of the piece it hangs on and
// hands it on from its far end.
class LevelTerrainLink : public LevelTerrainCap {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelTerrainLink";

  float widthIn = 5.0f;
  float widthOut = 1.0f;
  std::optional<Slice3D> slice1;

  LevelTerrainLink() = default;

  const Slice3D* GetSurfaceSlice(int surfaceIndex) override;
  void RefreshRendererMesh() override;
  void RefreshColliderMesh() override;
  std::vector<std::string> FoldProblems() const override;
  int GetSlice1TextureDirection() const;

  static constexpr auto SettingsFields() {
    using T = LevelTerrainLink;
    return std::make_tuple(engine::Field("expandTabShape", &T::expandTabShape),
                           engine::Field("expandTabRenderer", &T::expandTabRenderer),
                           engine::Field("expandTabCollider", &T::expandTabCollider),
                           engine::Field("widthIn", &T::widthIn),
                           engine::Field("widthOut", &T::widthOut),
                           engine::Field("cornerRadius", &T::cornerRadius),
                           engine::Field("meshCornerRezolution", &T::meshCornerRezolution),
                           engine::Field("colliderCornerRezolution", &T::colliderCornerRezolution),
                           engine::Field("appearance", &T::appearance));
  }
  static constexpr auto Fields() { return std::tuple_cat(LevelItem::Fields(), SettingsFields()); }

 protected:
  std::string_view NamePrefix() const override { return "Terrain Link "; }
  std::string_view RuntimeName() const override { return "TerrainLink"; }
  float Length() const override { return 2.0f * cornerRadius; }
};

class LevelTerrainSlipperyLink : public LevelTerrainLink {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelTerrainSlipperyLink";

  LevelTerrainSlipperyLink() = default;

  void Refresh() override;
  void PrepareForGame() override;
  std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial() override;
};

class LevelTerrainTemporaryLink : public LevelTerrainLink {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelTerrainTemporaryLink";

  float fadeTime = 2.0f;

  LevelTerrainTemporaryLink() = default;

  void Refresh() override;
  void PrepareForGame() override;
  std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial() override;

  static constexpr auto SettingsFields() {
    return std::tuple_cat(
        LevelTerrainLink::SettingsFields(),
        std::make_tuple(engine::Field("fadeTime", &LevelTerrainTemporaryLink::fadeTime)));
  }
  static constexpr auto Fields() { return std::tuple_cat(LevelItem::Fields(), SettingsFields()); }
};

}  // namespace game
