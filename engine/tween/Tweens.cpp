/*
 * Builds tween cores and hands them to the running engine's TweenSystem, keeping no state here. A
 * creator makes a core, gives the system one shared reference and returns a handle on the same
 * core, so settings made through the handle before the next animate phase apply from the first
 * advance. Transform tweens refuse null first, then wrap reads and writes of the transform in
 * lambdas or, for shakes, build a dedicated core. Killing and counting look the system up without
 * creating it.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ShakeTweenCore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueTweenCore.h"

namespace engine {
namespace {

// The first launch on an engine also creates its TweenSystem. The core is taken by value: callers
// pass a copy and keep their own reference for the handle they return.
void Launch(std::shared_ptr<detail::TweenCore> core) {
  Engine::Require().GetOrAddSystem<TweenSystem>().Add(std::move(core));
}

// Null when no engine is running or it has no TweenSystem yet. The callers check for this and
// answer 0, so killing and counting are allowed where creating a tween is not.
TweenSystem* CurrentSystem() {
  Engine* engine = Engine::Current();
  return engine ? engine->FindSystem<TweenSystem>() : nullptr;
}

// Has to run before OnTransform or Shake, which dereference the transform to find its game object.
bool CheckTransform(const Transform* transform, const char* operation) {
  if (transform) return true;
  Log::Error(Text::Format("[Tweens] {0}: no transform given", operation));
  return false;
}

// The lambdas passed in hold a raw Transform pointer. What keeps them from running after its
// destruction is the target and link set here: TweenSystem kills a tween with a dead target or
// link instead of advancing it. Callers name T explicitly because it cannot be deduced from a
// lambda.
template <class T>
Tween OnTransform(Transform* transform, std::function<T()> getter,
                  std::function<void(const T&)> setter, const T& endValue, float duration) {
  return detail::MakeValueTween<T>(std::move(getter), std::move(setter), endValue, duration)
      .SetTarget(transform)
      .SetLink(transform->GetGameObject());
}

// One coordinate of a position, written back without disturbing the others (which other tweens
// may be driving at the same time).
Tween MoveAxis(Transform* transform, int axis, bool local, float endValue, float duration) {
  // Captured by value in both lambdas below, which run long after this function has returned.
  auto read = [transform, local] {
    return local ? transform->GetLocalPosition() : transform->GetPosition();
  };
  return OnTransform<float>(
      transform, [read, axis] { return read()[axis]; },
      [transform, read, axis, local](const float& value) {
        // Read afresh at each write, not remembered from the start. With x going 0 to 10 and y
        // going 0 to 4, both linear and halfway, the first tween writes x = 5 and the second reads
        // that 5 back before writing y = 2. A stored position would undo the other tween's step.
        Vector3 position = read();
        position[axis] = value;
        if (local) {
          transform->SetLocalPosition(position);
        } else {
          transform->SetPosition(position);
        }
      },
      endValue, duration);
}

Tween Shake(Transform* transform, detail::ShakeChannel channel, const char* operation,
            float duration, const Vector3& strength, int vibrato, float randomness, bool snapping,
            bool fadeOut) {
  if (!CheckTransform(transform, operation)) return {};
  auto core = std::make_shared<detail::ShakeTweenCore>(*transform, channel, duration, strength,
                                                       vibrato, randomness, snapping, fadeOut);
  core->SetTarget(transform);
  core->SetLink(transform->GetGameObject());
  Launch(core);
  return Tween(std::move(core));
}

}  // namespace

namespace detail {

// An empty getter is accepted: Capture then starts from the value given to SetFrom or, without
// one, from endValue.
template <class T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(const T&)> setter,
                     const T& endValue, float duration) {
  // ValueTweenCore::Render calls the setter unchecked, and calling an empty std::function throws.
  if (!setter) {
    Log::Error("[Tweens] To: a tween needs a setter");
    return {};
  }
  auto core = std::make_shared<ValueTweenCore<T>>(std::move(getter), std::move(setter), endValue);
  // A negative duration becomes 0, an instant tween. The argument order matters: std::max returns
  // its first argument when the comparison fails, so NaN gives 0 too.
  core->duration = std::max(0.0f, duration);
  Launch(core);
  return Tween(std::move(core));
}

// The header only declares the template, so each type admitted by TweenValue needs an
// instantiation here and one of ValueTweenCore in its own source file. A type added to the concept
// alone would compile but fail to link.
template Tween MakeValueTween<float>(std::function<float()>, std::function<void(const float&)>,
                                     const float&, float);
template Tween MakeValueTween<Vector2>(std::function<Vector2()>,
                                       std::function<void(const Vector2&)>, const Vector2&, float);
template Tween MakeValueTween<Vector3>(std::function<Vector3()>,
                                       std::function<void(const Vector3&)>, const Vector3&, float);
template Tween MakeValueTween<Vector4>(std::function<Vector4()>,
                                       std::function<void(const Vector4&)>, const Vector4&, float);
template Tween MakeValueTween<Color>(std::function<Color()>, std::function<void(const Color&)>,
                                     const Color&, float);
template Tween MakeValueTween<Quaternion>(std::function<Quaternion()>,
                                          std::function<void(const Quaternion&)>, const Quaternion&,
                                          float);

}  // namespace detail

// Launched while still empty. Its first advance comes in a later animate phase, which leaves the
// caller time to fill it.
Sequence Tweens::CreateSequence() {
  auto core = std::make_shared<detail::SequenceCore>();
  Launch(core);
  return Sequence(std::move(core));
}

// The wait is an interval inside a sequence, not the core's delay field, and the callback sits
// after it: with a delay of 2 it is placed at second 2. No target or link is set, so the death of
// an object the callback uses does not cancel the call unless the caller sets one on the handle.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool unscaled) {
  auto core = std::make_shared<detail::SequenceCore>();
  core->AppendInterval(delay);
  core->AppendCallback(std::move(callback));
  core->unscaled = unscaled;
  Launch(core);
  return Tween(std::move(core));
}

// With complete, the remaining callbacks run before this returns.
int Tweens::Kill(const Object* target, bool complete) {
  TweenSystem* system = CurrentSystem();
  return system && target ? system->Kill(target, complete) : 0;
}

// OnKill callbacks run, and tweens they create survive, because the system fixes the number of
// entries to visit beforehand.
int Tweens::KillAll() {
  TweenSystem* system = CurrentSystem();
  return system ? system->KillAll() : 0;
}

int Tweens::Count() {
  TweenSystem* system = CurrentSystem();
  return system ? system->Count() : 0;
}

// Weighting both ends gives exactly from at eased 0 and to at eased 1. An ease that overshoots
// carries through: from 10 to 20 at eased 1.1 gives -1 + 22 = 21.
float Tweens::EasedValue(float from, float to, float t, EaseType ease) {
  const float eased = Ease::Evaluate(ease, t);
  return from * (1.0f - eased) + to * eased;
}

// Writes all three coordinates, so it competes with a MoveX on the same transform: outside
// sequences, the one added later has the last word each frame.
Tween Tweens::Move(Transform* transform, const Vector3& endValue, float duration) {
  if (!CheckTransform(transform, "Move")) return {};
  return OnTransform<Vector3>(
      transform, [transform] { return transform->GetPosition(); },
      [transform](const Vector3& value) { transform->SetPosition(value); }, endValue, duration);
}

Tween Tweens::LocalMove(Transform* transform, const Vector3& endValue, float duration) {
  if (!CheckTransform(transform, "LocalMove")) return {};
  return OnTransform<Vector3>(
      transform, [transform] { return transform->GetLocalPosition(); },
      [transform](const Vector3& value) { transform->SetLocalPosition(value); }, endValue,
      duration);
}

Tween Tweens::MoveX(Transform* transform, float endValue, float duration) {
  if (!CheckTransform(transform, "MoveX")) return {};
  return MoveAxis(transform, 0, false, endValue, duration);
}

Tween Tweens::MoveY(Transform* transform, float endValue, float duration) {
  if (!CheckTransform(transform, "MoveY")) return {};
  return MoveAxis(transform, 1, false, endValue, duration);
}

Tween Tweens::MoveZ(Transform* transform, float endValue, float duration) {
  if (!CheckTransform(transform, "MoveZ")) return {};
  return MoveAxis(transform, 2, false, endValue, duration);
}

Tween Tweens::LocalMoveX(Transform* transform, float endValue, float duration) {
  if (!CheckTransform(transform, "LocalMoveX")) return {};
  return MoveAxis(transform, 0, true, endValue, duration);
}

Tween Tweens::LocalMoveY(Transform* transform, float endValue, float duration) {
  if (!CheckTransform(transform, "LocalMoveY")) return {};
  return MoveAxis(transform, 1, true, endValue, duration);
}

Tween Tweens::LocalMoveZ(Transform* transform, float endValue, float duration) {
  if (!CheckTransform(transform, "LocalMoveZ")) return {};
  return MoveAxis(transform, 2, true, endValue, duration);
}

Tween Tweens::Scale(Transform* transform, const Vector3& endValue, float duration) {
  if (!CheckTransform(transform, "Scale")) return {};
  return OnTransform<Vector3>(
      transform, [transform] { return transform->GetLocalScale(); },
      [transform](const Vector3& value) { transform->SetLocalScale(value); }, endValue, duration);
}

// Each axis runs from its own start: scale (1, 2, 3) to 2 passes (1.5, 2, 2.5) halfway when
// linear.
Tween Tweens::Scale(Transform* transform, float endValue, float duration) {
  return Scale(transform, Vector3(endValue, endValue, endValue), duration);
}

// The angles become one end orientation here, so the number of turns is lost: 270 degrees about an
// axis from no rotation plays as 90 degrees the other way.
Tween Tweens::Rotate(Transform* transform, const Vector3& eulerDegrees, float duration) {
  if (!CheckTransform(transform, "Rotate")) return {};
  return OnTransform<Quaternion>(
      transform, [transform] { return transform->GetRotation(); },
      [transform](const Quaternion& value) { transform->SetRotation(value); },
      Quat::Euler(eulerDegrees), duration);
}

Tween Tweens::LocalRotate(Transform* transform, const Vector3& eulerDegrees, float duration) {
  if (!CheckTransform(transform, "LocalRotate")) return {};
  return OnTransform<Quaternion>(
      transform, [transform] { return transform->GetLocalRotation(); },
      [transform](const Quaternion& value) { transform->SetLocalRotation(value); },
      Quat::Euler(eulerDegrees), duration);
}

Tween Tweens::ShakePosition(Transform* transform, float duration, float strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut) {
  return ShakePosition(transform, duration, Vector3(strength, strength, strength), vibrato,
                       randomness, snapping, fadeOut);
}

Tween Tweens::ShakePosition(Transform* transform, float duration, const Vector3& strength,
                            int vibrato, float randomness, bool snapping, bool fadeOut) {
  return Shake(transform, detail::ShakeChannel::Position, "ShakePosition", duration, strength,
               vibrato, randomness, snapping, fadeOut);
}

Tween Tweens::ShakeRotation(Transform* transform, float duration, float strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut) {
  return ShakeRotation(transform, duration, Vector3(strength, strength, strength), vibrato,
                       randomness, snapping, fadeOut);
}

Tween Tweens::ShakeRotation(Transform* transform, float duration, const Vector3& strength,
                            int vibrato, float randomness, bool snapping, bool fadeOut) {
  return Shake(transform, detail::ShakeChannel::Rotation, "ShakeRotation", duration, strength,
               vibrato, randomness, snapping, fadeOut);
}

Tween Tweens::ShakeScale(Transform* transform, float duration, float strength, int vibrato,
                         float randomness, bool snapping, bool fadeOut) {
  return ShakeScale(transform, duration, Vector3(strength, strength, strength), vibrato, randomness,
                    snapping, fadeOut);
}

// The strength is an offset, not a factor: 0.1 on a scale of 2 stays between 1.9 and 2.1.
Tween Tweens::ShakeScale(Transform* transform, float duration, const Vector3& strength, int vibrato,
                         float randomness, bool snapping, bool fadeOut) {
  return Shake(transform, detail::ShakeChannel::Scale, "ShakeScale", duration, strength, vibrato,
               randomness, snapping, fadeOut);
}

}  // namespace engine
