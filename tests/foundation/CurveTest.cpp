/*
 * Checks the curves against references written apart from them. Values are compared with closed
 * forms and derivatives with the numeric slope of those same forms, then the joints of the in-out
 * forms, the two angle curves and inputs outside the normal range are tried one by one. The last
 * tests cover the display names and the two menu lists, whose indexes must lead back to the same
 * types.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/base/LogCapture.h"
#include "src/foundation/Curve.h"

namespace game {
namespace {

struct Ease {
  CurveType type;
  // Closed form in double, written independently of the game's piecewise forms.
  std::function<double(double)> reference;
};

// A quarter turn in radians, from acos so that no non-standard pi constant is needed.
const double HALF_PI = std::acos(0.0);

// Linear and five families of in, out and in-out forms. The list is built on the first call and
// shared after that.
const std::vector<Ease>& Eases() {
  static const std::vector<Ease> eases = {
      {CurveType::Linear, [](double t) { return t; }},
      {CurveType::EaseInSine, [](double t) { return 1 - std::cos(t * HALF_PI); }},
      {CurveType::EaseOutSine, [](double t) { return std::sin(t * HALF_PI); }},
      {CurveType::EaseInOutSine, [](double t) { return (1 - std::cos(t * 2 * HALF_PI)) / 2; }},
      {CurveType::EaseInQuad, [](double t) { return t * t; }},
      {CurveType::EaseOutQuad, [](double t) { return 1 - (1 - t) * (1 - t); }},
      {CurveType::EaseInOutQuad,
       [](double t) { return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2; }},
      {CurveType::EaseInCubic, [](double t) { return t * t * t; }},
      {CurveType::EaseOutCubic, [](double t) { return 1 - std::pow(1 - t, 3); }},
      {CurveType::EaseInOutCubic,
       [](double t) { return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2; }},
      {CurveType::EaseInQuart, [](double t) { return std::pow(t, 4); }},
      {CurveType::EaseOutQuart, [](double t) { return 1 - std::pow(1 - t, 4); }},
      {CurveType::EaseInOutQuart,
       [](double t) { return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2; }},
      {CurveType::EaseInQuint, [](double t) { return std::pow(t, 5); }},
      {CurveType::EaseOutQuint, [](double t) { return 1 - std::pow(1 - t, 5); }},
      {CurveType::EaseInOutQuint,
       [](double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2; }},
  };
  return eases;
}

// The enum's number as a label for failures, so that messages do not depend on the display names,
// which are under test themselves.
std::string Name(CurveType type) { return std::to_string(static_cast<int>(type)); }

TEST(Curve, EasesMatchTheirClosedFormsAndSlopes) {
  for (const Ease& ease : Eases()) {
    SCOPED_TRACE(Name(ease.type));
    EXPECT_NEAR(Curve::GetValue(0, ease.type, 0), 0, 1e-7);
    EXPECT_NEAR(Curve::GetValue(1, ease.type, 0), 1, 1e-7);
    // Runs from 0.025 to 0.975, so t - h and t + h stay between 0 and 1. The ends are checked
    // above, by value only.
    for (int i = 1; i < 40; ++i) {
      const float t = i / 40.0f;
      EXPECT_NEAR(Curve::GetValue(t, ease.type, 0), ease.reference(t), 2e-6);
      const double h = 1e-5;
      // A central difference, whose error shrinks with the square of h. It is taken in double
      // because a step of 1e-5 would drown in float rounding.
      const double slope = (ease.reference(t + h) - ease.reference(t - h)) / (2 * h);
      // The tolerance grows with steep slopes: 2e-4 up to a slope of 1, and 8e-4 at a slope of 4.
      EXPECT_NEAR(Curve::GetDerivative(t, ease.type, 0), slope, 2e-4 * std::max(1.0, slope));
    }
  }
}

TEST(Curve, InOutFormsMeetAtTheMiddle) {
  // For the power forms the slope in the middle equals the power: cubic has 12 * t * t, which is 3
  // at 0.5. For sine it is half of pi.
  const struct {
    CurveType type;
    float slope;
  } cases[] = {{CurveType::EaseInOutSine, 1.5707964f},
               {CurveType::EaseInOutQuad, 2},
               {CurveType::EaseInOutCubic, 3},
               {CurveType::EaseInOutQuart, 4},
               {CurveType::EaseInOutQuint, 5}};
  // The largest float under 0.5, so the two samples lie on either side of the joint and a jump in
  // value or slope would show.
  const float below = std::nextafter(0.5f, 0.0f);
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.type));
    EXPECT_FLOAT_EQ(Curve::GetValue(0.5f, c.type, 0), 0.5f);
    EXPECT_NEAR(Curve::GetValue(below, c.type, 0), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(Curve::GetDerivative(0.5f, c.type, 0), c.slope);
    EXPECT_NEAR(Curve::GetDerivative(below, c.type, 0), c.slope, 1e-5f);
  }
}

TEST(Curve, AngleCurvesFollowTheSignOfTheParameter) {
  // Cosine is 1 - cos(angle * t), mirrored below zero for a negative parameter: 180 at t = 1 gives
  // 1 - (-1) = 2, and -180 gives -2. Sine ignores the sign, so -90 still ends at 1.
  const struct {
    CurveType type;
    float parameter;
    float t;
    float value;
  } cases[] = {
      {CurveType::Cosine, 180, 0, 0},
      {CurveType::Cosine, 180, 0.5f, 1},
      {CurveType::Cosine, 180, 1, 2},
      {CurveType::Cosine, -180, 0, 0},
      {CurveType::Cosine, -180, 0.5f, -1},
      {CurveType::Cosine, -180, 1, -2},
      {CurveType::Sine, 90, 1, 1},
      {CurveType::Sine, -90, 1, 1},
      {CurveType::Sine, 90, 0.5f, std::sqrt(0.5f)},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Curve::GetValue(c.t, c.type, c.parameter), c.value, 1e-6f)
        << Name(c.type) << " " << c.parameter << " at " << c.t;
  }
  // The slope is in units per t: degrees turned into radians.
  EXPECT_NEAR(Curve::GetDerivative(0.5f, CurveType::Cosine, 180), 3.1415927f, 1e-5f);
  // Sine's slope stays positive for a negative angle too: 90 degrees is 1.5708 radians, times
  // cos(0) = 1.
  EXPECT_NEAR(Curve::GetDerivative(0, CurveType::Sine, -90), 1.5707964f, 1e-6f);
}

TEST(Curve, UnlistedTypesAreFlatAndTIsNotClamped) {
  // 19 is one past the last listed type, which is 18.
  for (CurveType type : {CurveType::Null, CurveType::Zero, static_cast<CurveType>(19)}) {
    EXPECT_EQ(Curve::GetValue(0.7f, type, 90), 0);
    EXPECT_EQ(Curve::GetDerivative(0.7f, type, 90), 0);
  }
  // Past the end the formula simply goes on: 2 squared is 4. A caller that needs the value to stop
  // at 1 has to limit t.
  EXPECT_EQ(Curve::GetValue(2, CurveType::EaseInQuad, 0), 4);
  EXPECT_EQ(Curve::GetValue(-1, CurveType::Linear, 0), -1);
}

TEST(Curve, NamesAndMenuLists) {
  EXPECT_EQ(Curve::GetCurveType("Cos"), CurveType::Cosine);
  EXPECT_EQ(Curve::GetCurveType("In Out - Quint"), CurveType::EaseInOutQuint);
  // The separator entries are not types and read as Null. Matching is exact, so lower case "cos"
  // fails as well.
  EXPECT_EQ(Curve::GetCurveType(" "), CurveType::Null);
  EXPECT_EQ(Curve::GetCurveType("cos"), CurveType::Null);
  EXPECT_EQ(Curve::GetTypeForAllCurvesIndex(4), CurveType::Null);
  EXPECT_EQ(Curve::GetTypeForAllCurvesIndex(5), CurveType::EaseInSine);
  EXPECT_EQ(Curve::GetAllCurvesIndexOf(CurveType::EaseInQuad), 6);
  // The full list holds 19 types and 3 separators, so 21 is its last index. The linear list lacks
  // Zero, Cosine and Sine and is three shorter, which puts the same curve at 18.
  EXPECT_EQ(Curve::GetAllCurvesIndexOf(CurveType::EaseOutQuint), 21);
  EXPECT_EQ(Curve::GetLinearCurvesIndexOf(CurveType::Linear), 0);
  EXPECT_EQ(Curve::GetTypeForLinearCurvesIndex(18), CurveType::EaseOutQuint);
  for (CurveType absent : {CurveType::Zero, CurveType::Cosine, CurveType::Sine, CurveType::Null}) {
    EXPECT_EQ(Curve::GetLinearCurvesIndexOf(absent), -1);
  }

  // Every type appears once in the full list, and every name reads back as its type.
  for (int value = 0; value <= 18; ++value) {
    const auto type = static_cast<CurveType>(value);
    EXPECT_EQ(Curve::GetCurveType(Curve::GetDisplayName(type)), type);
    const int index = Curve::GetAllCurvesIndexOf(type);
    // Stops here on a missing type, since -1 would only make the lookup below fail in a less
    // telling way.
    ASSERT_GE(index, 0);
    EXPECT_EQ(Curve::GetTypeForAllCurvesIndex(index), type);
  }
  // The three separators are distinct entries.
  const auto& all = Curve::GetAllCurvesDisplayNames();
  // The entries differ by their number of spaces, and they push the types after them up by one
  // index each.
  EXPECT_EQ(all[4], " ");
  EXPECT_EQ(all[10], "  ");
  EXPECT_EQ(all[16], "   ");
}

TEST(Curve, OutOfRangeLookupsAreEmptyAndLogged) {
  engine::LogCapture log;
  EXPECT_EQ(Curve::GetDisplayName(CurveType::Null), "");
  EXPECT_EQ(Curve::GetDisplayName(static_cast<CurveType>(19)), "");
  EXPECT_EQ(Curve::GetTypeForAllCurvesIndex(22), CurveType::Null);
  EXPECT_EQ(Curve::GetTypeForLinearCurvesIndex(-1), CurveType::Null);
  // One error for each of the four lookups above. 22 is the first index past the end of the full
  // list.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 4u);
}

}  // namespace
}  // namespace game
