#include "engine/math/BezierCurve.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec3.h"

namespace engine {

void BezierCurve::AddPoint(const BezierPoint& point) {
  points.push_back(point);
  dirty = true;
}

void BezierCurve::SetClosed(bool value) {
  closed = value;
  dirty = true;
}

void BezierCurve::SetResolution(int samplesPerSegment) {
  resolution = std::max(1, samplesPerSegment);
  dirty = true;
}

float BezierCurve::Length() const {
  Refresh();
  return cachedLength;
}

Vector3 BezierCurve::GetPointAt(float t) const {
  Refresh();
  return PointAt(t, resolution, cachedSegmentLengths, cachedLength);
}

Vector3 BezierCurve::GetPointAt(float t, int steps) const {
  steps = std::max(1, steps);
  std::vector<float> lengths(SegmentCount());
  float total = 0.0f;
  for (size_t i = 0; i < lengths.size(); ++i) {
    lengths[i] = SegmentLength(i, steps);
    total += lengths[i];
  }
  return PointAt(t, steps, lengths, total);
}

Vector3 BezierCurve::GetPoint(const Vector3& p0, const Vector3& c0, const Vector3& c1,
                              const Vector3& p1, float s) {
  // Repeated interpolation rather than the expanded polynomial: coincident points stay exactly
  // where they are and the result never leaves the control hull.
  Vector3 a = Vec3::LerpUnclamped(p0, c0, s);
  Vector3 b = Vec3::LerpUnclamped(c0, c1, s);
  Vector3 c = Vec3::LerpUnclamped(c1, p1, s);
  Vector3 ab = Vec3::LerpUnclamped(a, b, s);
  Vector3 bc = Vec3::LerpUnclamped(b, c, s);
  return Vec3::LerpUnclamped(ab, bc, s);
}

size_t BezierCurve::SegmentCount() const {
  if (points.size() < 2) return 0;
  return closed ? points.size() : points.size() - 1;
}

Vector3 BezierCurve::SegmentPoint(size_t segment, float s) const {
  const BezierPoint& from = points[segment];
  const BezierPoint& to = points[(segment + 1) % points.size()];
  return GetPoint(from.position, from.position + from.handle2, to.position + to.handle1,
                  to.position, s);
}

float BezierCurve::SegmentLength(size_t segment, int steps) const {
  float length = 0.0f;
  Vector3 previous = SegmentPoint(segment, 0.0f);
  for (int k = 1; k <= steps; ++k) {
    Vector3 next = SegmentPoint(segment, static_cast<float>(k) / static_cast<float>(steps));
    length += Vec3::Distance(previous, next);
    previous = next;
  }
  return length;
}

Vector3 BezierCurve::PointAt(float t, int steps, const std::vector<float>& segmentLengths,
                             float total) const {
  if (points.empty()) {
    if (!warnedEmpty) {
      Log::Warning("[BezierCurve] curve has no points; positions read as zero");
      warnedEmpty = true;
    }
    return Vec3::ZERO;
  }
  if (points.size() == 1 || !(total > 0.0f)) return points.front().position;
  float remaining = Mathf::Clamp01(t) * total;
  size_t last = segmentLengths.size() - 1;
  for (size_t segment = 0; segment <= last; ++segment) {
    // The last segment also takes whatever rounding left over.
    if (remaining > segmentLengths[segment] && segment < last) {
      remaining -= segmentLengths[segment];
      continue;
    }
    // Walk the same samples the length was summed from and interpolate along the chord.
    Vector3 previous = SegmentPoint(segment, 0.0f);
    for (int k = 1; k <= steps; ++k) {
      Vector3 next = SegmentPoint(segment, static_cast<float>(k) / static_cast<float>(steps));
      float chord = Vec3::Distance(previous, next);
      if (remaining <= chord || k == steps) {
        float f = chord > 0.0f ? Mathf::Clamp01(remaining / chord) : 0.0f;
        return Vec3::LerpUnclamped(previous, next, f);
      }
      remaining -= chord;
      previous = next;
    }
  }
  return points.back().position;  // not reached: the last segment always answers
}

void BezierCurve::Refresh() const {
  if (!dirty) return;
  cachedSegmentLengths.resize(SegmentCount());
  cachedLength = 0.0f;
  for (size_t i = 0; i < cachedSegmentLengths.size(); ++i) {
    cachedSegmentLengths[i] = SegmentLength(i, resolution);
    cachedLength += cachedSegmentLengths[i];
  }
  dirty = false;
}

}  // namespace engine
