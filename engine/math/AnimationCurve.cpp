#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float Wrap(CurveWrapMode mode, float offset, float length) {
  switch (mode) {
    case CurveWrapMode::Loop:
      return Mathf::Repeat(offset, length);
    case CurveWrapMode::PingPong:
      return Mathf::PingPong(offset, length);
    case CurveWrapMode::Clamp:
      break;
  }
  return Mathf::Clamp(offset, 0.0f, length);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) {
  std::stable_sort(this->keys.begin(), this->keys.end(), EarlierThan);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}});
  float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve({Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}});
  return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}, Keyframe{t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return EaseInOut(t0, value, t1, value);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto at = std::lower_bound(keys.begin(), keys.end(), key, EarlierThan);
  if (at != keys.end() && at->time == key.time) return -1;
  auto index = at - keys.begin();
  keys.insert(at, key);
  return static_cast<int>(index);
}

float AnimationCurve::WrapTime(float time) const {
  float first = keys.front().time;
  float length = keys.back().time - first;
  if (time < first) return first + Wrap(preWrapMode, time - first, length);
  if (time > keys.back().time) return first + Wrap(postWrapMode, time - first, length);
  return time;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  if (keys.size() == 1 || keys.back().time == keys.front().time) return keys.front().value;
  time = WrapTime(time);
  // The segment [left, right] with left.time <= time < right.time; the last key ends the last one.
  auto right = std::upper_bound(keys.begin(), keys.end(), Keyframe{time, 0, 0, 0}, EarlierThan);
  if (right == keys.end()) return keys.back().value;
  if (right == keys.begin()) return keys.front().value;
  const Keyframe& a = *(right - 1);
  const Keyframe& b = *right;
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  float span = b.time - a.time;
  float s = (time - a.time) / span;
  float s2 = s * s;
  float s3 = s2 * s;
  float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  float h10 = s3 - 2.0f * s2 + s;
  float h01 = -2.0f * s3 + 3.0f * s2;
  float h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
