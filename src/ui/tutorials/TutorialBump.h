#pragma once

#include <limits>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/json/Field.h"
#include "engine/tween/Tween.h"
#include "src/ui/tutorials/TutorialBumpLeg.h"

namespace game {

// A spring-loaded bumper prop laid out from one width: a base, a bar of a centre piece and two
// end caps, and two legs. Pushing it out bounces the bar with a shake that calms towards the end.
class TutorialBump : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "TutorialBump";
  static constexpr float MIN_SIZE = 1.6f;
  static constexpr float MAX_SIZE = 10;
  static constexpr float PUSH_SECONDS = 0.5f;

  engine::Ref<engine::Transform> bumperBase;
  engine::Ref<engine::Transform> bumperL;
  engine::Ref<engine::Transform> bumperC;
  engine::Ref<engine::Transform> bumperR;
  engine::Ref<engine::Transform> leg_R_0;
  engine::Ref<engine::Transform> leg_R_1;
  engine::Ref<engine::Transform> leg_L_0;
  engine::Ref<engine::Transform> leg_L_1;
  engine::Ref<TutorialBumpLeg> leg_R;
  engine::Ref<TutorialBumpLeg> leg_L;
  engine::Ref<engine::Transform> bumper;
  float size = 1;
  float bumperFinalExtent = 1;
  float bumperFinalAngle = 0;
  float bumperInitialExtent = 0.5f;
  float bumperInitialAngle = 0;
  float bumperExtent = 0.5f;
  float bumperAngle = 0;
  float bumperShake = 0;
  float currentSize = std::numeric_limits<float>::max();
  bool dirty = false;
  engine::Tween ani;

  TutorialBump() = default;
  TutorialBump(const TutorialBump& other);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override { StopAni(); }

  void SetActivated(bool state);
  void SetDirty() { dirty = true; }
  void Activate();
  void StopAni();
  // The push at value (0 rest, 1 out), with a random shake inside 0.05 .. 0.95.
  void SetBumperTransition(float value);
  // The shake at value for a random draw r in 0..1, in degrees.
  static float ShakeAt(float value, float r);
  void Refresh();

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("bumperBase", &TutorialBump::bumperBase),
        engine::Field("bumperL", &TutorialBump::bumperL),
        engine::Field("bumperC", &TutorialBump::bumperC),
        engine::Field("bumperR", &TutorialBump::bumperR),
        engine::Field("leg_R_0", &TutorialBump::leg_R_0),
        engine::Field("leg_R_1", &TutorialBump::leg_R_1),
        engine::Field("leg_L_0", &TutorialBump::leg_L_0),
        engine::Field("leg_L_1", &TutorialBump::leg_L_1),
        engine::Field("leg_R", &TutorialBump::leg_R), engine::Field("leg_L", &TutorialBump::leg_L),
        engine::Field("bumper", &TutorialBump::bumper), engine::Field("size", &TutorialBump::size),
        engine::Field("bumperFinalExtent", &TutorialBump::bumperFinalExtent),
        engine::Field("bumperFinalAngle", &TutorialBump::bumperFinalAngle),
        engine::Field("bumperInitialExtent", &TutorialBump::bumperInitialExtent),
        engine::Field("bumperInitialAngle", &TutorialBump::bumperInitialAngle));
  }
};

}  // namespace game
