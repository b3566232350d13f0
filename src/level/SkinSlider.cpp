/*
 * Scales sliders uniformly and turns a sawblade by elapsed time, so its speed does not depend on
 * the frame rate: 360 over 0.02 s is 7.2 degrees.
 */
#include "src/level/SkinSlider.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "src/level/SkinPose.h"

namespace game {

void SkinSlider::SetSize(float size) {
  engine::Transform* transform = GetTransform();
  ResetSkinPose(transform);
  transform->SetLocalScale(engine::Vector3(size, size, size));
}

void SkinSliderSawblade::Update() {
  if (!blade) return;
  blade->GetTransform()->Rotate(engine::Vector3(1, 0, 0), speed * engine::Time::DeltaTime());
}

}  // namespace game
