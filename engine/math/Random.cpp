#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Each word follows from the previous one by a multiplicative step; the +1 keeps a zero seed from
// giving the all-zero state xorshift can never leave.
RandomState StateFromSeed(int seed) {
  constexpr uint32_t MULTIPLIER = 1812433253u;
  RandomState state;
  state.s0 = static_cast<uint32_t>(seed);
  state.s1 = state.s0 * MULTIPLIER + 1u;
  state.s2 = state.s1 * MULTIPLIER + 1u;
  state.s3 = state.s2 * MULTIPLIER + 1u;
  return state;
}

RandomState globalState = StateFromSeed(0);

constexpr float TWO_PI = 2.0f * Mathf::PI;

}  // namespace

void Random::InitState(int seed) { globalState = StateFromSeed(seed); }

RandomState Random::GetState() { return globalState; }

bool Random::SetState(const RandomState& state) {
  if (state == RandomState{}) {
    Log::Error("[Random] refused an all-zero state: it would only ever draw zeros");
    return false;
  }
  globalState = state;
  return true;
}

uint32_t Random::NextUInt() {
  RandomState& s = globalState;
  uint32_t t = s.s0 ^ (s.s0 << 11);
  s.s0 = s.s1;
  s.s1 = s.s2;
  s.s2 = s.s3;
  s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
  return s.s3;
}

int Random::Range(int min, int max) {
  // 64-bit spans: max - min can exceed the int range.
  if (min < max) {
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextUInt() % span));
  }
  if (min > max) {
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(min) - max);
    return static_cast<int>(min - static_cast<int64_t>(NextUInt() % span));
  }
  return min;
}

float Random::Range(float min, float max) {
  float t = Value();
  // This form lands exactly on min at t = 0 and on max at t = 1.
  float value = min * (1.0f - t) + max * t;
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

float Random::Value() {
  // 23 bits over 2^23 - 1, so both 0 and 1 can come out.
  return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

Vector2 Random::InsideUnitCircle() {
  float angle = Value() * TWO_PI;
  float radius = std::sqrt(Value());  // the square root spreads points evenly over the area
  return Vector2(radius * std::cos(angle), radius * std::sin(angle));
}

Vector3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

Vector3 Random::OnUnitSphere() {
  // Height is uniform on a sphere's surface (equal-area slices), the angle around it too.
  float z = Range(-1.0f, 1.0f);
  float angle = Value() * TWO_PI;
  float radius = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return Vector3(radius * std::cos(angle), radius * std::sin(angle), z);
}

Quaternion Random::Rotation() {
  for (;;) {
    float w = Range(-1.0f, 1.0f), x = Range(-1.0f, 1.0f);
    float y = Range(-1.0f, 1.0f), z = Range(-1.0f, 1.0f);
    float sqr = w * w + x * x + y * y + z * z;
    // Inside the ball the directions are uniform; tiny ones normalise badly.
    if (sqr > 1.0f || sqr < 1e-6f) continue;
    float length = std::sqrt(sqr);
    return Quaternion(w / length, x / length, y / length, z / length);
  }
}

Quaternion Random::RotationUniform() {
  float u1 = Value();
  float a = Value() * TWO_PI;
  float b = Value() * TWO_PI;
  float r1 = std::sqrt(1.0f - u1);
  float r2 = std::sqrt(u1);
  return Quaternion(r2 * std::cos(b), r1 * std::sin(a), r1 * std::cos(a), r2 * std::sin(b));
}

}  // namespace engine
