// Eases against the textbook (t, b, c, d) formulas, written out here in double.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

constexpr double PI = std::numbers::pi;
constexpr double B = 0;  // start
constexpr double C = 1;  // change
constexpr double D = 1;  // duration

// Four parabolas of the same width factor, each shifted so that its lowest point lies at t = 0.
// The first condition also divides t by d, and the later branches rely on that. For t = 0.5 the
// second applies: 0.5 - 1.5/2.75 is about -0.04545, and 7.5625 * t * t + .75 gives 0.765625.
double OutBounce(double t, double b, double c, double d) {
  if ((t /= d) < (1 / 2.75)) return c * (7.5625 * t * t) + b;
  if (t < (2 / 2.75)) {
    t -= (1.5 / 2.75);
    return c * (7.5625 * t * t + .75) + b;
  }
  if (t < (2.5 / 2.75)) {
    t -= (2.25 / 2.75);
    return c * (7.5625 * t * t + .9375) + b;
  }
  t -= (2.625 / 2.75);
  return c * (7.5625 * t * t + .984375) + b;
}

double InBounce(double t, double b, double c, double d) {
  // The out form run backwards and turned upside down. It is called with a start of 0 so that b is
  // added once only. At t = 0.25 this is 1 - OutBounce(0.75) = 1 - 0.97265625 = 0.02734375.
  return c - OutBounce(d - t, 0, c, d) + b;
}

// A sine under an exponential envelope; p is the period and s a quarter of it. The ends return
// early because the formula misses them: the out form at t = 1 would leave 2^-10 * 0.5, about
// 0.0005, too much. The out flag matters only together with in; without in, the out form is used.
double Elastic(double t, bool in, bool out) {
  double b = B, c = C, d = D;
  if (t == 0) return b;
  if (in && out) {
    if ((t /= d / 2) == 2) return b + c;
    double p = d * (.3 * 1.5), a = c, s = p / 4;
    if (t < 1) {
      t -= 1;
      return -.5 * (a * std::pow(2, 10 * t) * std::sin((t * d - s) * (2 * PI) / p)) + b;
    }
    t -= 1;
    return a * std::pow(2, -10 * t) * std::sin((t * d - s) * (2 * PI) / p) * .5 + c + b;
  }
  if ((t /= d) == 1) return b + c;
  double p = d * .3, a = c, s = p / 4;
  if (in) {
    t -= 1;
    return -(a * std::pow(2, 10 * t) * std::sin((t * d - s) * (2 * PI) / p)) + b;
  }
  return a * std::pow(2, -10 * t) * std::sin((t * d - s) * (2 * PI) / p) + c + b;
}

// The factor s sets how far the curve overshoots, and the in-out form enlarges it by 1.525. The in
// form is negative until t reaches s / (s + 1), about 0.63: at t = 0.5 it gives 0.25 * (1.35079 -
// 1.70158), about -0.0877.
double Back(double t, bool in, bool out) {
  double b = B, c = C, d = D, s = 1.70158;
  if (in && out) {
    s *= 1.525;
    if ((t /= d / 2) < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + b;
    t -= 2;
    return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
  }
  if (in) {
    t /= d;
    return c * t * t * ((s + 1) * t - s) + b;
  }
  t = t / d - 1;
  return c * (t * t * ((s + 1) * t + s) + 1) + b;
}

// In, out and in-out forms of t^n.
double Power(double t, int n, bool in, bool out) {
  double b = B, c = C, d = D;
  if (in && out) {
    if ((t /= d / 2) < 1) return c / 2 * std::pow(t, n) + b;
    t -= 2;
    // t is negative or zero here, so an even power loses the sign and needs the mirrored formula.
    // At progress 0.75, t becomes -0.5: n = 2 gives -0.5 * (0.25 - 2) = 0.875 and n = 3 gives 0.5
    // * (-0.125 + 2) = 0.9375.
    return n % 2 ? c / 2 * (std::pow(t, n) + 2) + b : -c / 2 * (std::pow(t, n) - 2) + b;
  }
  if (in) return c * std::pow(t / d, n) + b;
  t = t / d - 1;
  return n % 2 ? c * (std::pow(t, n) + 1) + b : -c * (std::pow(t, n) - 1) + b;
}

// Pairs an ease with its formula as a function of progress from 0 to 1.
struct EaseCase {
  EaseType ease;
  std::function<double(double)> reference;
};

const EaseCase CASES[] = {
    {EaseType::Linear, [](double t) { return C * t / D + B; }},
    {EaseType::InSine, [](double t) { return -C * std::cos(t / D * (PI / 2)) + C + B; }},
    {EaseType::OutSine, [](double t) { return C * std::sin(t / D * (PI / 2)) + B; }},
    {EaseType::InOutSine, [](double t) { return -C / 2 * (std::cos(PI * t / D) - 1) + B; }},
    {EaseType::InQuad, [](double t) { return Power(t, 2, true, false); }},
    {EaseType::OutQuad, [](double t) { return Power(t, 2, false, true); }},
    {EaseType::InOutQuad, [](double t) { return Power(t, 2, true, true); }},
    {EaseType::InCubic, [](double t) { return Power(t, 3, true, false); }},
    {EaseType::OutCubic, [](double t) { return Power(t, 3, false, true); }},
    {EaseType::InOutCubic, [](double t) { return Power(t, 3, true, true); }},
    {EaseType::InQuart, [](double t) { return Power(t, 4, true, false); }},
    {EaseType::OutQuart, [](double t) { return Power(t, 4, false, true); }},
    {EaseType::InOutQuart, [](double t) { return Power(t, 4, true, true); }},
    {EaseType::InQuint, [](double t) { return Power(t, 5, true, false); }},
    {EaseType::OutQuint, [](double t) { return Power(t, 5, false, true); }},
    {EaseType::InOutQuint, [](double t) { return Power(t, 5, true, true); }},
    {EaseType::InExpo, [](double t) { return t == 0 ? B : C * std::pow(2, 10 * (t / D - 1)) + B; }},
    {EaseType::OutExpo,
     [](double t) { return t == D ? B + C : C * (-std::pow(2, -10 * t / D) + 1) + B; }},
    {EaseType::InOutExpo,
     [](double t) {
       // Exponentials never reach zero: without this line the start would be 2^-10 / 2, about
       // 0.0005. The end has the same gap.
       if (t == 0) return B;
       if (t == D) return B + C;
       if ((t /= D / 2) < 1) return C / 2 * std::pow(2, 10 * (t - 1)) + B;
       return C / 2 * (-std::pow(2, -10 * (t - 1)) + 2) + B;
     }},
    {EaseType::InCirc, [](double t) { return -C * (std::sqrt(1 - (t / D) * (t / D)) - 1) + B; }},
    {EaseType::OutCirc,
     [](double t) {
       t = t / D - 1;
       return C * std::sqrt(1 - t * t) + B;
     }},
    {EaseType::InOutCirc,
     [](double t) {
       // The condition rescales t to the range 0 to 2, and the second half continues from that
       // value.
       if ((t /= D / 2) < 1) return -C / 2 * (std::sqrt(1 - t * t) - 1) + B;
       t -= 2;
       return C / 2 * (std::sqrt(1 - t * t) + 1) + B;
     }},
    {EaseType::InBack, [](double t) { return Back(t, true, false); }},
    {EaseType::OutBack, [](double t) { return Back(t, false, true); }},
    {EaseType::InOutBack, [](double t) { return Back(t, true, true); }},
    {EaseType::InElastic, [](double t) { return Elastic(t, true, false); }},
    {EaseType::OutElastic, [](double t) { return Elastic(t, false, true); }},
    {EaseType::InOutElastic, [](double t) { return Elastic(t, true, true); }},
    {EaseType::InBounce, [](double t) { return InBounce(t, B, C, D); }},
    {EaseType::OutBounce, [](double t) { return OutBounce(t, B, C, D); }},
    {EaseType::InOutBounce,
     [](double t) {
       // Each half runs a whole bounce at double speed and half height: t = 0.25 gives
       // InBounce(0.5) * 0.5 = 0.234375 * 0.5 = 0.1171875.
       if (t < D / 2) return InBounce(t * 2, 0, C, D) * .5 + B;
       return OutBounce(t * 2 - D, 0, C, D) * .5 + C * .5 + B;
     }},
};

double Reference(EaseType ease, double t) {
  for (const EaseCase& c : CASES) {
    if (c.ease == ease) return c.reference(t);
  }
  // Not fatal, as a value must be returned; the test fails all the same.
  ADD_FAILURE() << "no reference for " << Ease::Name(ease);
  return 0;
}

TEST(Ease, MatchesTheTextbookFormulas) {
  // Ties the table's length to the last enumerator's value, so an ease inserted before InOutBounce
  // stops the build until it gets a row here.
  static_assert(std::size(CASES) == static_cast<size_t>(EaseType::InOutBounce) + 1);
  for (const EaseCase& c : CASES) {
    // Quarters are exact in float, so the cast below adds no error and the tolerance covers the
    // evaluation alone.
    for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      EXPECT_NEAR(Ease::Evaluate(c.ease, static_cast<float>(t)), c.reference(t), 1e-5)
          << Ease::Name(c.ease) << " at " << t;
    }
    // Every ease lands exactly on its ends, bounce and elastic included.
    EXPECT_EQ(Ease::Evaluate(c.ease, 0.0f), 0.0f) << Ease::Name(c.ease);
    EXPECT_EQ(Ease::Evaluate(c.ease, 1.0f), 1.0f) << Ease::Name(c.ease);
    // Progress outside [0, 1] is clamped.
    EXPECT_EQ(Ease::Evaluate(c.ease, -0.5f), 0.0f) << Ease::Name(c.ease);
    EXPECT_EQ(Ease::Evaluate(c.ease, 1.5f), 1.0f) << Ease::Name(c.ease);
  }
}

TEST(Ease, OvershootingEasesLeaveTheUnitRangeInBetween) {
  // A sign error in the back or elastic formulas keeps the ends right but flips these.
  EXPECT_LT(Ease::Evaluate(EaseType::InBack, 0.2f), 0.0f);
  EXPECT_GT(Ease::Evaluate(EaseType::OutBack, 0.8f), 1.0f);
  // At t = 0.1 the formula gives 1 + 0.5 * sin(30 degrees) = 1.25, and the in form at 0.9 mirrors
  // it to -0.25, both well clear of rounding.
  EXPECT_GT(Ease::Evaluate(EaseType::OutElastic, 0.1f), 1.0f);
  EXPECT_LT(Ease::Evaluate(EaseType::InElastic, 0.9f), 0.0f);
}

TEST(Ease, NamesAreTheEnumeratorNames) {
  // Going from ease to name and back for the whole table also shows that no two eases share a
  // name.
  for (const EaseCase& c : CASES) {
    std::string_view name = Ease::Name(c.ease);
    EXPECT_EQ(Ease::FromName(name), c.ease) << name;
  }
  EXPECT_EQ(Ease::FromName("InOutSine"), EaseType::InOutSine);
  EXPECT_EQ(Ease::FromName("OutBounce"), EaseType::OutBounce);
  // Only the exact spelling counts: no other case, trailing space, prefix or partial name.
  for (const char* wrong : {"", "inoutsine", "InOutSine ", "EaseInOutSine", "Bounce"}) {
    EXPECT_EQ(Ease::FromName(wrong), std::nullopt) << '"' << wrong << '"';
  }
}

TEST(Ease, CurveIsReadOnTheUnitRange) {
  const AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 2);
  EXPECT_FLOAT_EQ(Ease::Evaluate(curve, 0.25f), 0.5f);
  // Time is clamped to 1 but the curve's value is not, so the result is 2.
  EXPECT_FLOAT_EQ(Ease::Evaluate(curve, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(Ease::Evaluate(curve, -1.0f), 0.0f);
}

TEST(Ease, EasedValueBetweenTwoFloats) {
  struct Case {
    float from, to, t;
    EaseType ease;
  };
  // Covers rising, negative and falling ranges. The first expects 10 + 10 * 0.25 = 12.5.
  const Case cases[] = {
      {10, 20, 0.5f, EaseType::InQuad},
      {10, 20, 0.25f, EaseType::Linear},
      {-3, 5, 0.7f, EaseType::OutBounce},
      {2, -2, 0.4f, EaseType::InOutBack},
  };
  for (const Case& c : cases) {
    const double expected = c.from + (c.to - c.from) * Reference(c.ease, c.t);
    EXPECT_NEAR(Tweens::EasedValue(c.from, c.to, c.t, c.ease), expected, 1e-5)
        << Ease::Name(c.ease);
  }
  // The ends come out exactly, whatever the values.
  EXPECT_EQ(Tweens::EasedValue(0.1f, 0.7f, 1.0f, EaseType::OutBack), 0.7f);
  EXPECT_EQ(Tweens::EasedValue(0.1f, 0.7f, 0.0f, EaseType::OutBack), 0.1f);
}

}  // namespace
}  // namespace engine
