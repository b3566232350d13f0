#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/tween/TweenCore.h"

namespace engine {
class Transform;
}

namespace engine::detail {

enum class ShakeChannel { Position, Rotation, Scale };

// Shakes a transform's local position, rotation (Euler offsets in degrees) or scale around the
// value it has when the shake starts, and ends exactly on that value. The path is drawn from the
// global Random when the shake is created: vibrato points per second, each turning back from the
// previous direction by up to randomness degrees, shrinking towards the end with fadeOut.
// Snapping rounds the offsets to whole units (degrees for rotations).
class ShakeTweenCore final : public TweenCore {
 public:
  ShakeTweenCore(Transform& transform, ShakeChannel channel, float duration,
                 const Vector3& strength, int vibrato, float randomness, bool snapToWhole,
                 bool fadeOut);

 private:
  void Capture() override;
  void Render(const LoopCursor& from, const LoopCursor& to, bool fire) override;
  void Apply(const Vector3& offset);

  Transform& transform;  // the target: only touched while it is alive
  ShakeChannel channel;
  bool snapping;                // offsets rounded to whole units
  std::vector<Vector3> points;  // offsets; the first and the last are zero
  Vector3 startVector{0, 0, 0};
  Quaternion startRotation{1, 0, 0, 0};
};

}  // namespace engine::detail
