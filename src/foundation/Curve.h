#pragma once

#include <array>
#include <string>
#include <string_view>

#include "src/foundation/CurveType.h"

namespace game {

// Easing values and slopes in single precision. The parameter is the angle in degrees reached at
// t = 1 and matters only for Cosine and Sine; t is not clamped, so the formulas extrapolate.
class Curve {
 public:
  static constexpr int DISPLAY_NAME_COUNT = 19;

  static float GetValue(float t, CurveType curveType, float parameter);
  static float GetDerivative(float t, CurveType curveType, float parameter);

  // Empty text and a logged error for Null or any value outside Zero..EaseInOutQuint.
  static std::string GetDisplayName(CurveType curveType);
  // Null when no display name matches exactly (the menu separators included).
  static CurveType GetCurveType(std::string_view displayName);

  // Menu lists for the authoring tools: blank entries of different lengths separate the groups.
  static const std::array<std::string_view, 22>& GetAllCurvesDisplayNames();
  static CurveType GetTypeForAllCurvesIndex(int index);
  static int GetAllCurvesIndexOf(CurveType curveType);
  static const std::array<std::string_view, 19>& GetLinearCurvesDisplayNames();
  static CurveType GetTypeForLinearCurvesIndex(int index);
  static int GetLinearCurvesIndexOf(CurveType curveType);

 private:
  template <size_t N>
  static int IndexOf(const std::array<std::string_view, N>& names, CurveType curveType);

  static const std::array<std::string_view, DISPLAY_NAME_COUNT> displayNames;
  static const std::array<std::string_view, 22> allNamesOrdered;
  static const std::array<std::string_view, 19> linearNamesOrdered;
};

}  // namespace game
