/*
 * Searches a sampled line and derives travel directions from it. Results are indices into
 * `points`, with -1 for no point. GetSqrDistance and the plain GetDirection accept that -1 and
 * answer with infinity and a zero vector, while the offset overload clamps its index onto the path
 * instead.
 */
#include "src/foundation/PointsPath.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/math/Vec3.h"

namespace game {

using engine::Vec3;
using engine::Vector3;

bool PointsPath::IsSearchable() const { return points.size() >= 2 && pointsStep > 0; }

// Divides by pointsStep, so IsSearchable has to hold first. Radius 50 and spacing 4 give 25 / 4 =
// 6.25, a stride of 6 points.
int PointsPath::CoarseStep() const {
  // Rounding to 0 (a spacing of a whole radius or more) would never leave the coarse loop.
  return std::max(engine::Mathf::RoundToInt(calculationRadius * 0.5f / pointsStep), 1);
}

int PointsPath::GetClosestPointIndex(const Vector3& position) const {
  if (!IsSearchable()) return -1;
  const int64_t n = static_cast<int64_t>(points.size());
  const float radiusSqr = calculationRadius * calculationRadius;
  const int64_t stride = CoarseStep();
  // The bounds start crossed: no hit leaves lo above hi and a single hit makes them equal, and
  // both cases end in -1 below.
  int64_t lo = n - 1;
  int64_t hi = 0;
  auto probe = [&](int64_t i) {
    if (Vec3::SqrMagnitude(points[static_cast<size_t>(i)] - position) < radiusSqr) {
      lo = std::min(lo, i);
      hi = std::max(hi, i);
    }
  };
  for (int64_t i = 0; i < n; i += stride) probe(i);
  // The coarse steps may skip the last point.
  probe(n - 1);
  if (lo >= hi) return -1;
  // The upper coarse sample itself stays out of the fine pass.
  int64_t best = -1;
  float bestSqr = std::numeric_limits<float>::infinity();
  // With hits at 12, 18 and 24 this tests 12 to 23, including points outside the radius if the
  // path leaves it in between.
  for (int64_t i = lo; i < hi; ++i) {
    const float sqr = Vec3::SqrMagnitude(points[static_cast<size_t>(i)] - position);
    if (sqr < bestSqr || best < 0) {
      best = i;
      bestSqr = sqr;
    }
  }
  return static_cast<int>(best);
}

Vector3 PointsPath::GetDirection(int pointIndex, const Vector3& position) const {
  const int n = static_cast<int>(points.size());
  if (n < 2 || pointIndex < 0 || pointIndex >= n) return Vec3::ZERO;
  const auto& p = points;
  const size_t i = static_cast<size_t>(pointIndex);
  Vector3 v;
  // The bend reads up to p[i + 2], so the index has to stay below n - 2.
  if (pointIndex >= 2 && pointIndex < n - 2) {
    const float dC = Vec3::Distance(position, p[i]);
    const float dN = Vec3::Distance(position, p[i + 1]);
    const float dP = Vec3::Distance(position, p[i - 1]);
    // Equal distances in the divisor bend nothing (a division by zero otherwise).
    float w = 0;
    Vector3 bend;
    // The weight grows from 0 at the point to 1 halfway to the neighbour. On a straight line with
    // spacing 1, a body 0.25 ahead has dC 0.25, dN 0.75 and dP 1.25, so w = 1 - 0.5 / 1 = 0.5.
    if (dN < dP) {
      if (dP != dC) w = 1 - (dN - dC) / (dP - dC);
      bend = p[i + 2] - p[i + 1];
    } else {
      if (dN != dC) w = 1 - (dP - dC) / (dN - dC);
      bend = p[i] - p[i - 1];
    }
    v = (p[i + 1] - p[i]) + w * bend;
  } else if (pointIndex < n - 1) {
    v = p[i + 1] - p[i];
  } else {
    v = p[i] - p[i - 1];
  }
  return Vec3::Normalize(v);
}

Vector3 PointsPath::GetDirection(int pointIndex, const Vector3& position, int indexOffset) const {
  if (points.empty()) return Vec3::ZERO;
  const int64_t last = static_cast<int64_t>(points.size()) - 1;
  // Added in 64 bits so that a large offset cannot overflow before the clamp. With 10 points, 8 +
  // 5 is held to 9.
  const int64_t index =
      std::clamp<int64_t>(static_cast<int64_t>(pointIndex) + indexOffset, 0, last);
  return GetDirection(static_cast<int>(index), position);
}

float PointsPath::GetSqrDistance(int pointIndex, const Vector3& position) const {
  if (pointIndex < 0 || static_cast<size_t>(pointIndex) >= points.size()) {
    return std::numeric_limits<float>::infinity();
  }
  return Vec3::SqrMagnitude(points[static_cast<size_t>(pointIndex)] - position);
}

int PointsPath::GetLowestPointIndex() const {
  int best = -1;
  for (size_t i = 0; i < points.size(); ++i) {
    // The `best < 0` test comes first, so index -1 is never read.
    if (best < 0 || points[i].y < points[static_cast<size_t>(best)].y) best = static_cast<int>(i);
  }
  return best;
}

int PointsPath::GetFurthestOnZPointIndex() const {
  int best = -1;
  for (size_t i = 0; i < points.size(); ++i) {
    if (best < 0 || points[i].z > points[static_cast<size_t>(best)].z) best = static_cast<int>(i);
  }
  return best;
}

}  // namespace game
