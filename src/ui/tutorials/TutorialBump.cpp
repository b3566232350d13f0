/*
 * Poses a bumper prop from one width and animates its push. The pose is held in size,
 * bumperExtent, bumperAngle and bumperShake; Refresh writes them to the transforms and then
 * updates the legs. Activate tweens from rest to out through SetBumperTransition, while
 * SetActivated jumps to either end. The tween calls back into this object, so disabling and
 * destroying both kill it.
 */
#include "src/ui/tutorials/TutorialBump.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

// Sets y and z to 0 as well, so any other offset on these parts is lost at the next Refresh.
void SetLocalX(engine::Transform* transform, float x) {
  if (transform) transform->SetLocalPosition({x, 0, 0});
}

}  // namespace

// The tween, shake and dirty flag keep their defaults, so a copy neither drives nor kills the
// source's push.
TutorialBump::TutorialBump(const TutorialBump& other)
    : engine::Component(other),
      bumperBase(other.bumperBase),
      bumperL(other.bumperL),
      bumperC(other.bumperC),
      bumperR(other.bumperR),
      leg_R_0(other.leg_R_0),
      leg_R_1(other.leg_R_1),
      leg_L_0(other.leg_L_0),
      leg_L_1(other.leg_L_1),
      leg_R(other.leg_R),
      leg_L(other.leg_L),
      bumper(other.bumper),
      size(other.size),
      bumperFinalExtent(other.bumperFinalExtent),
      bumperFinalAngle(other.bumperFinalAngle),
      bumperInitialExtent(other.bumperInitialExtent),
      bumperInitialAngle(other.bumperInitialAngle),
      bumperExtent(other.bumperExtent),
      bumperAngle(other.bumperAngle) {}

void TutorialBump::OnEnable() { SetActivated(false); }

void TutorialBump::OnDisable() { StopAni(); }

void TutorialBump::LateUpdate() {
  if (!dirty) return;
  Refresh();
  dirty = false;
}

void TutorialBump::SetActivated(bool state) {
  bumperExtent = state ? bumperFinalExtent : bumperInitialExtent;
  bumperAngle = state ? bumperFinalAngle : bumperInitialAngle;
  bumperShake = 0;
  Refresh();
}

void TutorialBump::Activate() {
  StopAni();
  bumperExtent = bumperInitialExtent;
  bumperAngle = bumperInitialAngle;
  bumperShake = 0;
  Refresh();
  ani = engine::Tweens::To([] { return 0.0f; },
                           [this](const float& value) { SetBumperTransition(value); }, 1.0f,
                           PUSH_SECONDS)
            .From(0.0f)
            .SetEase(engine::EaseType::OutBounce)
            .SetLink(GetGameObject());
}

void TutorialBump::StopAni() {
  ani.Kill();
  ani = engine::Tween();
}

// The swing shrinks as value grows, and from 0.75 on a second factor fades it out: with r = 1,
// value 0.5 gives 1 * 3 = 3 degrees and 0.9 gives 0.4 * 1.4 = 0.56. r = 0.5 gives none.
float TutorialBump::ShakeAt(float value, float r) {
  if (!(value > 0.05f && value < 0.95f)) return 0;
  const float b = std::clamp(value, 0.0f, 1.0f);
  return (1 - std::clamp(4 * value - 3, 0.0f, 1.0f)) * (5 - 4 * b) * (2 * r - 1);
}

void TutorialBump::SetBumperTransition(float value) {
  const float b = std::clamp(value, 0.0f, 1.0f);
  bumperExtent = bumperInitialExtent + (bumperFinalExtent - bumperInitialExtent) * b;
  bumperAngle = bumperInitialAngle + (bumperFinalAngle - bumperInitialAngle) * b;
  const bool shaking = value > 0.05f && value < 0.95f;
  bumperShake = shaking ? ShakeAt(value, engine::Random::Value()) : 0;
  Refresh();
}

void TutorialBump::Refresh() {
  size = std::clamp(size, MIN_SIZE, MAX_SIZE);
  if (bumperBase) bumperBase->SetLocalScale({0.625f * size, 1, 1});
  if (bumperC) bumperC->SetLocalScale({size - 0.5f, 1, 1});
  SetLocalX(bumperL.Get(), -size / 2 + 0.25f);
  SetLocalX(bumperR.Get(), size / 2 - 0.25f);
  if (bumper) {
    bumper->SetLocalPosition({0, 0, bumperExtent});
    bumper->SetLocalEulerAngles({0, bumperAngle, bumperShake});
  }
  // The legs stand a quarter of the width in from the ends, but at least 0.4 and at most 1: size 4
  // puts them at 1 either side, size 10 at 4.
  const float inset = std::clamp(0.25f * size, 0.4f, 1.0f);
  SetLocalX(leg_R_0.Get(), size / 2 - inset);
  SetLocalX(leg_R_1.Get(), size / 2 - inset);
  SetLocalX(leg_L_0.Get(), -size / 2 + inset);
  SetLocalX(leg_L_1.Get(), -size / 2 + inset);
  // The legs measure between their anchors' world positions, so the anchors must be placed first.
  if (leg_R) leg_R->Refresh();
  if (leg_L) leg_L->Refresh();
  currentSize = size;
}

}  // namespace game
