/*
 * Scalar maths for interpolation, angles, rounding and powers of two, with no state kept between
 * calls. The angle functions reduce to their linear counterparts by way of DeltaAngle, which
 * itself rests on Repeat. The integer conversions first round in float and then pass through
 * SaturateToInt, so the cast sees only values that fit.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <class F>
F RoundHalfEven(F value) {
  if (!std::isfinite(value)) return value;
  F floor = std::floor(value);
  // Exact: value and its floor are close enough that the difference is representable.
  F fraction = value - floor;
  F result = floor;
  // An exact half goes up only from an odd floor: 2.5 stays at 2, 3.5 becomes 4, and -2.5 has
  // floor -3 and becomes -2.
  if (fraction > F(0.5) || (fraction == F(0.5) && std::fmod(floor, F(2)) != F(0))) {
    result = floor + F(1);
  }
  return result == F(0) ? std::copysign(F(0), value) : result;
}

int SaturateToInt(float value) {
  // NaN fails both range checks below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // 2^31 is exact in float; anything at or above it does not fit.
  if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (value < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace

float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Mathf::InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// NaN fails both comparisons and is returned unchanged.
float Mathf::Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

int Mathf::Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // The result is not wrapped: from 350 towards 10 with maxDelta 15, delta is 20 and the answer is
  // 365.
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Cheap approximation of exp(-x), accurate enough over the frame steps we see.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTarget = target;
  // Limiting the distance the spring sees is what caps the speed: maxSpeed 10 with smoothTime 0.5
  // lets it act on at most 5 units.
  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // The shifted target above serves only the spring, so passing the goal is judged against the
  // original one. Arriving also clears the velocity, which would otherwise carry into the next
  // call.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    currentVelocity = 0.0f;
  }
  return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
  // Moves the target within half a turn of current, so 350 towards 10 aims at 370 and the result
  // can leave 0 to 360.
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // From 10 to 350 Repeat gives 340, which becomes -20; exactly 180 stays positive.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::Repeat(float t, float length) {
  float wrapped = Clamp(t - std::floor(t / length) * length, 0.0f, length);
  // Rounding can land exactly on length for tiny negative t.
  return wrapped == length ? 0.0f : wrapped;
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // With length 3, t = 4 lies 1 past the turning point and gives 2.
  return length - std::fabs(t - length);
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Mathf::Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

bool Mathf::Approximately(float a, float b) {
  // Against zero the relative part can never be met, so only a few of the smallest denormals count
  // as equal to it.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), EPSILON * 8.0f);
}

float Mathf::RoundToEven(float value) { return RoundHalfEven(value); }

double Mathf::RoundToEven(double value) { return RoundHalfEven(value); }

int Mathf::RoundToInt(float value) { return SaturateToInt(RoundToEven(value)); }

int Mathf::FloorToInt(float value) { return SaturateToInt(std::floor(value)); }

int Mathf::CeilToInt(float value) { return SaturateToInt(std::ceil(value)); }

// Clearing the lowest set bit leaves zero only for a single bit: 8 & 7 is 0, but 12 & 11 is 8.
bool Mathf::IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

int Mathf::NextPowerOfTwo(int value) {
  if (value <= 1) return 1;
  if (value > (1 << 30)) return 0;
  // Subtracting 1 keeps exact powers unchanged. The shifts then fill the bits below the highest
  // one: 20 becomes 19, then 31, and the final + 1 gives 32.
  unsigned v = static_cast<unsigned>(value) - 1u;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
  if (value <= 1) return 1;
  // Stops here because NextPowerOfTwo returns 0 above this value.
  if (value >= (1 << 30)) return 1 << 30;
  int next = NextPowerOfTwo(value);
  int previous = next >> 1;
  // 11 is 3 from 8 and 5 from 16, so it gives 8; 12 is a tie and gives 16.
  return value - previous < next - value ? previous : next;
}

}  // namespace engine
