/*
 * Declares the narrowing link and its slippery and temporary variants. Unlike the edge, the link
 * keeps a slice for its far end as well and overrides GetSurfaceSlice to hand it out, so a chain
 * of pieces can carry the texture on. The base class drives the refresh and calls the overrides
 * here; the variants add only name constants to a template from TerrainVariant.h.
 */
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
#include "src/authoring/TerrainVariant.h"

namespace game {

// The piece that narrows a wide terrain end (widthIn, at its origin) into a narrower terrain
// (widthOut, two corner radii ahead). It continues the texture of the piece it hangs on and
// hands it on from its far end.
class LevelTerrainLink : public LevelTerrainCap {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelTerrainLink";

  // FoldProblems accepts the pair only while widthIn - widthOut is at least four corner radii, so
  // 5 and 1 allow a radius of up to 1.
  float widthIn = 5.0f;
  float widthOut = 1.0f;
  // Empty until RefreshRendererMesh first succeeds; a later run that generates nothing leaves the
  // last slice in place.
  std::optional<Slice3D> slice1;

  LevelTerrainLink() = default;

  const Slice3D* GetSurfaceSlice(int surfaceIndex) override;
  void RefreshRendererMesh() override;
  void RefreshColliderMesh() override;
  std::vector<std::string> FoldProblems() const override;
  int GetSlice1TextureDirection() const;

  // The slices are absent here; a refresh generates them from these settings and the joint.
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
  // With the default radius of 1, GetSurfacePoint puts the far end at z = 2.
  float Length() const override { return 2.0f * cornerRadius; }
};

class LevelTerrainSlipperyLink
    : public SlipperyTerrainPiece<LevelTerrainLink, LevelTerrainSlipperyLink> {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelTerrainSlipperyLink";
  static constexpr std::string_view VARIANT_NAME_PREFIX = "Terrain Slippery Link ";
  static constexpr std::string_view VARIANT_RUNTIME_NAME = "TerrainSlipperyLink";
};

// Takes its own type as the second argument, so each variant gets a separate instantiation of its
// template.
class LevelTerrainTemporaryLink
    : public TemporaryTerrainPiece<LevelTerrainLink, LevelTerrainTemporaryLink> {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelTerrainTemporaryLink";
  static constexpr std::string_view VARIANT_NAME_PREFIX = "Terrain Temporary Link ";
  static constexpr std::string_view VARIANT_RUNTIME_NAME = "TerrainTemporaryLink";
};

}  // namespace game
