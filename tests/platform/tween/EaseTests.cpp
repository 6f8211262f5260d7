/*
 * Checks the easing functions and the keyframe curve against values worked out separately in
 * double precision. One table pairs an ease with a reference function over t from 0 to 1. The
 * first test samples both sides of that table, and another sends the ease names through the parser
 * and back. The curve tests build keys by hand, compare Evaluate with cubic Hermite results, and
 * then cover empty, single-key, stepped and wrapped curves.
 */
#include "tween/AnimationCurve.h"
#include "tween/Ease.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace tween;

namespace {

// The standard formulas, written out independently over a normalised t.
double Bounce(double t) {
    // Four parabolas of the same steepness, whose lowest points sit at 0, 0.75, 0.9375 and
    // 0.984375. For t = 0.5 the second branch applies: 0.5 - 1.5 / 2.75 is about -0.04545, its
    // square times 7.5625 is 0.015625, and adding 0.75 gives 0.765625.
    if (t < 1 / 2.75) {
        return 7.5625 * t * t;
    }
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

double Elastic(double t, bool out) {
    // The shift s is chosen so that a * sin(-s * 2 * pi / p) is -1. That makes the out curve start
    // at exactly -1 + 1 = 0, and the in curve end at 1.
    const double a = 1.70158, p = 0.3, s = p / (2 * M_PI) * std::asin(1 / a);
    // The formula does not land on both ends by itself: for the out curve at t = 1 it gives about
    // 0.0017 above 1, far more than the test tolerance.
    if (t == 0 || t == 1) {
        return t;
    }
    if (out) {
        return a * std::pow(2, -10 * t) * std::sin((t - s) * 2 * M_PI / p) + 1;
    }
    // Moves t to the range -1 to 0, so the power grows from 2^-10 up to 1 as the ease nears its
    // end.
    t -= 1;
    return -(a * std::pow(2, 10 * t) * std::sin((t - s) * 2 * M_PI / p));
}

double InOutElastic(double t) {
    const double a = 1.70158, p = 0.45, s = p / (2 * M_PI) * std::asin(1 / a);
    if (t == 0 || t == 1) {
        return t;
    }
    // Maps t to -1..1, with a growing swing below 0 and a fading one above. Both halves meet at
    // 0.5: the second branch at t = 0 gives 0.5 * -1 + 1.
    t = t * 2 - 1;
    if (t < 0) {
        return -0.5 * a * std::pow(2, 10 * t) * std::sin((t - s) * 2 * M_PI / p);
    }
    return a * std::pow(2, -10 * t) * std::sin((t - s) * 2 * M_PI / p) * 0.5 + 1;
}

double InOut(std::function<double(double)> in, double t) {
    // Builds an in-out curve from its in half: squeezed into the first half, then turned round for
    // the second. With u * u at t = 0.75 this is 1 - in(0.5) / 2 = 1 - 0.125 = 0.875.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

struct EaseCase {
    Ease ease;
    std::function<double(double)> f;
};

const double S = 1.70158;
// Shared by the formula test and the name test, so an ease without a row here is checked by
// neither of them.
const EaseCase Cases[] = {
    {Ease::Linear, [](double t) { return t; }},
    {Ease::InSine, [](double t) { return 1 - std::cos(t * M_PI / 2); }},
    {Ease::OutSine, [](double t) { return std::sin(t * M_PI / 2); }},
    {Ease::InOutSine, [](double t) { return -(std::cos(M_PI * t) - 1) / 2; }},
    {Ease::InQuad, [](double t) { return t * t; }},
    {Ease::OutQuad, [](double t) { return 1 - (1 - t) * (1 - t); }},
    {Ease::InOutQuad, [](double t) { return InOut([](double u) { return u * u; }, t); }},
    {Ease::InCubic, [](double t) { return t * t * t; }},
    {Ease::OutCubic, [](double t) { return 1 - std::pow(1 - t, 3); }},
    {Ease::InOutCubic, [](double t) { return InOut([](double u) { return u * u * u; }, t); }},
    {Ease::InQuart, [](double t) { return std::pow(t, 4); }},
    {Ease::OutQuart, [](double t) { return 1 - std::pow(1 - t, 4); }},
    {Ease::InOutQuart, [](double t) { return InOut([](double u) { return std::pow(u, 4); }, t); }},
    {Ease::InQuint, [](double t) { return std::pow(t, 5); }},
    {Ease::OutQuint, [](double t) { return 1 - std::pow(1 - t, 5); }},
    {Ease::InOutQuint, [](double t) { return InOut([](double u) { return std::pow(u, 5); }, t); }},
    {Ease::InExpo, [](double t) { return t == 0 ? 0 : std::pow(2, 10 * t - 10); }},
    {Ease::OutExpo, [](double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }},
    {Ease::InOutExpo,
     [](double t) {
         // The ends need their own cases: at t = 0 the power branch would give 2^-10 / 2, about
         // 0.0005, which is outside the 2e-5 tolerance.
         return t == 0    ? 0
                : t == 1  ? 1
                : t < 0.5 ? std::pow(2, 20 * t - 10) / 2
                          : (2 - std::pow(2, -20 * t + 10)) / 2;
     }},
    {Ease::InCirc, [](double t) { return 1 - std::sqrt(1 - t * t); }},
    {Ease::OutCirc, [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
    {Ease::InOutCirc, [](double t) { return InOut([](double u) { return 1 - std::sqrt(1 - u * u); }, t); }},
    {Ease::InElastic, [](double t) { return Elastic(t, false); }},
    {Ease::OutElastic, [](double t) { return Elastic(t, true); }},
    {Ease::InOutElastic, InOutElastic},
    {Ease::InBack, [](double t) { return t * t * ((S + 1) * t - S); }},
    {Ease::OutBack, [](double t) { return 1 + (S + 1) * std::pow(t - 1, 3) + S * std::pow(t - 1, 2); }},
    {Ease::InOutBack,
     [](double t) {
         // The larger overshoot makes up for InOut halving the curve. At t = 0.25, u is 0.5 and
         // the result is about -0.0997, so the ease dips below its start.
         const double s2 = S * 1.525;
         return InOut([s2](double u) { return u * u * ((s2 + 1) * u - s2); }, t);
     }},
    {Ease::InBounce, [](double t) { return 1 - Bounce(1 - t); }},
    {Ease::OutBounce, Bounce},
    {Ease::InOutBounce,
     [](double t) { return t < 0.5 ? (1 - Bounce(1 - 2 * t)) / 2 : (1 + Bounce(2 * t - 1)) / 2; }},
};

TEST(Ease, EveryEaseMatchesItsFormulaAtSamplePoints) {
    for (const EaseCase& c : Cases) {
        // These fractions, and their products with 2.5, are exact in float, so the casts below add
        // no error of their own.
        for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            EXPECT_NEAR(EvaluateEase(c.ease, static_cast<float>(t)), c.f(t), 2e-5)
                << EaseName(c.ease) << " at " << t;
            // The same fraction of a longer duration (elastic periods scale with it).
            EXPECT_NEAR(EvaluateEase(c.ease, static_cast<float>(t * 2.5), 2.5f), c.f(t), 2e-5)
                << EaseName(c.ease) << " at " << t << " of 2.5";
        }
    }
}

TEST(Ease, ZeroDurationIsFinished) {
    // No fraction can be formed from 0 / 0, so the expected answer is the finished value, compared
    // exactly.
    EXPECT_EQ(EvaluateEase(Ease::InQuad, 0.0f, 0.0f), 1.0f);
}

TEST(Ease, NamesRoundTrip) {
    for (const EaseCase& c : Cases) {
        // Linear is also a row of the table, so for that row the returned flag is what proves the
        // parse, not the value.
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(TryParseEase(EaseName(c.ease), parsed));
        EXPECT_EQ(parsed, c.ease);
    }
}

TEST(AnimationCurveTest, HermiteBetweenKeysAndClampedOutside) {
    // Keys (0, 0, out 0) and (2, 4, in 6): at s = t/2, value = h01 * 4 + h11 * 2 * 6.
    AnimationCurve curve({{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 4.0f, 6.0f, 0.0f}});
    // The first key has value 0 and out tangent 0, so its two Hermite terms drop out. The 12 is
    // the in tangent 6 times the segment length 2. At s = 0.5 this gives 0.5 * 4 - 0.125 * 12 =
    // 0.5.
    auto hermite = [](double s) {
        double h01 = -2 * s * s * s + 3 * s * s, h11 = s * s * s - s * s;
        return h01 * 4 + h11 * 12;
    };
    struct Case {
        float time;
        double value;
    };
    const Case cases[] = {{-1.0f, 0.0},         {0.0f, 0.0},           {0.5f, hermite(0.25)},
                          {1.0f, hermite(0.5)}, {1.5f, hermite(0.75)}, {2.0f, 4.0},
                          {3.0f, 4.0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5) << c.time;
    }
}

TEST(AnimationCurveTest, ThreeKeysUseTheirOwnSegmentAndTangents) {
    // The middle key has different in and out tangents, -1 and 0.5, so swapping them would show:
    // the second segment would give 1.5 - 0.25 = 1.25 at its middle.
    AnimationCurve curve({{0.0f, 1.0f, 0.0f, 2.0f}, {1.0f, 3.0f, -1.0f, 0.5f}, {3.0f, 0.0f, 0.0f, 0.0f}});
    // Second segment: p0 = 3, m0 = 0.5 * 2, p1 = 0, m1 = 0; at s = 0.5: 0.5*3 + 0.125*1 + 0.5*0 = 1.625.
    EXPECT_NEAR(curve.Evaluate(2.0f), 1.625, 1e-6);
    // First segment: p0 = 1, m0 = 2, p1 = 3, m1 = -1; at s = 0.5: 0.5 + 0.25 + 1.5 + 0.125 = 2.375.
    EXPECT_NEAR(curve.Evaluate(0.5f), 2.375, 1e-6);
}

TEST(AnimationCurveTest, LinearEmptySingleSteppedAndWrapped) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve({{1.0f, 7.0f}}).Evaluate(-3.0f), 7.0f);
    AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        EXPECT_NEAR(line.Evaluate(t), t, 1e-6);
    }
    // An infinite out tangent holds the left value until the next key. Fed into the cubic it would
    // give no finite result.
    AnimationCurve stepped({{0.0f, 1.0f, 0.0f, INFINITY}, {1.0f, 5.0f, 0.0f, 0.0f}});
    EXPECT_EQ(stepped.Evaluate(0.9f), 1.0f);
    // Past the last key, 1.25 wraps to 0.25 when looping, and reflects to 2 - 1.25 = 0.75 when
    // going back and forth.
    line.SetPostWrapMode(WrapMode::Loop);
    EXPECT_NEAR(line.Evaluate(1.25f), 0.25f, 1e-6);
    line.SetPostWrapMode(WrapMode::PingPong);
    EXPECT_NEAR(line.Evaluate(1.25f), 0.75f, 1e-6);
    // AddKey returns the index at which the key was placed, here between the two ends. A second
    // key at the same time is refused with -1.
    EXPECT_EQ(line.AddKey(0.5f, 3.0f), 1);
    EXPECT_EQ(line.AddKey(0.5f, 4.0f), -1);
}

} // namespace
