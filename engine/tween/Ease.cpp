/*
 * Maps progress from 0 to 1 onto an eased value, by one of 31 built-in formulas or by a custom
 * curve. The public function settles the end points and passes only values strictly between them
 * to the formulas, which compute in double. Name lookups in both directions use one table indexed
 * by the enum's value.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/math/AnimationCurve.h"

namespace engine {
namespace {

// The position in this table is the enum value, so both must keep the same order. The assertion
// below checks the count only, and two swapped names would pass it.
constexpr std::array<std::string_view, 31> NAMES = {
    "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce"};
static_assert(static_cast<size_t>(EaseType::InOutBounce) + 1 == NAMES.size());

constexpr double PI = std::numbers::pi;
constexpr double BACK = 1.70158;
constexpr double BACK_IN_OUT = BACK * 1.525;
// Elastic phase factors: 2 pi / period, with the sine shifted by a quarter period so that the
// curve starts at 0 with amplitude 1.
constexpr double ELASTIC = 2.0 * PI / 0.3;
constexpr double ELASTIC_IN_OUT = 2.0 * PI / 0.45;

// Four parabolas that all touch 1 where they meet. As n equals d * d, the first one reaches 1 at t
// = 1/d; the second spans 0.5/d either side of its centre and gives 0.25 + 0.75 = 1 at its edges.
double OutBounce(double t) {
  constexpr double n = 7.5625;
  constexpr double d = 2.75;
  if (t < 1.0 / d) return n * t * t;
  if (t < 2.0 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

// The in-out form of an ease built from its in form: first half sped up, second half mirrored.
template <class In>
double InOut(double t, In in) {
  // With x * x, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875. The halves
  // meet at 0.5 only if in(1) is 1.
  return t < 0.5 ? in(2.0 * t) / 2.0 : 1.0 - in(2.0 - 2.0 * t) / 2.0;
}

double Evaluate(EaseType ease, double t) {
  switch (ease) {
    case EaseType::Linear:
      return t;
    case EaseType::InSine:
      return 1.0 - std::cos(t * PI / 2.0);
    case EaseType::OutSine:
      return std::sin(t * PI / 2.0);
    case EaseType::InOutSine:
      return (1.0 - std::cos(PI * t)) / 2.0;
    case EaseType::InQuad:
      return t * t;
    case EaseType::OutQuad:
      return 1.0 - (1.0 - t) * (1.0 - t);
    case EaseType::InOutQuad:
      return InOut(t, [](double x) { return x * x; });
    case EaseType::InCubic:
      return t * t * t;
    case EaseType::OutCubic:
      return 1.0 - std::pow(1.0 - t, 3.0);
    case EaseType::InOutCubic:
      return InOut(t, [](double x) { return x * x * x; });
    case EaseType::InQuart:
      return std::pow(t, 4.0);
    case EaseType::OutQuart:
      return 1.0 - std::pow(1.0 - t, 4.0);
    case EaseType::InOutQuart:
      return InOut(t, [](double x) { return std::pow(x, 4.0); });
    case EaseType::InQuint:
      return std::pow(t, 5.0);
    case EaseType::OutQuint:
      return 1.0 - std::pow(1.0 - t, 5.0);
    case EaseType::InOutQuint:
      return InOut(t, [](double x) { return std::pow(x, 5.0); });
    case EaseType::InExpo:
      // At t = 0 this would give 2^-10, about 0.001, so it relies on the caller to handle that
      // end.
      return std::pow(2.0, 10.0 * t - 10.0);
    case EaseType::OutExpo:
      return 1.0 - std::pow(2.0, -10.0 * t);
    case EaseType::InOutExpo:
      return InOut(t, [](double x) { return std::pow(2.0, 10.0 * x - 10.0); });
    case EaseType::InCirc:
      return 1.0 - std::sqrt(1.0 - t * t);
    case EaseType::OutCirc:
      return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
    case EaseType::InOutCirc:
      return InOut(t, [](double x) { return 1.0 - std::sqrt(1.0 - x * x); });
    case EaseType::InBack:
      // Dips below 0 on the way, to about -0.088 at t = 0.5, so callers must not expect results
      // within 0 to 1.
      return t * t * ((BACK + 1.0) * t - BACK);
    case EaseType::OutBack:
      return 1.0 + (t - 1.0) * (t - 1.0) * ((BACK + 1.0) * (t - 1.0) + BACK);
    case EaseType::InOutBack:
      return InOut(t, [](double x) { return x * x * ((BACK_IN_OUT + 1.0) * x - BACK_IN_OUT); });
    case EaseType::InElastic:
      // The shift is 1 plus a quarter of the period 0.3. At t = 1 the sine is therefore -1 and the
      // result 1.
      return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t - 1.075) * ELASTIC);
    case EaseType::OutElastic:
      return std::pow(2.0, -10.0 * t) * std::sin((t - 0.075) * ELASTIC) + 1.0;
    case EaseType::InOutElastic:
      return InOut(t, [](double x) {
        return -std::pow(2.0, 10.0 * x - 10.0) * std::sin((x - 1.1125) * ELASTIC_IN_OUT);
      });
    case EaseType::InBounce:
      return 1.0 - OutBounce(1.0 - t);
    case EaseType::OutBounce:
      return OutBounce(t);
    case EaseType::InOutBounce:
      return InOut(t, [](double x) { return 1.0 - OutBounce(1.0 - x); });
  }
  // Reached only by a value outside the enum, which then behaves as linear.
  return t;
}

}  // namespace

// The first test is written as a negation so that NaN also returns 0.
float Ease::Evaluate(EaseType ease, float t) {
  // The ends are exact for every ease; several formulas (expo, back, bounce) only come close.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  // Qualified because inside Ease the plain name finds the member overloads.
  return static_cast<float>(engine::Evaluate(ease, t));
}

// Only the input is limited; the ends are whatever the curve yields there, not forced to 0 and 1.
float Ease::Evaluate(const AnimationCurve& curve, float t) {
  return curve.Evaluate(std::clamp(t, 0.0f, 1.0f));
}

// The match is exact, including case.
std::optional<EaseType> Ease::FromName(std::string_view name) {
  for (size_t i = 0; i < NAMES.size(); ++i) {
    if (NAMES[i] == name) return static_cast<EaseType>(i);
  }
  return std::nullopt;
}

// Gives an empty view for a value outside the table.
std::string_view Ease::Name(EaseType ease) {
  auto index = static_cast<size_t>(ease);
  return index < NAMES.size() ? NAMES[index] : std::string_view();
}

}  // namespace engine
