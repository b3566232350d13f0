#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/json/Field.h"
#include "engine/resources/PhysicsMaterial.h"
#include "src/authoring/LevelItem.h"

namespace game {

// What the slippery and temporary variants of the terrain pieces add to the piece they derive
// from: the same geometry under their own names, the slippery tag or the fading part, and their
// own physics material.
class TerrainVariant {
 public:
  static constexpr std::string_view SLIPPERY_TAG = "Slippery";
  static constexpr std::string_view TERRAIN_MATERIAL = "PhysicsMaterials/Terrain";
  static constexpr std::string_view SLIPPERY_MATERIAL = "PhysicsMaterials/TerrainSlippery";
  static constexpr std::string_view TEMPORARY_MATERIAL = "PhysicsMaterials/TerrainTemporary";

  // After the piece's own refresh: the variant's name with the item's id, whatever the designer
  // called it; the slippery ones tag the item and everything under it.
  static void RefreshSlippery(LevelItem& item, std::string_view namePrefix);
  static void RefreshTemporary(LevelItem& item, std::string_view namePrefix);

  // After the piece's own bake, on the level object it left behind (the item is gone by then).
  static void BakeSlippery(engine::GameObject* levelObject, std::string runtimeName);
  static void BakeTemporary(engine::GameObject* levelObject, std::string runtimeName,
                            float fadeTime);
};

// The slippery variant of a terrain piece. Self, the variant's own class, gives its names:
// VARIANT_NAME_PREFIX for the item, VARIANT_RUNTIME_NAME for the baked object.
template <typename Piece, typename Self>
class SlipperyTerrainPiece : public Piece {
 public:
  void Refresh() override {
    Piece::Refresh();
    TerrainVariant::RefreshSlippery(*this, Self::VARIANT_NAME_PREFIX);
  }
  void PrepareForGame() override {
    engine::GameObject* object = this->levelObject();
    Piece::PrepareForGame();
    TerrainVariant::BakeSlippery(object, std::string(Self::VARIANT_RUNTIME_NAME));
  }
  std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial() override {
    return this->LoadPhysicsMaterial(TerrainVariant::SLIPPERY_MATERIAL);
  }
};

// The temporary variant, named the same way.
template <typename Piece, typename Self>
class TemporaryTerrainPiece : public Piece {
 public:
  // Seconds the runtime piece takes to fade out.
  float fadeTime = 2.0f;

  void Refresh() override {
    Piece::Refresh();
    TerrainVariant::RefreshTemporary(*this, Self::VARIANT_NAME_PREFIX);
  }
  void PrepareForGame() override {
    // The item is gone after the piece's bake.
    engine::GameObject* object = this->levelObject();
    const float fade = fadeTime;
    Piece::PrepareForGame();
    TerrainVariant::BakeTemporary(object, std::string(Self::VARIANT_RUNTIME_NAME), fade);
  }
  std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial() override {
    return this->LoadPhysicsMaterial(TerrainVariant::TEMPORARY_MATERIAL);
  }

  static constexpr auto SettingsFields() {
    return std::tuple_cat(
        Piece::SettingsFields(),
        std::make_tuple(engine::Field("fadeTime", &TemporaryTerrainPiece::fadeTime)));
  }
  static constexpr auto Fields() { return std::tuple_cat(LevelItem::Fields(), SettingsFields()); }
};

}  // namespace game
