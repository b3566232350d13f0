#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Material.h"

namespace game {

// The wall obstacle's look, stretched along x to the obstacle's width.
class SkinWall : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinWall";

  // The template's own width and height.
  engine::Vector2 initialSize{1, 1};

  virtual void SetSize(float size);

  // Where a three-piece wall of width w puts its pieces: the middle's x scale, the end pieces'
  // x positions, and how often the middle's texture repeats across it.
  struct ThreePieces {
    float middleScale = 1;
    float leftX = 0;
    float rightX = 0;
    float tiling = 1;
  };
  // Brick walls pivot their end pieces at the middle's edges; a fence's end pieces keep their
  // pivot where the template puts it, at the wall's centre.
  static ThreePieces Layout(float width, float sidesSize, float middleSize, bool fence);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("initialSize", &SkinWall::initialSize));
  }

 protected:
  // Sizes the middle, places the ends, widens the collider and, while the game runs, tiles the
  // middle's own material instance (made on the first call and kept).
  void FitThreePieces(float width, float sidesSize, float middleSize, bool fence,
                      engine::GameObject* middle, engine::GameObject* left,
                      engine::GameObject* right, engine::BoxCollider* collider,
                      std::shared_ptr<engine::Material>& material);
};

class SkinWallBrickwall : public SkinWall {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinWallBrickwall";

  // The middle piece's own instance, tiled to the width.
  std::shared_ptr<engine::Material> material;
  engine::Ref<engine::GameObject> wallMiddle;
  engine::Ref<engine::GameObject> wallLeft;
  engine::Ref<engine::GameObject> wallRight;
  engine::Ref<engine::BoxCollider> theCollider;
  // Template widths of one end piece and of the middle.
  float initialSidesSize = 0.35f;
  float initialMiddleSize = 2;

  void SetSize(float size) override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        SkinWall::Fields(),
        std::make_tuple(engine::Field("wallMiddle", &SkinWallBrickwall::wallMiddle),
                        engine::Field("wallLeft", &SkinWallBrickwall::wallLeft),
                        engine::Field("wallRight", &SkinWallBrickwall::wallRight),
                        engine::Field("theCollider", &SkinWallBrickwall::theCollider),
                        engine::Field("initialSidesSize", &SkinWallBrickwall::initialSidesSize),
                        engine::Field("initialMiddleSize", &SkinWallBrickwall::initialMiddleSize)));
  }
};

// A fence: two end posts and a middle of rails between them.
class SkinWallMetalFence : public SkinWall {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinWallMetalFence";

  std::shared_ptr<engine::Material> material;
  engine::Ref<engine::GameObject> middle;
  engine::Ref<engine::GameObject> left;
  engine::Ref<engine::GameObject> right;
  engine::Ref<engine::BoxCollider> theCollider;
  float initialSidesSize = 0.5f;
  float initialMiddleSize = 2;

  void SetSize(float size) override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        SkinWall::Fields(),
        std::make_tuple(
            engine::Field("middle", &SkinWallMetalFence::middle),
            engine::Field("left", &SkinWallMetalFence::left),
            engine::Field("right", &SkinWallMetalFence::right),
            engine::Field("theCollider", &SkinWallMetalFence::theCollider),
            engine::Field("initialSidesSize", &SkinWallMetalFence::initialSidesSize),
            engine::Field("initialMiddleSize", &SkinWallMetalFence::initialMiddleSize)));
  }
};

class SkinWallWoodFence : public SkinWall {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinWallWoodFence";

  std::shared_ptr<engine::Material> material;
  engine::Ref<engine::GameObject> middle;
  engine::Ref<engine::GameObject> left;
  engine::Ref<engine::GameObject> right;
  engine::Ref<engine::BoxCollider> theCollider;
  float initialSidesSize = 0.5f;
  float initialMiddleSize = 2;

  void SetSize(float size) override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        SkinWall::Fields(),
        std::make_tuple(engine::Field("middle", &SkinWallWoodFence::middle),
                        engine::Field("left", &SkinWallWoodFence::left),
                        engine::Field("right", &SkinWallWoodFence::right),
                        engine::Field("theCollider", &SkinWallWoodFence::theCollider),
                        engine::Field("initialSidesSize", &SkinWallWoodFence::initialSidesSize),
                        engine::Field("initialMiddleSize", &SkinWallWoodFence::initialMiddleSize)));
  }
};

// One block stretched to the width, its texture repeating instead of stretching.
class SkinWallRoadblock : public SkinWall {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinWallRoadblock";

  std::shared_ptr<engine::Material> material;
  engine::Ref<engine::GameObject> block;
  engine::Ref<engine::BoxCollider> theCollider;

  void SetSize(float size) override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        SkinWall::Fields(),
        std::make_tuple(engine::Field("block", &SkinWallRoadblock::block),
                        engine::Field("theCollider", &SkinWallRoadblock::theCollider)));
  }
};

}  // namespace game
