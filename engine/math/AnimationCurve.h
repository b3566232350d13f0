#pragma once

#include <vector>

namespace engine {

// One key of an AnimationCurve. Tangents are slopes (value per unit time); an infinite tangent on
// either side of a segment makes it hold the left key's value until the right key.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  bool operator==(const Keyframe&) const = default;
};

// What a curve does outside its keys' time range.
enum class CurveWrapMode { Clamp, Loop, PingPong };

// Value over time through keyframes, cubic Hermite between neighbouring keys.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time (stable for equal times).
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Straight line through (t0, v0) and (t1, v1); a single key when t0 == t1.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat tangents at both ends: eases out of v0 and into v1.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  // Inserts in time order and returns the key's index, or -1 (nothing added) when a key already
  // sits at that time.
  int AddKey(const Keyframe& key);
  const std::vector<Keyframe>& GetKeys() const { return keys; }

  CurveWrapMode GetPreWrapMode() const { return preWrapMode; }
  void SetPreWrapMode(CurveWrapMode mode) { preWrapMode = mode; }
  CurveWrapMode GetPostWrapMode() const { return postWrapMode; }
  void SetPostWrapMode(CurveWrapMode mode) { postWrapMode = mode; }

  // 0 without keys, the key's value with one key.
  float Evaluate(float time) const;

 private:
  float WrapTime(float time) const;

  std::vector<Keyframe> keys;
  CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
  CurveWrapMode postWrapMode = CurveWrapMode::Clamp;
};

}  // namespace engine
