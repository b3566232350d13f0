#pragma once

#include <string_view>
#include <tuple>

#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/Graphic.h"

namespace game {

// A check mark drawn as two quads, the first stroke growing over the first half of
// `animationPercent` and the second over the second half, each from its start corners to its end
// corners (layout units, local to the graphic). Used as the growing shape of a mask that reveals
// a tick; owners tween the percent from 0 to 1 and the mesh follows on the next frame.
class CheckmarkMask : public engine::Graphic {
 public:
  static constexpr std::string_view TYPE_NAME = "CheckmarkMask";

  float animationPercent = 0;
  engine::Vector2 StartTL{0, 0}, StartTR{0, 0}, StartBR{0, 0}, StartBL{0, 0};
  engine::Vector2 EndTL{0, 0}, EndTR{0, 0}, EndBR{0, 0}, EndBL{0, 0};
  engine::Vector2 StartP1{0, 0}, StartP2{0, 0}, StartP3{0, 0}, StartP4{0, 0};
  engine::Vector2 EndP1{0, 0}, EndP2{0, 0}, EndP3{0, 0}, EndP4{0, 0};

  void Update() override;

  static constexpr auto Fields() {
    using M = CheckmarkMask;
    return std::tuple_cat(
        engine::Graphic::Fields(),
        std::make_tuple(
            engine::Field("animationPercent", &M::animationPercent),
            engine::Field("StartTL", &M::StartTL), engine::Field("StartTR", &M::StartTR),
            engine::Field("StartBR", &M::StartBR), engine::Field("StartBL", &M::StartBL),
            engine::Field("EndTL", &M::EndTL), engine::Field("EndTR", &M::EndTR),
            engine::Field("EndBR", &M::EndBR), engine::Field("EndBL", &M::EndBL),
            engine::Field("StartP1", &M::StartP1), engine::Field("StartP2", &M::StartP2),
            engine::Field("StartP3", &M::StartP3), engine::Field("StartP4", &M::StartP4),
            engine::Field("EndP1", &M::EndP1), engine::Field("EndP2", &M::EndP2),
            engine::Field("EndP3", &M::EndP3), engine::Field("EndP4", &M::EndP4)));
  }

 protected:
  void OnPopulateMesh(engine::VertexHelper& vertices) override;
};

}  // namespace game
