/*
 * Stretches a leg between its two anchors: Refresh measures their distance and angle, then places,
 * turns and scales the parts to match, so it has to run again after an anchor moves.
 */
#include "src/ui/tutorials/TutorialBumpLeg.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathTypes.h"

namespace game {

TutorialBumpLeg::TutorialBumpLeg(const TutorialBumpLeg& other)
    : engine::Component(other),
      leg_0(other.leg_0),
      leg_1(other.leg_1),
      piston(other.piston),
      coils(other.coils) {}

void TutorialBumpLeg::Refresh() {
  engine::Transform* a = leg_0.Get();
  engine::Transform* b = leg_1.Get();
  if (!a || !b) return;
  const engine::Vector3 at = a->GetPosition();
  size = glm::distance(at, b->GetPosition());

  const engine::Transform* parent = a->GetParent();
  const engine::Vector3 fromParent = at - (parent ? parent->GetPosition() : engine::Vector3(0));
  const engine::Vector3 along = at - b->GetPosition();
  const float lengths = glm::length(fromParent) * glm::length(along);
  pistonAngle = 0;
  if (lengths >= 1e-15f) {
    // Rounding can push the quotient just past 1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(fromParent, along) / lengths, -1.0f, 1.0f);
    pistonAngle = glm::degrees(std::acos(cosine));
  }

  engine::Transform* own = GetTransform();
  own->SetLocalPosition(a->GetLocalPosition());
  const float side = a->GetLocalPosition().x >= 0 ? 1.0f : -1.0f;
  // An angle of 90 means no yaw; 120 yaws by +30 when leg_0's local x is 0 or more, by -30
  // otherwise.
  own->SetLocalEulerAngles({0, side * (pistonAngle - 90), 0});

  if (piston) piston->SetLocalScale({1, 1, PISTON_LENGTH_SCALE * size});
  const float n = static_cast<float>(coils.size());
  for (size_t i = 0; i < coils.size(); ++i) {
    engine::Transform* coil = coils[i].Get();
    if (!coil) continue;
    engine::Vector3 local = coil->GetLocalPosition();
    // Coils sit a third of the way into equal shares: size 3 with three coils gives z = 1/3, 4/3
    // and 7/3. A null coil still takes up its share.
    local.z = size / n / 3 + size / n * static_cast<float>(i);
    coil->SetLocalPosition(local);
  }
}

}  // namespace game
