/*
 * Turns a parametric curve into frames with a position, a rotation and a width. For t from 0 to 1
 * each axis follows its own scaled wave, and twist and width have waves too. GetNodes checks the
 * curve through IsValid, which also refreshes the cached length, turns that length into a segment
 * count and lets Split walk the curve and collect frames from GetNode. Split and GetNode rely on
 * the cached length, so they must not run before that check.
 */
#include "src/authoring/Backbone.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "src/authoring/LevelEditorConfig.h"
#include "src/authoring/Wave.h"

namespace game {

namespace {

// CalculateLength and Split walk with the same step, so the running total in Split adds up the
// same chords as the length it is compared with.
constexpr float STEP = LevelEditorConfig::tPrecision;
constexpr int VERTICAL_RETRIES = 10;

bool IsZero(float value) { return engine::Mathf::Approximately(value, 0.0f); }

// ceil(length / maxSegmentLength) as the frame splitter expects it: an infinite quotient is the
// most negative count and out-of-range quotients saturate, which both make every parameter step
// a boundary. Converting those floats directly would be undefined.
int SegmentCount(float quotient) {
  // NaN must not reach this point, as it would pass both range checks and be cast; GetNodes turns
  // it away.
  if (std::isinf(quotient)) return INT_MIN;
  const float rounded = std::ceil(quotient);
  if (rounded >= 2147483648.0f) return INT_MAX;
  if (rounded < -2147483648.0f) return INT_MIN;
  // Rounding up keeps segments within the limit: length 10.5 with a maximum of 2.5 gives 4.2,
  // hence 5 segments of 2.1.
  return static_cast<int>(rounded);
}

}  // namespace

int Backbone::CountAxes(WaveType waveType) const {
  return (_xWave == waveType ? 1 : 0) + (_yWave == waveType ? 1 : 0) + (_zWave == waveType ? 1 : 0);
}

bool Backbone::arcValid() const {
  return CountAxes(WaveType::ArcCos) == 1 && CountAxes(WaveType::ArcSin) == 1;
}

// Not the opposite of arcValid: without arc axes both are false. With three axes, equal counts
// mean either no arc or one complete pair.
bool Backbone::arcNotValid() const {
  return CountAxes(WaveType::ArcCos) != CountAxes(WaveType::ArcSin);
}

bool Backbone::circleValid() const {
  return CountAxes(WaveType::CircleCos) == 1 && CountAxes(WaveType::CircleSin) == 1;
}

bool Backbone::circleNotValid() const {
  return CountAxes(WaveType::CircleCos) != CountAxes(WaveType::CircleSin);
}

// The wave pairing is checked first, so a wrongly paired curve is never measured and its length
// stays dirty.
bool Backbone::IsValid() {
  if (circleNotValid() || arcNotValid()) return false;
  if (lengthDirty) CalculateLength();
  return !IsZero(length);
}

void Backbone::CalculateLength() {
  lengthDirty = false;
  length = 0.0f;
  engine::Vector3 previous = GetPosition(0.0f);
  // The probe lies inside the curve because a closed curve is back at its start at t = 1 and would
  // seem to have no length.
  if (IsZero(engine::Vec3::Distance(GetPosition(0.33f), previous))) {
    engine::Log::Info("Backbone->CalculateLength: length = 0");
    return;
  }
  for (float t = STEP; t < 1.0f; t += STEP) {
    const engine::Vector3 position = GetPosition(t);
    length += engine::Vec3::Distance(position, previous);
    previous = position;
  }
  // The loop stops short of 1, so the last chord is added to the exact end.
  length += engine::Vec3::Distance(GetPosition(1.0f), previous);
}

std::vector<BackboneNode> Backbone::GetNodes(float maxSegmentLength,
                                             float additionalStartNodeDistance,
                                             float additionalEndNodeDistance) {
  if (!IsValid()) return {};
  const float quotient = length / maxSegmentLength;
  if (std::isnan(quotient)) {
    engine::Log::Error("Backbone: the maximum segment length " +
                       engine::Text::ToString(maxSegmentLength) + " is not a number; no frames");
    return {};
  }
  return Split(SegmentCount(quotient), additionalStartNodeDistance, additionalEndNodeDistance);
}

std::vector<BackboneNode> Backbone::Split(int segmentCount, float additionalStartNodeDistance,
                                          float additionalEndNodeDistance) const {
  float start = additionalStartNodeDistance;
  float end = additionalEndNodeDistance;
  const float extra = std::max(start, end);
  // Keeps the extra frames from crossing: with length 10, start 6 and end 3, 10 is less than 12,
  // so both become 5 and meet in the middle.
  if (extra > 0.0f && length < 2.0f * extra) {
    if (start > 0.0f) start = length / 2.0f;
    if (end > 0.0f) end = length / 2.0f;
  }

  std::vector<BackboneNode> nodes;
  // Each GetNode call reads and updates this rotation, so frames must be made in order along the
  // curve.
  engine::Quaternion previousUntwisted = engine::Quat::IDENTITY;
  nodes.push_back(GetNode(0.0f, 0.0f, previousUntwisted));

  // No segments means no boundary is ever reached.
  const float segmentLength = segmentCount == 0 ? std::numeric_limits<float>::infinity()
                                                : length / static_cast<float>(segmentCount);
  float sinceBoundary = 0.0f;
  float total = 0.0f;
  engine::Vector3 previous = GetPosition(0.0f);
  for (float t = STEP; t < 1.0f; t += STEP) {
    const engine::Vector3 position = GetPosition(t);
    const float chord = engine::Vec3::Distance(position, previous);
    previous = position;

    const bool boundary = sinceBoundary + chord >= segmentLength;
    // The overshoot is carried over so that step rounding does not add up: with segments of 2, 1.9
    // plus a chord of 0.3 is a boundary and leaves 0.2.
    sinceBoundary = boundary ? sinceBoundary + chord - segmentLength : sinceBoundary + chord;
    // Measured from the last boundary, so a start frame only appears when it is shorter than
    // one segment.
    const bool startDue = start > 0.0f && start <= sinceBoundary;
    // A negative value marks the frame as done, so it appears once.
    if (startDue) start = -1.0f;
    total += chord;
    const bool endDue = end > 0.0f && length - total <= end;
    if (endDue) end = -1.0f;

    // Several reasons falling on the same step still give one frame.
    if (boundary || startDue || endDue) nodes.push_back(GetNode(t, total, previousUntwisted));
  }
  nodes.push_back(GetNode(1.0f, length, previousUntwisted));
  return nodes;
}

engine::Vector3 Backbone::GetPosition(float t) const {
  return {Wave::GetValue(t, _xWave, _xStart, _xFinish, _arcDegrees) * _xScale,
          Wave::GetValue(t, _yWave, _yStart, _yFinish, _arcDegrees) * _yScale,
          Wave::GetValue(t, _zWave, _zStart, _zFinish, _arcDegrees) * _zScale};
}

// Uses the same waves and scales as GetPosition; a change to one must be made in the other, or
// frames stop pointing along the curve.
engine::Vector3 Backbone::GetForward(float t) const {
  const engine::Vector3 slope(
      Wave::GetDerivative(t, _xWave, _xStart, _xFinish, _arcDegrees) * _xScale,
      Wave::GetDerivative(t, _yWave, _yStart, _yFinish, _arcDegrees) * _yScale,
      Wave::GetDerivative(t, _zWave, _zStart, _zFinish, _arcDegrees) * _zScale);
  const float magnitude = engine::Vec3::Magnitude(slope);
  if (magnitude > 0.00001f) return slope / magnitude;
  engine::Log::Info("Backbone: No forward found for t=" + engine::Text::ToString(t) +
                    ". Will return Vector3.forward");
  return engine::Vec3::FORWARD;
}

engine::Vector3 Backbone::GetNearestNonVerticalForward(float t) const {
  // Past ten steps the search goes backward and otherwise forward, so ten retries never take t
  // below 0.
  const float direction = t > 10.0f * STEP ? -1.0f : 1.0f;
  engine::Vector3 forward = GetForward(t);
  for (int k = 1; k <= VERTICAL_RETRIES; ++k) {
    if (!engine::Vec3::Equal(forward, engine::Vec3::UP) &&
        !engine::Vec3::Equal(forward, engine::Vec3::DOWN)) {
      break;
    }
    forward = GetForward(t + direction * static_cast<float>(k) * STEP);
  }
  return forward;
}

// Divides by the length, which must not be zero; IsValid ensures that for GetNodes.
BackboneNode Backbone::GetNode(float t, float distanceTo0,
                               engine::Quaternion& previousUntwistedRotation) const {
  const engine::Vector3 position = GetPosition(t);
  const engine::Vector3 forward = GetForward(t);
  // Twist and width run on arc length so they stay even where the parameter speeds up.
  const float s = distanceTo0 / length;
  const float twist =
      _twistInitial +
      Wave::GetValue(s, _twistWave, _twistStart, _twistFinish, _arcDegrees) * _twistScale;
  const float width =
      _widthInitial +
      Wave::GetValue(s, _widthWave, _widthStart, _widthFinish, _arcDegrees) * _widthScale;

  engine::Quaternion rotation;
  if (_upLock) {
    // An up vector parallel to the forward direction leaves the roll undefined, so a vertical spot
    // borrows its up from a neighbouring point.
    const engine::Vector3 up =
        CalculateRotation(GetNearestNonVerticalForward(t), 0.0f) * engine::Vec3::UP;
    rotation = CalculateRotation(forward, twist, up);
    previousUntwistedRotation = CalculateRotation(forward, 0.0f);
  } else {
    // Parallel transport: each frame's up follows the previous frame's untwisted up.
    const engine::Vector3 up = previousUntwistedRotation * engine::Vec3::UP;
    rotation = CalculateRotation(forward, twist, up);
    // Stored without the twist, or it would pile up: a constant 30 degrees would turn into 30, 60,
    // 90 on successive frames.
    previousUntwistedRotation = CalculateRotation(forward, 0.0f, up);
  }
  return BackboneNode(t, distanceTo0, length - distanceTo0, position, rotation, width);
}

engine::Quaternion Backbone::CalculateRotation(const engine::Vector3& forward, float twist) {
  return CalculateRotation(forward, twist, engine::Vec3::UP);
}

engine::Quaternion Backbone::CalculateRotation(const engine::Vector3& forward, float twist,
                                               const engine::Vector3& up) {
  // A quaternion holds half the angle, with w first here: a twist of 90 gives w and z of about
  // 0.707. Multiplied on the right, the roll turns about the frame's own forward axis.
  const float half = twist * engine::Mathf::DEG2RAD * 0.5f;
  const engine::Quaternion roll(static_cast<float>(std::cos(static_cast<double>(half))), 0.0f, 0.0f,
                                static_cast<float>(std::sin(static_cast<double>(half))));
  return engine::Quat::LookRotation(forward, up) * roll;
}

}  // namespace game
