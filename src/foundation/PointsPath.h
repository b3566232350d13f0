#pragma once

#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"

namespace game {

// A guide line through a level, sampled at a fixed spacing: the camera is handed the level's
// paths, the opponents steer by them and the race puts its opponents at their lowest or furthest
// point. Made once by a level's camera-path parts and not changed afterwards. No query allocates.
//
// The queries need at least two points and a positive spacing; a path without them has no
// closest point and no direction.
class PointsPath {
 public:
  // In path order, `pointsStep` apart along the curve, first and last included.
  std::vector<engine::Vector3> points;
  // One per point: ground was found below it. Shared by a level-space path and its world copies.
  std::shared_ptr<const std::vector<bool>> isOnGround = std::make_shared<const std::vector<bool>>();
  float length = 0;
  float pointsStep = 0;
  // Search radius of the nearest-point query.
  float calculationRadius = 50;

  // The nearest point within the search radius: a coarse pass about half a radius apart finds
  // the stretch inside the radius, a fine pass the nearest point on it (the first of equals).
  // -1 when fewer than two coarse samples lie within the radius.
  int GetClosestPointIndex(const engine::Vector3& position) const;
  // Unit travel direction at the point for a body at position: the segment ahead, bent toward
  // the following or the preceding one by how far the body has moved toward that neighbour. The
  // first two points and the last but one use the plain segment ahead, the last the segment
  // behind. Zero outside the path.
  engine::Vector3 GetDirection(int pointIndex, const engine::Vector3& position) const;
  // At pointIndex + indexOffset, held to the ends of the path.
  engine::Vector3 GetDirection(int pointIndex, const engine::Vector3& position,
                               int indexOffset) const;
  // Infinite outside the path.
  float GetSqrDistance(int pointIndex, const engine::Vector3& position) const;
  // The first of equals; -1 for a path without points.
  int GetLowestPointIndex() const;
  int GetFurthestOnZPointIndex() const;

  // The coarse pass's stride: half the radius in points, halves to even, at least 1.
  int CoarseStep() const;
  // Enough points and a positive spacing for the queries.
  bool IsSearchable() const;
};

}  // namespace game
