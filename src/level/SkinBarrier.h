#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/physics/CapsuleCollider.h"

namespace game {

// The barrier obstacle's look: a body that reaches along +z from the pivot, one unit long in
// the template.
class SkinBarrier : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinBarrier";

  engine::Ref<engine::GameObject> barrier;

  virtual void SetSize(float scale, float lenght);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("barrier", &SkinBarrier::barrier));
  }
};

// A barrier made of a row of spikes on a hub: the first spike is the template of the others, and
// as many follow it as fill the length. One capsule covers the row.
class SkinBarrierSpike : public SkinBarrier {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinBarrierSpike";

  engine::Ref<engine::CapsuleCollider> theCollider;
  engine::Ref<engine::GameObject> hub;
  engine::Ref<engine::GameObject> spike0;
  // The copies after spike0, in order along the row.
  std::vector<engine::Ref<engine::GameObject>> spikes;
  float spike0Pos = 0.75f;
  float spikeLength = 0.5f;

  void SetSize(float scale, float lenght) override;
  // How many spikes follow the first in a row of the given scale and length (halves go to the
  // even neighbour).
  static int ExtraSpikes(float scale, float lenght, float spike0Pos, float spikeLength);

  static constexpr auto Fields() {
    return std::tuple_cat(
        SkinBarrier::Fields(),
        std::make_tuple(engine::Field("theCollider", &SkinBarrierSpike::theCollider),
                        engine::Field("hub", &SkinBarrierSpike::hub),
                        engine::Field("spike0", &SkinBarrierSpike::spike0),
                        engine::Field("spikes", &SkinBarrierSpike::spikes),
                        engine::Field("spike0Pos", &SkinBarrierSpike::spike0Pos),
                        engine::Field("spikeLength", &SkinBarrierSpike::spikeLength)));
  }
};

}  // namespace game
