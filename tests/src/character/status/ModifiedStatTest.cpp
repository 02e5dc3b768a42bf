#include <gtest/gtest.h>

#include <vector>

#include "gameplay/stats/CharacterStats.h"

namespace {

using namespace orvane;

// A store on a 0..100 life stat and what it leaves behind.
struct Store {
    int32_t value;
    int32_t cap;
    bool locked;
    int32_t stored;
    bool depleted;
    float ratio;
};

TEST(ModifiedStat, StoresClampToTheTopAndTheDepletedFlagHasHysteresis) {
    LifeStat life(0, 100, 30);
    const Store sequence[] = {
        {150, 0, false, 100, false, 1.0f},
        {-5, 0, false, 0, true, 0.0f},    // the minimum sets the flag
        {50, 0, false, 50, true, 0.5f},   // kept between the ends
        {100, 0, false, 100, false, 1.0f},  // cleared at the top
        {90, 80, false, 80, false, 0.8f},   // under a cap: the ratio is still against the maximum
        {0, 80, false, 0, true, 0.0f},
        {5, 80, true, 100, true, 1.0f},     // locked: the maximum, which is not the capped top
        {5, 0, true, 100, false, 1.0f},     // locked without a cap: the top, the flag clears
    };
    for (const Store& s : sequence) {
        SCOPED_TRACE(s.value);
        life.SetCap(s.cap);
        life.SetLocked(s.locked);
        EXPECT_EQ(life.SetValue(s.value), s.stored);
        EXPECT_EQ(life.CurrentValue(), s.stored);
        EXPECT_EQ(life.IsDepleted(), s.depleted);
        EXPECT_EQ(life.DepletedProperty().Value(), s.depleted);
        EXPECT_FLOAT_EQ(life.Ratio(), s.ratio);
        EXPECT_FLOAT_EQ(life.RatioProperty().Value(), s.ratio);
    }
}

TEST(ModifiedStat, EqualBoundsGiveRatioZeroAndARaisedMaximumWaitsForTheNextStore) {
    TrunkStat fixed(40, 40, 40);
    EXPECT_FLOAT_EQ(fixed.Ratio(), 0.0f);
    EXPECT_TRUE(fixed.IsAtMinimum());
    EXPECT_TRUE(fixed.IsAtTop());

    StrengthStat strength(0, 100, 100);
    strength.RaiseMaximum(100);
    EXPECT_EQ(strength.Maximum(), 200);
    EXPECT_EQ(strength.CurrentValue(), 100);
    EXPECT_FLOAT_EQ(strength.Ratio(), 1.0f);
    EXPECT_FALSE(strength.IsAtTop());
    strength.AddToBase(0);
    EXPECT_FLOAT_EQ(strength.Ratio(), 0.5f);
    strength.LowerMaximum(150);  // below the value: not re-clamped until the next store
    EXPECT_EQ(strength.CurrentValue(), 100);
    EXPECT_EQ(strength.Add(1), 50);
    EXPECT_EQ(strength.SetRange(10, 20, 5), 10);
    EXPECT_TRUE(strength.Depleted());
}

TEST(ModifiedStat, PercentBonusesAreTruncatedTermByTerm) {
    const struct {
        int32_t base, percent;
        std::vector<int32_t> bonuses;
        int32_t value;
    } cases[] = {
        {7, 50, {10, 10}, 10},  // 7 + trunc(3.5) + trunc(0.7) + trunc(0.7)
        {7, -50, {}, 4},        // trunc(-3.5) = -3
        {7, 0, {-50, 50}, 7},
        {200, 15, {}, 229},     // single precision: 15 x 0.01 x 200 lands just below 30
        {0, 900, {900}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        StrengthStat s(0, 999999, c.base);
        s.SetPercentBonus(c.percent);
        s.Bonuses() = c.bonuses;
        EXPECT_EQ(s.GetValue(), c.value);
        EXPECT_EQ(s.Value(), c.value);
        EXPECT_EQ(s.CurrentValue(), c.base);
    }
    // A bonus beyond the int range holds the sum at its end instead of wrapping.
    StrengthStat huge(0, 999999, 999999);
    huge.SetPercentBonus(2000000000);
    EXPECT_EQ(huge.GetValue(), 999999 + std::numeric_limits<int32_t>::min());
}

TEST(ModifiedStat, TheAtTopTestReadsTheEffectiveValue) {
    LifeStat life(0, 100, 90);
    EXPECT_FALSE(life.IsAtTop());
    life.Bonuses().push_back(20);  // 90 + 18
    EXPECT_TRUE(life.IsAtTop());
    life.SetCap(80);
    life.SetValue(60);
    life.Bonuses().clear();
    EXPECT_FALSE(life.IsAtTop());
    life.SetPercentBonus(50);  // 60 + 30 reaches the cap
    EXPECT_TRUE(life.IsAtTop());
    EXPECT_FALSE(life.IsAtMinimum());
    // SetDepleted writes the flag alone.
    life.SetDepleted(true);
    EXPECT_TRUE(life.IsDepleted());
    EXPECT_FALSE(life.DepletedProperty().Value());
}

TEST(ModifiedStat, ObserversSeeChangesAfterThePresentValue) {
    SoulGaugeStat gauge(0, 100, 10);
    std::vector<int32_t> values;
    std::vector<float> ratios;
    auto a = gauge.CurrentChanges().Subscribe([&](int32_t v) { values.push_back(v); });
    auto b = gauge.RatioChanges().Subscribe([&](float r) { ratios.push_back(r); });
    gauge.SetValue(10);  // unchanged: nobody is told
    gauge.SetValue(40);
    gauge.Add(200);
    EXPECT_EQ(values, (std::vector<int32_t>{40, 100}));
    EXPECT_EQ(ratios, (std::vector<float>{0.4f, 1.0f}));
    a.Dispose();
    b.Dispose();
}

TEST(ModifiedFloatStat, FloatValuesWithWholeBonusTerms) {
    StaminaStat stamina(0.0f, 50.0f, 50.0f);
    EXPECT_EQ(stamina.StatName(), "StaminaStat");
    EXPECT_FLOAT_EQ(stamina.SetValue(-1.0f), 0.0f);
    EXPECT_TRUE(stamina.IsDepleted());
    EXPECT_FLOAT_EQ(stamina.Add(12.5f), 12.5f);
    EXPECT_FLOAT_EQ(stamina.Ratio(), 0.25f);
    stamina.SetPercentBonus(10.0f);  // trunc(1.25) = 1
    stamina.Bonuses() = {30};        // trunc(3.75) = 3
    EXPECT_FLOAT_EQ(stamina.GetValue(), 16.5f);
    stamina.SetCap(20.0f);
    EXPECT_FLOAT_EQ(stamina.SetValue(30.0f), 20.0f);
    EXPECT_FALSE(stamina.IsDepleted());
    EXPECT_FLOAT_EQ(stamina.LowerMaximum(10.0f), 40.0f);
    stamina.RaiseMaximum(5.0f);
    EXPECT_FLOAT_EQ(stamina.Maximum(), 45.0f);
}

}  // namespace
