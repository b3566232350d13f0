/*
 * Declares static helpers that reset a transform, map points in and out of its unscaled space, and
 * set single components of its position, rotation or scale. They change the transform passed in
 * directly, except for the two point conversions, which only read it.
 */
#pragma once

#include "engine/core/Transform.h"

namespace game {

// One-component edits of a transform's pose, keeping the other components.
class TransformExtensions {
 public:
  // Acts on the pose relative to the parent, not on the world pose.
  static void Reset_(engine::Transform& transform);
  // World position and rotation only: scale anywhere up the hierarchy is ignored.
  static engine::Vector3 TransformPointUnscaled_(const engine::Transform& transform,
                                                 const engine::Vector3& position);
  // Undoes the conversion above: passing one's result to the other gives the starting point back,
  // up to rounding.
  static engine::Vector3 InverseTransformPointUnscaled_(const engine::Transform& transform,
                                                        const engine::Vector3& position);

  static void SetPositionX_(engine::Transform& transform, float value);
  static void SetPositionY_(engine::Transform& transform, float value);
  static void SetPositionZ_(engine::Transform& transform, float value);
  static void SetLocalPositionX_(engine::Transform& transform, float value);
  static void SetLocalPositionY_(engine::Transform& transform, float value);
  static void SetLocalPositionZ_(engine::Transform& transform, float value);
  // World angles in degrees; the local variants below are relative to the parent.
  static void SetEulerAnglesX_(engine::Transform& transform, float degrees);
  static void SetEulerAnglesY_(engine::Transform& transform, float degrees);
  static void SetEulerAnglesZ_(engine::Transform& transform, float degrees);
  static void SetLocalEulerAnglesX_(engine::Transform& transform, float degrees);
  static void SetLocalEulerAnglesY_(engine::Transform& transform, float degrees);
  static void SetLocalEulerAnglesZ_(engine::Transform& transform, float degrees);
  static void SetLocalScaleX_(engine::Transform& transform, float value);
  static void SetLocalScaleY_(engine::Transform& transform, float value);
  static void SetLocalScaleZ_(engine::Transform& transform, float value);
};

}  // namespace game
