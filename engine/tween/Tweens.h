#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Transform;

// The value types a tween can drive.
template <class T>
concept TweenValue =
    std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
    std::same_as<T, Vector4> || std::same_as<T, Color> || std::same_as<T, Quaternion>;

namespace detail {
template <class T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(const T&)> setter,
                     const T& endValue, float duration);
}

// Creating and finding tweens on the running engine (see TweenSystem for the timing rules).
// Creating one without a running engine is a programming error.
class Tweens {
 public:
  // Tweens a value from what getter reads when the tween starts (after its delay) to endValue.
  // The value type is the getter's: float, Vector2, Vector3, Vector4, Color, or Quaternion
  // (slerped the short way). A tween with no setter is refused with an error (empty handle).
  template <class Getter, class Setter,
            class T = std::remove_cvref_t<std::invoke_result_t<Getter&>>>
  requires TweenValue<T> && std::invocable<Setter&, const T&>
  static Tween To(Getter getter, Setter setter, const std::type_identity_t<T>& endValue,
                  float duration) {
    return detail::MakeValueTween<T>(std::move(getter), std::move(setter), endValue, duration);
  }

  static Sequence CreateSequence();
  // Calls callback after delay seconds of game time (real frame time when unscaled).
  static Tween DelayedCall(float delay, std::function<void()> callback, bool unscaled = false);

  // The tweens, outside sequences, whose target or link is target; with complete they jump to
  // their end first. Return how many were killed.
  static int Kill(const Object* target, bool complete = false);
  static int KillAll();
  // Tweens alive outside sequences, paused ones included.
  static int Count();

  // The eased value between from and to at progress t in [0, 1].
  static float EasedValue(float from, float to, float t, EaseType ease);

  // Transform tweens: their target is the transform and they are linked to its object, so they
  // die with it (and Tweens::Kill finds them by either). A null transform gives an error and an
  // empty handle.
  static Tween Move(Transform* transform, const Vector3& endValue, float duration);
  static Tween LocalMove(Transform* transform, const Vector3& endValue, float duration);
  static Tween MoveX(Transform* transform, float endValue, float duration);
  static Tween MoveY(Transform* transform, float endValue, float duration);
  static Tween MoveZ(Transform* transform, float endValue, float duration);
  static Tween LocalMoveX(Transform* transform, float endValue, float duration);
  static Tween LocalMoveY(Transform* transform, float endValue, float duration);
  static Tween LocalMoveZ(Transform* transform, float endValue, float duration);
  // Local scale.
  static Tween Scale(Transform* transform, const Vector3& endValue, float duration);
  static Tween Scale(Transform* transform, float endValue, float duration);
  // To Euler angles in degrees, the shortest way round (a full turn is no turn). From takes a
  // Quaternion.
  static Tween Rotate(Transform* transform, const Vector3& eulerDegrees, float duration);
  static Tween LocalRotate(Transform* transform, const Vector3& eulerDegrees, float duration);

  // Shakes of the local position, rotation (strength in degrees) or scale around the value at the
  // start, ending exactly on it. strength is the largest offset on each axis; vibrato how many
  // swings per second; randomness how far in degrees each swing may turn from straight back;
  // snapping rounds the offsets to whole units; fadeOut shrinks the swings towards the end. The
  // path is drawn from the global engine::Random when the shake is created, so a seeded Random
  // gives the same shake.
  static Tween ShakePosition(Transform* transform, float duration, float strength, int vibrato = 10,
                             float randomness = 90, bool snapping = false, bool fadeOut = true);
  static Tween ShakePosition(Transform* transform, float duration, const Vector3& strength,
                             int vibrato = 10, float randomness = 90, bool snapping = false,
                             bool fadeOut = true);
  static Tween ShakeRotation(Transform* transform, float duration, float strength, int vibrato = 10,
                             float randomness = 90, bool snapping = false, bool fadeOut = true);
  static Tween ShakeRotation(Transform* transform, float duration, const Vector3& strength,
                             int vibrato = 10, float randomness = 90, bool snapping = false,
                             bool fadeOut = true);
  static Tween ShakeScale(Transform* transform, float duration, float strength, int vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fadeOut = true);
  static Tween ShakeScale(Transform* transform, float duration, const Vector3& strength,
                          int vibrato = 10, float randomness = 90, bool snapping = false,
                          bool fadeOut = true);
};

}  // namespace engine
