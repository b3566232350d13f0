#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "src/level/LevelPart.h"

namespace game {

class Level;

// A separately loaded level hung on a parent level (the hardcore detour): added to the
// sub-level's own object and bound to the parent, it hands on the parent's reset, physics,
// start, pause, destroy and theme changes to the sub-level. The parent's init is not handed on:
// the sub-level runs its own.
class SubLevel : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "SubLevel";

  engine::Ref<Level> subLevel;

  // Takes the Level of its own object and places it with the same arguments.
  void Init(const engine::Vector3& position, const engine::Quaternion& rotation,
            bool pointStartIsPivot);

  void OnLevelReset() override;
  void OnLevelEnablePhysics(bool state) override;
  void OnLevelStart() override;
  void OnLevelPause(bool state) override;
  void OnLevelDestroy() override;
  void OnLevelThemeChanged(const std::shared_ptr<LevelTheme>& levelTheme) override;

  static constexpr auto Fields() {
    return std::tuple_cat(LevelPart::Fields(),
                          std::make_tuple(engine::Field("subLevel", &SubLevel::subLevel)));
  }
};

}  // namespace game
