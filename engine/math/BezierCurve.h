#pragma once

#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

// One point of a BezierCurve. The handles are offsets from position: handle1 shapes the segment
// arriving at the point, handle2 the segment leaving it.
struct BezierPoint {
  Vector3 position{0.0f};
  Vector3 handle1{0.0f};
  Vector3 handle2{0.0f};

  bool operator==(const BezierPoint&) const = default;
};

// A path of cubic Bezier segments between consecutive points (and from the last back to the first
// when closed). Lengths come from sampling each segment and summing the chords; they are cached
// until something changes.
class BezierCurve {
 public:
  static constexpr int DEFAULT_RESOLUTION = 30;

  void AddPoint(const BezierPoint& point);
  const std::vector<BezierPoint>& GetPoints() const { return points; }
  // For editing points in place; call SetDirty afterwards.
  std::vector<BezierPoint>& EditPoints() { return points; }

  bool IsClosed() const { return closed; }
  void SetClosed(bool value);
  int GetResolution() const { return resolution; }
  // Samples per segment for Length and GetPointAt(t); at least 1.
  void SetResolution(int samplesPerSegment);
  // The cached length is recomputed on the next read.
  void SetDirty() { dirty = true; }

  float Length() const;
  // The point at fraction t (clamped to [0, 1]) of the sampled length, so equal steps in t are
  // equal distances along the path. No points gives zero (warned once per curve); one point gives
  // that point.
  Vector3 GetPointAt(float t) const;
  // Same, sampling each segment with steps samples instead of the resolution (nothing cached).
  Vector3 GetPointAt(float t, int steps) const;

  // The cubic through p0 and p1 with absolute control points c0 (after p0) and c1 (before p1),
  // at parameter s in [0, 1].
  static Vector3 GetPoint(const Vector3& p0, const Vector3& c0, const Vector3& c1,
                          const Vector3& p1, float s);

 private:
  size_t SegmentCount() const;
  Vector3 SegmentPoint(size_t segment, float s) const;
  float SegmentLength(size_t segment, int steps) const;
  Vector3 PointAt(float t, int steps, const std::vector<float>& segmentLengths, float total) const;
  void Refresh() const;

  std::vector<BezierPoint> points;
  bool closed = false;
  int resolution = DEFAULT_RESOLUTION;
  mutable bool dirty = true;
  mutable std::vector<float> cachedSegmentLengths;
  mutable float cachedLength = 0.0f;
  mutable bool warnedEmpty = false;
};

}  // namespace engine
