#pragma once

#include <gtest/gtest.h>

#include "engine/math/MathTypes.h"

namespace engine {

// Component-wise EXPECT_NEAR with the failing line reported by the caller's SCOPED_TRACE.
inline void ExpectNear(const Vector2& actual, const Vector2& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace engine
