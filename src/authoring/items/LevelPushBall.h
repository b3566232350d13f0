#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "src/authoring/items/ObstacleItem.h"

namespace game {

// A loose ball from its template, `size` across (the template's ball is 1 m): it bakes into a
// push ball whose mass follows its volume. Its one surface is the sphere itself.
class LevelPushBall : public ObstacleItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelPushBall";
  static constexpr std::string_view ITEM_PREFIX = "Push Ball ";
  static constexpr std::string_view BAKED_NAME = "Push Ball";
  static constexpr std::string_view TAG = "PushBall";
  static constexpr float density = 2.5f;
  static constexpr float MAX_ANGULAR_VELOCITY = 20;

  float size = 1;

  void Init() override;
  void Refresh() override;
  void PrepareForGame() override;
  // u goes round from -z through +x (u = 0.25) and +z, v from the bottom (0) to the top (1); the
  // pose looks at the centre.
  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override;
  engine::Vector2 GetSurfaceDefaultRelativePosition(int surfaceIndex) override;

  static auto Fields() {
    return std::tuple_cat(PlacedItem::Fields(),
                          std::make_tuple(engine::Field("size", &LevelPushBall::size)));
  }

 protected:
  // The template's ball carries its own body and renderer; the bake does not add them.
  std::string MissingPiece() override;
};

}  // namespace game
