#pragma once

#include <string_view>
#include <tuple>

#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "src/foundation/ObstacleSkins.h"
#include "src/level/SkinableMotion.h"

namespace game {

// A spike that rises along its path out of the plane through the path's first pose, in one of
// the spike looks scaled to `size`; its look is cut at that plane while the game runs.
class SkinableSpike : public SkinablePath<SkinableSpike, SkinsSpike> {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinableSpike";
  static constexpr std::string_view skinNamePrefix = "Spike";

  float size = 1;
  // Normal and offset: (f, -f·p) of the first path pose placed by the level.
  engine::Vector4 clipPlane{0, 0, 0, 0};

  // The zero vector for an empty path.
  engine::Vector4 GetClipPlane() const;

  // At level init, while playing: the plane of the level's placement is stored (and handed to a
  // look already loaded) before a locked look loads.
  void BeforeLockedSkin();
  void SizeSkin(engine::GameObject& loaded);

  static auto Fields() {
    return std::tuple_cat(MovingObject::Fields(), MotionFields(), SkinFields(),
                          std::make_tuple(engine::Field("size", &SkinableSpike::size),
                                          engine::Field("clipPlane", &SkinableSpike::clipPlane)));
  }
};

}  // namespace game
