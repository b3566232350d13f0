#include "engine/tween/ValueTweenCore.h"

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Quat.h"

namespace engine::detail {
namespace {

// Interpolation written so that t = 0 and t = 1 give the ends exactly.
template <class T>
T Interpolate(const T& a, const T& b, float t) {
  return a * (1.0f - t) + b * t;
}

template <>
Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float t) {
  if (t == 0.0f) return a;
  if (t == 1.0f) return b;
  return Quat::SlerpUnclamped(a, b, t);
}

// The end of a relative tween: value added to the start; a rotation turns the start further.
template <class T>
T Offset(const T& start, const T& value) {
  return start + value;
}

template <>
Quaternion Offset(const Quaternion& start, const Quaternion& value) {
  return Quat::Normalize(value * start);
}

// What an incremental loop adds on top of the first loop: loops times the change of one loop.
template <class T>
T Increment(const T& start, const T& end, int loops, const T& value) {
  return value + (end - start) * static_cast<float>(loops);
}

template <>
Quaternion Increment(const Quaternion& start, const Quaternion& end, int loops,
                     const Quaternion& value) {
  Quaternion step = end * Quat::Inverse(start);
  if (step.w < 0) step = -step;  // the short way, as the slerp goes
  float degrees = 0;
  Vector3 axis(1, 0, 0);
  Quat::ToAngleAxis(step, degrees, axis);
  return Quat::Normalize(Quat::AngleAxis(degrees * static_cast<float>(loops), axis) * value);
}

}  // namespace

template <class T>
ValueTweenCore<T>::ValueTweenCore(std::function<T()> getterFunction,
                                  std::function<void(const T&)> setterFunction,
                                  const T& endValueArgument)
    : getter(std::move(getterFunction)),
      setter(std::move(setterFunction)),
      endValue(endValueArgument),
      fromValue(endValueArgument),
      start(endValueArgument),
      end(endValueArgument) {}

template <class T>
void ValueTweenCore<T>::SetFrom(const T& value) {
  fromValue = value;
  hasFrom = true;
  if (TargetAlive() && setter) setter(value);
}

template <class T>
void ValueTweenCore<T>::Capture() {
  start = hasFrom || !getter ? fromValue : getter();
  end = relative ? Offset(start, endValue) : endValue;
}

template <class T>
void ValueTweenCore<T>::Render(const LoopCursor&, const LoopCursor& to, bool) {
  T value = Interpolate(start, end, EasedFraction(to));
  if (loopType == LoopType::Incremental && to.loop > 0)
    value = Increment(start, end, to.loop, value);
  setter(value);
}

template <class T>
void ValueTweenCore<T>::Release() {
  getter = nullptr;
  setter = nullptr;
  TweenCore::Release();
}

template class ValueTweenCore<float>;
template class ValueTweenCore<Vector2>;
template class ValueTweenCore<Vector3>;
template class ValueTweenCore<Vector4>;
template class ValueTweenCore<Color>;
template class ValueTweenCore<Quaternion>;

}  // namespace engine::detail
