#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/json/Field.h"

namespace game {

// One leg of the tutorial bump: a piston and its coils stretched between two anchor points.
class TutorialBumpLeg : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "TutorialBumpLeg";
  // The piston mesh is this long at unit scale.
  static constexpr float PISTON_LENGTH_SCALE = 1.56232f;

  engine::Ref<engine::Transform> leg_0;
  engine::Ref<engine::Transform> leg_1;
  engine::Ref<engine::Transform> piston;
  std::vector<engine::Ref<engine::Transform>> coils;
  float size = 0;
  float pistonAngle = 0;

  TutorialBumpLeg() = default;
  TutorialBumpLeg(const TutorialBumpLeg& other);

  // A leg without both anchors keeps its pose (there is nothing to stretch between).
  void Refresh();

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("leg_0", &TutorialBumpLeg::leg_0),
                           engine::Field("leg_1", &TutorialBumpLeg::leg_1),
                           engine::Field("piston", &TutorialBumpLeg::piston),
                           engine::Field("coils", &TutorialBumpLeg::coils));
  }
};

}  // namespace game
