// The easing formulas against their closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tween/Ease.h"

using tween::Ease;
using tween::EaseManager;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double s = 1.70158;

double OutBounce(double x) {
  if (x < 1 / 2.75) return 7.5625 * x * x;
  if (x < 2 / 2.75) return 7.5625 * (x - 1.5 / 2.75) * (x - 1.5 / 2.75) + 0.75;
  if (x < 2.5 / 2.75) return 7.5625 * (x - 2.25 / 2.75) * (x - 2.25 / 2.75) + 0.9375;
  return 7.5625 * (x - 2.625 / 2.75) * (x - 2.625 / 2.75) + 0.984375;
}

struct Case {
  Ease ease;
  double (*closed)(double);
};

const Case kCases[] = {
    {Ease::Linear, [](double x) { return x; }},
    {Ease::InSine, [](double x) { return 1 - std::cos(x * kPi / 2); }},
    {Ease::OutSine, [](double x) { return std::sin(x * kPi / 2); }},
    {Ease::InOutSine, [](double x) { return -(std::cos(kPi * x) - 1) / 2; }},
    {Ease::InQuad, [](double x) { return x * x; }},
    {Ease::OutQuad, [](double x) { return 1 - (1 - x) * (1 - x); }},
    {Ease::InOutQuad, [](double x) { return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2; }},
    {Ease::InCubic, [](double x) { return x * x * x; }},
    {Ease::OutCubic, [](double x) { return 1 - std::pow(1 - x, 3); }},
    {Ease::InOutCubic, [](double x) { return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2; }},
    {Ease::InQuart, [](double x) { return std::pow(x, 4); }},
    {Ease::OutQuart, [](double x) { return 1 - std::pow(1 - x, 4); }},
    {Ease::InOutQuart, [](double x) { return x < 0.5 ? 8 * std::pow(x, 4) : 1 - std::pow(-2 * x + 2, 4) / 2; }},
    {Ease::InQuint, [](double x) { return std::pow(x, 5); }},
    {Ease::OutQuint, [](double x) { return 1 - std::pow(1 - x, 5); }},
    {Ease::InOutQuint, [](double x) { return x < 0.5 ? 16 * std::pow(x, 5) : 1 - std::pow(-2 * x + 2, 5) / 2; }},
    {Ease::InExpo, [](double x) { return x == 0 ? 0 : std::pow(2, 10 * x - 10); }},
    {Ease::OutExpo, [](double x) { return x == 1 ? 1 : 1 - std::pow(2, -10 * x); }},
    {Ease::InOutExpo,
     [](double x) {
       return x == 0 ? 0 : x == 1 ? 1 : x < 0.5 ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, -20 * x + 10)) / 2;
     }},
    {Ease::InCirc, [](double x) { return 1 - std::sqrt(1 - x * x); }},
    {Ease::OutCirc, [](double x) { return std::sqrt(1 - (x - 1) * (x - 1)); }},
    {Ease::InOutCirc,
     [](double x) {
       return x < 0.5 ? (1 - std::sqrt(1 - 4 * x * x)) / 2 : (std::sqrt(1 - std::pow(-2 * x + 2, 2)) + 1) / 2;
     }},
    // Amplitude 1.70158 (the default) and period 0.3: shift = p / 2pi * asin(1 / a).
    {Ease::OutElastic,
     [](double x) {
       const double a = s, p = 0.3, sh = p / (2 * kPi) * std::asin(1 / a);
       return x == 0 ? 0 : x == 1 ? 1 : a * std::pow(2, -10 * x) * std::sin((x - sh) * 2 * kPi / p) + 1;
     }},
    {Ease::InElastic,
     [](double x) {
       const double a = s, p = 0.3, sh = p / (2 * kPi) * std::asin(1 / a);
       return x == 0 ? 0 : x == 1 ? 1 : -a * std::pow(2, 10 * (x - 1)) * std::sin((x - 1 - sh) * 2 * kPi / p);
     }},
    {Ease::InBack, [](double x) { return (s + 1) * x * x * x - s * x * x; }},
    {Ease::OutBack, [](double x) { return 1 + (s + 1) * std::pow(x - 1, 3) + s * std::pow(x - 1, 2); }},
    {Ease::InOutBack,
     [](double x) {
       const double c = s * 1.525;
       return x < 0.5 ? (std::pow(2 * x, 2) * ((c + 1) * 2 * x - c)) / 2
                      : (std::pow(2 * x - 2, 2) * ((c + 1) * (x * 2 - 2) + c) + 2) / 2;
     }},
    {Ease::OutBounce, OutBounce},
    {Ease::InBounce, [](double x) { return 1 - OutBounce(1 - x); }},
    {Ease::InOutBounce, [](double x) { return x < 0.5 ? (1 - OutBounce(1 - 2 * x)) / 2 : (1 + OutBounce(2 * x - 1)) / 2; }},
};

TEST(Ease, FormulasMatchTheirClosedForms) {
  for (const Case& c : kCases) {
    for (double x : {0.0, 0.1, 0.25, 0.5, 0.7, 0.9, 1.0}) {
      // Over a duration of 2 s, so the formulas' time scaling is exercised too.
      const float got = EaseManager::Evaluate(c.ease, static_cast<float>(x * 2), 2.0f,
                                              static_cast<float>(s), c.ease == Ease::OutElastic || c.ease == Ease::InElastic ? 0.6f : 0.0f);
      EXPECT_NEAR(got, c.closed(x), 2e-5) << "ease " << static_cast<int>(c.ease) << " at " << x;
    }
  }
}

TEST(Ease, NumberingUnsetAndZeroDuration) {
  EXPECT_EQ(static_cast<int>(Ease::OutQuad), 6);
  EXPECT_EQ(static_cast<int>(Ease::InOutBounce), 31);
  EXPECT_EQ(tween::kDefaultEase, Ease::OutQuad);
  EXPECT_FLOAT_EQ(EaseManager::Evaluate(Ease::Unset, 0.5f, 1.0f), 0.75f);
  EXPECT_FLOAT_EQ(EaseManager::Evaluate(Ease::InQuad, 0.0f, 0.0f), 1.0f);  // nothing to wait for
  // The elastic ease's default period is 0.3 of the duration; an amplitude below 1 becomes 1.
  EXPECT_NEAR(EaseManager::Evaluate(Ease::OutElastic, 0.5f, 1.0f, 0.5f),
              std::pow(2, -5) * std::sin((0.5 - 0.075) * 2 * kPi / 0.3) + 1, 1e-5);
}

}  // namespace
