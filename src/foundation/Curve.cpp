/*
 * Computes easing values and their slopes in closed form, and maps curve types to and from the
 * text shown in menus. GetValue and GetDerivative are paired switches: each case of the second is
 * the derivative by t of the same case in the first, so a changed formula has to change in both.
 * The names sit in three constant tables, one indexed by the enum's number and two in menu order.
 * A menu index becomes a type by way of its text, and a type finds its menu index the same way, so
 * the tables must spell a name identically.
 */
#include "src/foundation/Curve.h"

#include <cmath>

#include "engine/base/Log.h"

namespace game {

namespace {

constexpr float HALF_PI = 1.5707964f;
constexpr float PI = 3.1415927f;
constexpr float DEG2RAD = 0.017453292f;

// Float in, float out, evaluated in double: the correctly rounded single-precision result.
float Sin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
float Cos(float x) { return static_cast<float>(std::cos(static_cast<double>(x))); }

// A separator's index is in range but matches no display name, so it gives Null without a log:
// index 4 of allNamesOrdered is a blank, while index 6 is "In - Quad" and gives EaseInQuad. Only
// an index outside the list is logged.
template <size_t N>
CurveType TypeAt(const std::array<std::string_view, N>& names, int index) {
  if (index < 0 || index >= static_cast<int>(N)) {
    engine::Log::Error("[Curve] menu index out of range: " + std::to_string(index));
    return CurveType::Null;
  }
  return Curve::GetCurveType(names[index]);
}

}  // namespace

// Indexed by the numeric value of CurveType: entry 7, "In - Quad", belongs to EaseInQuad = 7. The
// order must follow the enum, or types and names no longer match in either direction.
const std::array<std::string_view, Curve::DISPLAY_NAME_COUNT> Curve::displayNames = {
    "Zero",           "Linear",        "Cos",           "Sin",
    "In - Sine",      "Out - Sine",    "In Out - Sine", "In - Quad",
    "Out - Quad",     "In Out - Quad", "In - Cubic",    "Out - Cubic",
    "In Out - Cubic", "In - Quart",    "Out - Quart",   "In Out - Quart",
    "In - Quint",     "Out - Quint",   "In Out - Quint"};

// Groups: the plain curves, then the In, In Out and Out families behind a separator each.
// clang-format off
const std::array<std::string_view, 22> Curve::allNamesOrdered = {
    "Zero", "Linear", "Cos", "Sin",
    " ", "In - Sine", "In - Quad", "In - Cubic", "In - Quart", "In - Quint",
    "  ", "In Out - Sine", "In Out - Quad", "In Out - Cubic", "In Out - Quart", "In Out - Quint",
    "   ", "Out - Sine", "Out - Quad", "Out - Cubic", "Out - Quart", "Out - Quint"};

// Leaves out Zero, Cos and Sin, so those types have no index in this list.
const std::array<std::string_view, 19> Curve::linearNamesOrdered = {
    "Linear",
    " ", "In - Sine", "In - Quad", "In - Cubic", "In - Quart", "In - Quint",
    "  ", "In Out - Sine", "In Out - Quad", "In Out - Cubic", "In Out - Quart", "In Out - Quint",
    "   ", "Out - Sine", "Out - Quad", "Out - Cubic", "Out - Quart", "Out - Quint"};
// clang-format on

float Curve::GetValue(float t, CurveType curveType, float parameter) {
  // Turns Cosine over for a negative angle: at t = 1 a parameter of 90 gives 1 and -90 gives -1.
  // Sine gives 1 for both, because this sign cancels the one that comes out of the sine.
  const float s = parameter >= 0.0f ? 1.0f : -1.0f;
  switch (curveType) {
    case CurveType::Linear:
      return t;
    case CurveType::Cosine:
      return s * (1.0f - Cos(t * parameter * DEG2RAD));
    case CurveType::Sine:
      return s * Sin(t * parameter * DEG2RAD);
    case CurveType::EaseInSine:
      return 1.0f + Sin((t - 1.0f) * HALF_PI);
    case CurveType::EaseOutSine:
      return Sin(t * HALF_PI);
    // The half wave from -90 to 90 degrees, scaled and lifted from -1..1 to 0..1.
    case CurveType::EaseInOutSine:
      return 0.5f + 0.5f * Sin((t - 0.5f) * PI);
    case CurveType::EaseInQuad:
      return t * t;
    case CurveType::EaseOutQuad:
      return (2.0f - t) * t;
    case CurveType::EaseInOutQuad:
      // The halves meet without a jump: at t = 0.5 the second gives (4 - 1) * 0.5 - 1 = 0.5, as 2
      // * t * t does.
      return t < 0.5f ? 2.0f * t * t : (4.0f - 2.0f * t) * t - 1.0f;
    case CurveType::EaseInCubic:
      return t * t * t;
    case CurveType::EaseOutCubic: {
      const float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    case CurveType::EaseInOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      // With w twice t - 1 the result equals 4 * (t - 1)^3 + 1; at t = 0.75, w is -0.5 and the
      // value -0.25 * 0.25 + 1 = 0.9375.
      const float w = 2.0f * t - 2.0f;
      return (t - 1.0f) * w * w + 1.0f;
    }
    case CurveType::EaseInQuart:
      return t * t * t * t;
    case CurveType::EaseOutQuart: {
      const float u = t - 1.0f;
      return 1.0f - u * u * u * u;
    }
    case CurveType::EaseInOutQuart: {
      if (t < 0.5f) return 8.0f * t * t * t * t;
      const float u = t - 1.0f;
      return 1.0f - 8.0f * u * u * u * u;
    }
    case CurveType::EaseInQuint:
      return t * t * t * t * t;
    case CurveType::EaseOutQuint: {
      const float u = t - 1.0f;
      return u * u * u * u * u + 1.0f;
    }
    case CurveType::EaseInOutQuint: {
      if (t < 0.5f) return 16.0f * t * t * t * t * t;
      const float u = t - 1.0f;
      return 16.0f * u * u * u * u * u + 1.0f;
    }
    // Zero, Null and unknown numbers end here, so a bad stored value yields a flat curve.
    default:
      return 0.0f;
  }
}

float Curve::GetDerivative(float t, CurveType curveType, float parameter) {
  const float s = parameter >= 0.0f ? 1.0f : -1.0f;
  // Within 0..1 this is the distance to the nearer end. The in-out slopes mirror around 0.5, so
  // one formula in d serves both halves: EaseInOutQuad has slope 1 at t = 0.25 and at t = 0.75.
  const float d = t < 0.5f ? t : 1.0f - t;
  switch (curveType) {
    case CurveType::Linear:
      return 1.0f;
    case CurveType::Cosine:
      return s * (parameter * DEG2RAD) * Sin(t * parameter * DEG2RAD);
    case CurveType::Sine:
      return s * (parameter * DEG2RAD) * Cos(t * parameter * DEG2RAD);
    case CurveType::EaseInSine:
      return HALF_PI * Cos((t - 1.0f) * HALF_PI);
    case CurveType::EaseOutSine:
      return HALF_PI * Cos(t * HALF_PI);
    case CurveType::EaseInOutSine:
      return HALF_PI * Cos((t - 0.5f) * PI);
    case CurveType::EaseInQuad:
      return 2.0f * t;
    case CurveType::EaseOutQuad:
      return 2.0f - 2.0f * t;
    case CurveType::EaseInOutQuad:
      return 4.0f * d;
    case CurveType::EaseInCubic:
      return 3.0f * t * t;
    case CurveType::EaseOutCubic:
      // This is 3 * (t - 1)^2 multiplied out; at t = 0.5 it gives 0.75.
      return (3.0f * t - 6.0f) * t + 3.0f;
    case CurveType::EaseInOutCubic:
      return 12.0f * d * d;
    case CurveType::EaseInQuart:
      return 4.0f * t * t * t;
    case CurveType::EaseOutQuart: {
      const float u = t - 1.0f;
      // The cube of u is negative before t = 1, and the minus makes the slope positive: -4 *
      // -0.125 = 0.5 at t = 0.5.
      return -4.0f * u * u * u;
    }
    case CurveType::EaseInOutQuart:
      return 32.0f * d * d * d;
    case CurveType::EaseInQuint:
      return 5.0f * t * t * t * t;
    case CurveType::EaseOutQuint: {
      const float u = t - 1.0f;
      return 5.0f * u * u * u * u;
    }
    case CurveType::EaseInOutQuint:
      return 80.0f * d * d * d * d;
    default:
      return 0.0f;
  }
}

std::string Curve::GetDisplayName(CurveType curveType) {
  const int value = static_cast<int>(curveType);
  if (value < 0 || value >= DISPLAY_NAME_COUNT) {
    engine::Log::Error("[Curve] no display name for curve type " + std::to_string(value));
    return {};
  }
  return std::string(displayNames[value]);
}

CurveType Curve::GetCurveType(std::string_view displayName) {
  for (int i = 0; i < DISPLAY_NAME_COUNT; ++i) {
    if (displayNames[i] == displayName) return static_cast<CurveType>(i);
  }
  return CurveType::Null;
}

// Searches the menu list for the type's display text: EaseInQuad is 7 in the enum, 6 in the full
// list and 3 in the linear one. The range check comes first because the value indexes
// displayNames; -1 also stands for a type the list leaves out.
template <size_t N>
int Curve::IndexOf(const std::array<std::string_view, N>& names, CurveType curveType) {
  const int value = static_cast<int>(curveType);
  if (value < 0 || value >= DISPLAY_NAME_COUNT) return -1;
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == displayNames[value]) return static_cast<int>(i);
  }
  return -1;
}

const std::array<std::string_view, 22>& Curve::GetAllCurvesDisplayNames() {
  return allNamesOrdered;
}

CurveType Curve::GetTypeForAllCurvesIndex(int index) { return TypeAt(allNamesOrdered, index); }

int Curve::GetAllCurvesIndexOf(CurveType curveType) { return IndexOf(allNamesOrdered, curveType); }

const std::array<std::string_view, 19>& Curve::GetLinearCurvesDisplayNames() {
  return linearNamesOrdered;
}

CurveType Curve::GetTypeForLinearCurvesIndex(int index) {
  return TypeAt(linearNamesOrdered, index);
}

int Curve::GetLinearCurvesIndexOf(CurveType curveType) {
  return IndexOf(linearNamesOrdered, curveType);
}

}  // namespace game
