#pragma once

#include <limits>

namespace engine {

// Scalar helpers with the conventions the game code was written against: angles in degrees,
// clamped interpolation by default and round-half-to-even.
class Mathf {
 public:
  static constexpr float PI = 3.14159265358979f;
  static constexpr float DEG2RAD = 0.017453292f;
  static constexpr float RAD2DEG = 57.29578f;
  // The smallest positive (denormal) float.
  static constexpr float EPSILON = 1.401298e-45f;
  static constexpr float INFINITY_F = std::numeric_limits<float>::infinity();

  static float Lerp(float a, float b, float t);
  static float LerpUnclamped(float a, float b, float t);
  // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
  static float InverseLerp(float a, float b, float value);
  static float Clamp(float value, float min, float max);
  static int Clamp(int value, int min, int max);
  static float Clamp01(float value);

  static float MoveTowards(float current, float target, float maxDelta);
  // Like MoveTowards but takes the short way round the circle; degrees.
  static float MoveTowardsAngle(float current, float target, float maxDelta);

  // Critically damped spring towards target. smoothTime is roughly the time to get there (floored
  // at 0.0001), maxSpeed caps the speed, currentVelocity is carried between calls. Never
  // overshoots the target. A deltaTime <= 0 leaves current and the velocity unchanged.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed, float deltaTime);
  static float SmoothDampAngle(float current, float target, float& currentVelocity,
                               float smoothTime, float maxSpeed, float deltaTime);

  // Shortest signed difference target - current in (-180, 180].
  static float DeltaAngle(float current, float target);
  static float LerpAngle(float a, float b, float t);
  // t wrapped into [0, length).
  static float Repeat(float t, float length);
  // t bounced back and forth within [0, length].
  static float PingPong(float t, float length);
  // Hermite ease between from and to, t clamped.
  static float SmoothStep(float from, float to, float t);

  // 1 for zero and positives, -1 for negatives.
  static float Sign(float value);
  // |b - a| < max(1e-6 * max(|a|, |b|), EPSILON * 8).
  static bool Approximately(float a, float b);

  // Nearest integer value, halves to the even neighbour; keeps the sign of zero. Does not depend
  // on the floating-point rounding mode.
  static float RoundToEven(float value);
  static double RoundToEven(double value);
  // Integer conversions saturate outside the int range; NaN gives 0.
  static int RoundToInt(float value);
  static int FloorToInt(float value);
  static int CeilToInt(float value);

  // Zero and negatives are not powers of two.
  static bool IsPowerOfTwo(int value);
  // Smallest power of two >= value; 1 for value <= 1, 0 above 2^30 (no int answer).
  static int NextPowerOfTwo(int value);
  // Nearest power of two, ties going up; 1 for value <= 1, 2^30 at the top of the range.
  static int ClosestPowerOfTwo(int value);
};

}  // namespace engine
