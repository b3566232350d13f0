/*
 * Turns a curve parameter into the offset or slope of one channel, or of a planar arc, and keeps
 * no state between calls. GetValue and GetDerivative choose a formula by wave type: eased types
 * wrap the phase window into one period and read a curve in four mirrored pieces, arc types split
 * the phase into whole periods and a remainder, and circle types turn the window into a swept
 * angle. Value and slope functions come in pairs with the same branches, so a change to one has to
 * be carried into the other.
 */
#include "src/authoring/Wave.h"

#include <cmath>

#include "src/foundation/Curve.h"

namespace game {

namespace {

// Pi / 180. Slopes multiply by it as well, because differentiating a sine of degrees brings it
// out.
constexpr float R = 0.017453292f;

// Float in, float out, evaluated in double: the correctly rounded single-precision result.
float Sin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
float Cos(float x) { return static_cast<float>(std::cos(static_cast<double>(x))); }

float Clamp01(float x) { return x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x); }

// Positive fractional part, taken by truncation so negative phases wrap into [0, 1).
float Frac(float x) {
  // trunc rounds towards zero, so -0.25 leaves -0.25 and becomes 0.75, while 1.25 leaves 0.25.
  const float f = x - std::trunc(x);
  return f < 0.0f ? f + 1.0f : f;
}

float Sgn(float a) { return a >= 0.0f ? 1.0f : -1.0f; }

// A window of 0 to 1 wraps to phase 0 at t = 1, which suits the eased bump because it is 0 at both
// ends of its period.
float EasedPhase(float t, float start, float finish) {
  return Frac(Clamp01(t) * (finish - start) + start);
}

// Whole periods and the position inside the current one, by floor.
void ArcPhase(float t, float start, float finish, float& periods, float& u) {
  // The phase may be negative: -0.25 gives periods = -1 and u = 0.75, so u still counts forwards.
  const float p = (finish - start) * Clamp01(t) + start;
  periods = std::floor(p);
  u = p - periods;
}

// Runs from d + 180 degrees at u = 0.5 back to 180 at u = 1.
float SecondHalfAngle(float u, float d) { return (d + 180.0f - 2.0f * (u - 0.5f) * d) * R; }

// GetArcCosValue01 at u = 1, the gain of one whole period: 2 - 2 cos d, so 1 for d = 60 and 2 for
// d = 90.
float ArcCosPeriod(float d) {
  return Cos((d + 180.0f) * R) - Cos(d * R) + 1.0f - Cos(((d + 180.0f) - d) * R);
}

// The same for GetArcSinValue01: 2 sin d, so 2 for d = 90.
float ArcSinPeriod(float d) {
  return Sin(d * R) - Sin((d + 180.0f) * R) + Sin(((d + 180.0f) - d) * R);
}

float ArcCos(float t, float start, float finish, float d) {
  float n = 0.0f;
  float u = 0.0f;
  ArcPhase(t, start, finish, n, u);
  // Each finished period adds its full gain, which keeps the channel continuous where u drops from
  // 1 to 0.
  return (n * ArcCosPeriod(d) + Wave::GetArcCosValue01(u, d)) / 2.0f;
}

float ArcSin(float t, float start, float finish, float d) {
  float n = 0.0f;
  float u = 0.0f;
  ArcPhase(t, start, finish, n, u);
  return (n * ArcSinPeriod(d) + Wave::GetArcSinValue01(u, d)) / 2.0f;
}

}  // namespace

// Only the eased and arc types clamp t; Linear and the circle types carry on outside [0, 1].
float Wave::GetValue(float t, WaveType waveType, float start, float finish, float degrees) {
  switch (waveType) {
    case WaveType::Zero:
      return 0.0f;
    case WaveType::Linear:
      return t;
    case WaveType::CircleCos: {
      // A half-period window sweeps exactly `degrees`: 0 to 0.5 with 90 gives a = 90, and t = 1
      // yields 0.5. Only the window's width counts, not where it starts.
      const float a = 2.0f * (finish - start) * degrees;
      // Cosine is even, so the sign is what makes a negative angle bend the other way.
      return Sgn(a) * (1.0f - Cos(a * t * R)) / 2.0f;
    }
    case WaveType::CircleSin: {
      const float a = 2.0f * (finish - start) * degrees;
      return Sgn(a) * Sin(a * t * R) / 2.0f;
    }
    case WaveType::ArcCos:
      return GetArcCosValue(t, start, finish, degrees);
    case WaveType::ArcSin:
      return GetArcSinValue(t, start, finish, degrees);
    default:
      // Subtracting the bump at the start phase makes the channel begin at 0 for any window.
      return (GetValue01(EasedPhase(t, start, finish), waveType) -
              GetValue01(Frac(start), waveType)) /
             2.0f;
  }
}

float Wave::GetDerivative(float t, WaveType waveType, float start, float finish, float degrees) {
  switch (waveType) {
    case WaveType::Zero:
      return 0.0f;
    case WaveType::Linear:
      return 1.0f;
    case WaveType::CircleCos: {
      const float a = 2.0f * (finish - start) * degrees;
      return Sgn(a) * (a * R * Sin(a * t * R)) / 2.0f;
    }
    case WaveType::CircleSin: {
      const float a = 2.0f * (finish - start) * degrees;
      return Sgn(a) * (a * R * Cos(a * t * R)) / 2.0f;
    }
    case WaveType::ArcCos:
      return GetArcCosDerivative(t, start, finish, degrees);
    case WaveType::ArcSin:
      return GetArcSinDerivative(t, start, finish, degrees);
    default:
      // Chain rule: the window's width, 4 because GetValue01 reads its curve at 4p, and the same
      // halving as the value.
      return (finish - start) * GetDerivative01(EasedPhase(t, start, finish), waveType) * 4.0f /
             2.0f;
  }
}

// Four mirrored copies of the ease-in curve: up to 2 over the first half period, back down over
// the second.
float Wave::GetValue01(float p, WaveType waveType) {
  const CurveType curve = GetCurve(waveType);
  auto c = [curve](float x) { return Curve::GetValue(x, curve, 0.0f); };
  // The pieces meet at 0.25 and 0.75 only if the curve ends at 1, since c(1) there has to equal 2
  // - c(1).
  if (p <= 0.25f) return c(4.0f * p);
  if (p <= 0.5f) return 2.0f - c(1.0f - 4.0f * (p - 0.25f));
  if (p <= 0.75f) return 2.0f - c(4.0f * (p - 0.5f));
  return c(1.0f - 4.0f * (p - 0.75f));
}

// Leaves out the factor 4 of the inner argument, which GetDerivative adds. In the second piece two
// minus signs cancel, hence the plus.
float Wave::GetDerivative01(float p, WaveType waveType) {
  const CurveType curve = GetCurve(waveType);
  auto c = [curve](float x) { return Curve::GetDerivative(x, curve, 0.0f); };
  if (p <= 0.25f) return c(4.0f * p);
  if (p <= 0.5f) return c(1.0f - 4.0f * (p - 0.25f));
  if (p <= 0.75f) return -c(4.0f * (p - 0.5f));
  return -c(1.0f - 4.0f * (p - 0.75f));
}

float Wave::GetArcCosValue(float t, float start, float finish, float degrees) {
  return ArcCos(t, start, finish, degrees) - ArcCos(0.0f, start, finish, degrees);
}

float Wave::GetArcSinValue(float t, float start, float finish, float degrees) {
  return ArcSin(t, start, finish, degrees) - ArcSin(0.0f, start, finish, degrees);
}

float Wave::GetArcCosDerivative(float t, float start, float finish, float degrees) {
  float n = 0.0f;
  float u = 0.0f;
  ArcPhase(t, start, finish, n, u);
  // Halved like the value, and taken per half period (by 2u, not u).
  if (u <= 0.5f) return R * degrees * Sin(2.0f * u * degrees * R) / 2.0f;
  return -R * degrees * Sin(SecondHalfAngle(u, degrees)) / 2.0f;
}

float Wave::GetArcSinDerivative(float t, float start, float finish, float degrees) {
  float n = 0.0f;
  float u = 0.0f;
  ArcPhase(t, start, finish, n, u);
  if (u <= 0.5f) return R * degrees * Cos(2.0f * u * degrees * R) / 2.0f;
  return -R * degrees * Cos(SecondHalfAngle(u, degrees)) / 2.0f;
}

float Wave::GetArcCosValue01(float u, float degrees) {
  if (u <= 0.5f) return 1.0f - Cos(2.0f * u * degrees * R);
  // The constant terms make both halves agree at u = 0.5, where each gives 1 - cos(degrees).
  return Cos((degrees + 180.0f) * R) - Cos(degrees * R) + 1.0f - Cos(SecondHalfAngle(u, degrees));
}

float Wave::GetArcSinValue01(float u, float degrees) {
  if (u <= 0.5f) return Sin(2.0f * u * degrees * R);
  return Sin(degrees * R) - Sin((degrees + 180.0f) * R) + Sin(SecondHalfAngle(u, degrees));
}

// Unlike GetArcCosDerivative this is not halved, just as GetArcCosValue01 is not.
float Wave::GetArcCosDerivative01(float u, float degrees) {
  if (u <= 0.5f) return R * degrees * Sin(2.0f * u * degrees * R);
  return -R * degrees * Sin(SecondHalfAngle(u, degrees));
}

float Wave::GetArcSinDerivative01(float u, float degrees) {
  if (u <= 0.5f) return R * degrees * Cos(2.0f * u * degrees * R);
  return -R * degrees * Cos(SecondHalfAngle(u, degrees));
}

float Wave::GetPeriodT(float t, float start, float finish) {
  return Frac((finish - start) * Clamp01(t) + start);
}

CurveType Wave::GetCurve(WaveType waveType) {
  const int type = static_cast<int>(waveType);
  if (type >= static_cast<int>(WaveType::Sine) && type <= static_cast<int>(WaveType::Quint)) {
    // Sine (2) maps to 4, Quad (3) to 7 and Quint (6) to 16. This ties the numbering of both enums
    // together: renumbering either one breaks the lookup.
    return static_cast<CurveType>(3 * type - 2);
  }
  return CurveType::Null;
}

// Here degrees is the whole swept angle; passing 2 * (finish - start) * degrees gives what
// GetValue returns for CircleCos.
float Wave::GetCircleCosValue(float t, float degrees) {
  return Sgn(degrees) * (1.0f - Cos(t * degrees * R)) / 2.0f;
}

float Wave::GetCircleSinValue(float t, float degrees) {
  return Sgn(degrees) * Sin(t * degrees * R) / 2.0f;
}

float Wave::GetCircleCosDerivative(float t, float degrees) {
  return Sgn(degrees) * degrees * R * Sin(t * degrees * R) / 2.0f;
}

float Wave::GetCircleSinDerivative(float t, float degrees) {
  return Sgn(degrees) * degrees * R * Cos(t * degrees * R) / 2.0f;
}

// Whole periods are added as n times the displacement at u = 1.
engine::Vector2 Wave::GetArcValue(float t, float start, float finish, float degrees,
                                  bool alternate) {
  float n = 0.0f;
  float u = 0.0f;
  ArcPhase(t, start, finish, n, u);
  return GetArcValue01(u, degrees, alternate) + n * GetArcValue01(1.0f, degrees, alternate);
}

engine::Vector2 Wave::GetArcValue01(float u, float degrees, bool alternate) {
  // Start angle on a unit circle, placed so that half a period spans a level chord: at u = 0.5 the
  // offset is (2 sin(degrees / 2), 0).
  const float a = 90.0f + degrees / 2.0f;
  if (u <= 0.5f || !alternate) {
    const float b = a - 2.0f * u * degrees;
    return {Cos(b * R) - Cos(a * R), Sin(b * R) - Sin(a * R)};
  }
  // The angle restarts at a and y is mirrored. Taking off 3 cos a instead of one continues x from
  // the first chord, so u = 1 lands at (4 sin(degrees / 2), 0).
  const float b = a - 2.0f * (u - 0.5f) * degrees;
  return {Cos(b * R) - 3.0f * Cos(a * R), Sin(a * R) - Sin(b * R)};
}

engine::Vector2 Wave::GetArcDerivative(float t, float start, float finish, float degrees,
                                       bool alternate) {
  float n = 0.0f;
  float u = 0.0f;
  ArcPhase(t, start, finish, n, u);
  engine::Vector2 result = GetArcDerivative01(u, degrees, alternate);
  // The unit tangent assumes a growing phase and a positive angle; each reversal flips it, and two
  // cancel out.
  if (start > finish) result = -result;
  if (degrees < 0.0f) result = -result;
  return result;
}

// A direction of length 1, not a speed. With alternate both halves give the same tangent at u =
// 0.5, so the bend has no kink.
engine::Vector2 Wave::GetArcDerivative01(float u, float degrees, bool alternate) {
  const float a = 90.0f + degrees / 2.0f;
  if (u <= 0.5f || !alternate) {
    const float b = a - 2.0f * u * degrees;
    return {Sin(b * R), -Cos(b * R)};
  }
  const float b = a - 2.0f * (u - 0.5f) * degrees;
  return {Sin(b * R), Cos(b * R)};
}

}  // namespace game
