#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/json/Field.h"
#include "engine/json/JsonTraits.h"
#include "engine/resources/ResourceJsonTraits.h"
#include "engine/resources/Resources.h"
#include "src/foundation/MaterialsBalancePlatform.h"
#include "src/foundation/MaterialsCoin.h"
#include "src/foundation/MaterialsMovingPlatform.h"
#include "src/foundation/MaterialsPipe.h"
#include "src/foundation/MaterialsSpawnpoint.h"
#include "src/foundation/MaterialsTerrain.h"

namespace game {

// A level's look: which material set each kind of themed part is drawn with. The sets are
// shared assets the theme refers to, not parts of it.
class LevelTheme {
 public:
  std::string description;
  std::shared_ptr<MaterialsTerrain> terrainNormal;
  std::shared_ptr<MaterialsTerrain> terrainRamp;
  std::shared_ptr<MaterialsTerrain> terrainArrows;
  std::shared_ptr<MaterialsTerrain> terrainTemporary;
  // Terrain tagged "Slippery", whatever its look.
  std::shared_ptr<MaterialsTerrain> terrainSlippery;
  std::shared_ptr<MaterialsTerrain> terrainTest1;
  std::shared_ptr<MaterialsTerrain> terrainTest2;
  std::shared_ptr<MaterialsTerrain> terrainBonus;
  std::shared_ptr<MaterialsTerrain> terrainBonusNew;
  std::shared_ptr<MaterialsTerrain> terrainRaceSimple;
  std::shared_ptr<MaterialsTerrain> terrainRaceStripes;
  std::shared_ptr<MaterialsTerrain> terrainCheckers;
  std::shared_ptr<MaterialsTerrain> terrainRaceCorner;
  std::shared_ptr<MaterialsBalancePlatform> balancePlatform;
  std::shared_ptr<MaterialsMovingPlatform> movingPlatform;
  std::shared_ptr<MaterialsPipe> pipe;
  std::shared_ptr<MaterialsSpawnpoint> spawnpoint;
  std::shared_ptr<MaterialsCoin> coin;

  // All eighteen sets present; their contents are not looked at.
  bool IsValid() const;
  // Each set takes the materials of the original's matching set; the sets stay this theme's own
  // objects (a missing one is created) and the description is kept.
  void CopyFrom(const LevelTheme& original);

  static auto Fields() {
    return std::tuple{engine::Field("description", &LevelTheme::description),
                      engine::Field("terrainNormal", &LevelTheme::terrainNormal),
                      engine::Field("terrainRamp", &LevelTheme::terrainRamp),
                      engine::Field("terrainArrows", &LevelTheme::terrainArrows),
                      engine::Field("terrainTemporary", &LevelTheme::terrainTemporary),
                      engine::Field("terrainSlippery", &LevelTheme::terrainSlippery),
                      engine::Field("terrainTest1", &LevelTheme::terrainTest1),
                      engine::Field("terrainTest2", &LevelTheme::terrainTest2),
                      engine::Field("terrainBonus", &LevelTheme::terrainBonus),
                      engine::Field("terrainBonusNew", &LevelTheme::terrainBonusNew),
                      engine::Field("terrainRaceSimple", &LevelTheme::terrainRaceSimple),
                      engine::Field("terrainRaceStripes", &LevelTheme::terrainRaceStripes),
                      engine::Field("terrainCheckers", &LevelTheme::terrainCheckers),
                      engine::Field("terrainRaceCorner", &LevelTheme::terrainRaceCorner),
                      engine::Field("balancePlatform", &LevelTheme::balancePlatform),
                      engine::Field("movingPlatform", &LevelTheme::movingPlatform),
                      engine::Field("pipe", &LevelTheme::pipe),
                      engine::Field("spawnpoint", &LevelTheme::spawnpoint),
                      engine::Field("coin", &LevelTheme::coin)};
  }
};

template <class T>
concept ThemeMaterialSet =
    std::is_same_v<T, MaterialsTerrain> || std::is_same_v<T, MaterialsBalancePlatform> ||
    std::is_same_v<T, MaterialsMovingPlatform> || std::is_same_v<T, MaterialsPipe> ||
    std::is_same_v<T, MaterialsSpawnpoint> || std::is_same_v<T, MaterialsCoin>;

}  // namespace game

namespace engine {

// A theme names its sets like any shared asset: null or {"resource": "Path/To/Set"}.
template <class T>
requires game::ThemeMaterialSet<T>
struct JsonTraits<std::shared_ptr<T>> {
  static void Write(JsonWriter& writer, const std::shared_ptr<T>& value) {
    detail::WriteSharedAsset(writer, value, "material set");
  }
  static bool Read(const nlohmann::ordered_json& value, std::shared_ptr<T>& out,
                   JsonReadContext& context) {
    return detail::ReadSharedAsset(
        value, out, context, "material set",
        [](const std::string& path) { return Resources::LoadAsset<T>(path); });
  }
};

// A level names its theme the same way: null or {"resource":
// "Prefabs/_Level/Themes/LevelTheme_01"}.
template <>
struct JsonTraits<std::shared_ptr<game::LevelTheme>> {
  static void Write(JsonWriter& writer, const std::shared_ptr<game::LevelTheme>& value) {
    detail::WriteSharedAsset(writer, value, "level theme");
  }
  static bool Read(const nlohmann::ordered_json& value, std::shared_ptr<game::LevelTheme>& out,
                   JsonReadContext& context) {
    return detail::ReadSharedAsset(value, out, context, "level theme", [](const std::string& path) {
      return Resources::LoadAsset<game::LevelTheme>(path);
    });
  }
};

}  // namespace engine
