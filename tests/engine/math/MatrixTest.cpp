/*
 * Exercises building a matrix from position, rotation and scale, applying it to points and
 * vectors, inverting it and splitting it back into its parts. Expected points are worked out by
 * hand, and round trips compare whole matrices element by element. Rotations are compared through
 * Quat::Equal, because q and -q describe the same turn.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix.h"
#include "engine/math/Quat.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

// The first index is the column and the second the row, so translation sits in [3][0..2]. A
// tolerance of 0 demands exact equality.
void ExpectMatrixNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-4f) {
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      EXPECT_NEAR(actual[column][row], expected[column][row], tolerance)
          << "[" << column << "][" << row << "]";
    }
  }
}

TEST(Matrix, TrsScalesThenRotatesThenMoves) {
  Matrix4x4 m = Matrix::TRS({1, 2, 3}, Quat::Euler(0, 90, 0), {2, 3, 4});
  // (0, 0, 1) scales to (0, 0, 4), the yaw of 90 turns it to (4, 0, 0), and the move gives (5, 2,
  // 3). Any other order of the three steps lands elsewhere.
  ExpectNear(Matrix::MultiplyPoint3x4(m, {0, 0, 1}), {5, 2, 3});
  ExpectNear(Matrix::MultiplyPoint3x4(m, {1, 1, 0}), {1, 5, 1});
  ExpectNear(Matrix::MultiplyPoint(m, {0, 0, 1}), {5, 2, 3});
  // A vector is a direction, so it is scaled and rotated but not moved.
  ExpectNear(Matrix::MultiplyVector(m, {0, 0, 1}), {4, 0, 0});
  ExpectNear(Matrix::MultiplyPoint3x4(Matrix::Inverse(m), {5, 2, 3}), {0, 0, 1});
  ExpectMatrixNear(Matrix::Inverse(m) * m, Matrix4x4(1.0f));
}

TEST(Matrix, MultiplyPointDividesByW) {
  Matrix4x4 projective(1.0f);
  projective[2][3] = 1.0f;  // w = z
  // Clearing the usual 1 makes w exactly z. For (2, 4, 2) w is 2 and the result is (1, 2, 1); with
  // the 1 left in, w would be 3.
  projective[3][3] = 0.0f;
  ExpectNear(Matrix::MultiplyPoint(projective, {2, 4, 2}), {1, 2, 1});
  // The affine form ignores the bottom row.
  ExpectNear(Matrix::MultiplyPoint3x4(projective, {2, 4, 2}), {2, 4, 2});
}

TEST(Matrix, SingularInverseIsZero) {
  // The zero y scale flattens space onto a plane, so the determinant is 0 and no inverse exists.
  // Callers get a matrix of zeros instead of infinities or NaN.
  Matrix4x4 flat = Matrix::TRS({1, 1, 1}, Quat::Euler(10, 20, 30), {1, 0, 1});
  ExpectMatrixNear(Matrix::Inverse(flat), Matrix4x4(0.0f), 0.0f);
}

TEST(Matrix, DecomposesTrs) {
  struct Case {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
  };
  // The rows with one zero scale can still be solved, since the two remaining axes fix the third,
  // which is perpendicular to both. A mirror on x is recovered as given because x is the axis that
  // takes the negative sign.
  const Case cases[] = {{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                        {{1, -2, 3}, {10, 20, 30}, {2, 3, 4}},
                        {{5, 5, 5}, {-80, 170, 45}, {0.5f, 0.5f, 0.5f}},
                        {{0, 1, 0}, {0, 45, 0}, {-2, 1, 1}},
                        {{0, 1, 0}, {30, 60, 90}, {1, 0, 2}},
                        {{7, 0, 0}, {30, 60, 90}, {0, 1, 1}},
                        {{-1, 0, 4}, {90, 0, 0}, {3, 1, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale.x << "," << c.scale.y << "," << c.scale.z);
    Quaternion rotation = Quat::Euler(c.euler);
    Matrix4x4 m = Matrix::TRS(c.position, rotation, c.scale);
    // Position is compared exactly: it is stored in the matrix as given, with no arithmetic that
    // could round it.
    EXPECT_EQ(Matrix::GetPosition(m), c.position);
    ExpectNear(Matrix::GetLossyScale(m), c.scale);
    EXPECT_TRUE(Quat::Equal(Matrix::GetRotation(m), rotation));
  }
  // A mirror on another axis comes back as a negative x scale with a different rotation; the
  // parts still rebuild the same matrix.
  Matrix4x4 mirrored = Matrix::TRS({1, 2, 3}, Quat::Euler(10, 20, 30), {1, -2, 3});
  // The matrix reveals that there is a mirror, but not on which axis: (1, -2, 3) and (-1, 2, 3)
  // both multiply to -6. Hence the scale check differs from the input while the rebuilt matrix
  // must match it.
  ExpectNear(Matrix::GetLossyScale(mirrored), {-1, 2, 3});
  ExpectMatrixNear(Matrix::TRS(Matrix::GetPosition(mirrored), Matrix::GetRotation(mirrored),
                               Matrix::GetLossyScale(mirrored)),
                   mirrored);
  // Nothing left to find a rotation in.
  Matrix4x4 point = Matrix::TRS({1, 2, 3}, Quat::Euler(10, 20, 30), {0, 0, 1});
  EXPECT_TRUE(Quat::Equal(Matrix::GetRotation(point), Quat::IDENTITY));
}

}  // namespace
}  // namespace engine
