#include "engine/tween/ShakeTweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/math/Vec3.h"

namespace engine::detail {

ShakeTweenCore::ShakeTweenCore(Transform& target, ShakeChannel shakeChannel, float seconds,
                               const Vector3& strength, int vibrato, float randomness,
                               bool snapToWhole, bool fadeOut)
    : transform(target), channel(shakeChannel), snapping(snapToWhole) {
  duration = std::max(0.0f, seconds);
  const int segments = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * duration)));
  points.reserve(static_cast<size_t>(segments) + 1);
  points.emplace_back(0, 0, 0);
  Vector3 direction = Random::OnUnitSphere();
  for (int i = 1; i < segments; ++i) {
    if (i > 1) {
      // Swing back through the centre, off the straight line by up to randomness degrees.
      Vector3 axis = Vec3::Normalize(Vec3::Cross(direction, Random::OnUnitSphere()));
      if (axis == Vec3::ZERO) axis = Vec3::Normalize(Vec3::Cross(direction, Vec3::UP));
      direction = Quat::AngleAxis(Random::Range(-randomness, randomness), axis) * -direction;
    }
    const float fade =
        fadeOut ? static_cast<float>(segments - i) / static_cast<float>(segments) : 1;
    points.push_back(direction * strength * fade);
  }
  points.emplace_back(0, 0, 0);
}

void ShakeTweenCore::Capture() {
  switch (channel) {
    case ShakeChannel::Position:
      startVector = transform.GetLocalPosition();
      break;
    case ShakeChannel::Rotation:
      startRotation = transform.GetLocalRotation();
      break;
    case ShakeChannel::Scale:
      startVector = transform.GetLocalScale();
      break;
  }
}

void ShakeTweenCore::Render(const LoopCursor&, const LoopCursor& to, bool) {
  const float eased = std::clamp(EasedFraction(to), 0.0f, 1.0f);
  if (eased >= 1.0f) {
    Apply(Vec3::ZERO);
    return;
  }
  const float along = eased * static_cast<float>(points.size() - 1);
  const auto index = std::min(static_cast<size_t>(along), points.size() - 2);
  const float t = along - static_cast<float>(index);
  const Vector3 offset = points[index] * (1.0f - t) + points[index + 1] * t;
  Apply(snapping ? glm::round(offset) : offset);
}

void ShakeTweenCore::Apply(const Vector3& offset) {
  switch (channel) {
    case ShakeChannel::Position:
      transform.SetLocalPosition(startVector + offset);
      break;
    case ShakeChannel::Rotation:
      // A rotation product is not exact even by the identity; the rest pose is restored as read.
      transform.SetLocalRotation(offset == Vec3::ZERO ? startRotation
                                                      : startRotation * Quat::Euler(offset));
      break;
    case ShakeChannel::Scale:
      transform.SetLocalScale(startVector + offset);
      break;
  }
}

}  // namespace engine::detail
