/*
 * Covers three small helpers: the ratio of a value within its range, conversion between bool and
 * numbers, and casts that give null when the type doesn't fit. A stub range supplies the ratio
 * tests, and the inputs sit at the edges: empty ranges, NaN, the largest unsigned values and null.
 */
#include "foundation/core/numeric/BoolConversions.h"
#include "foundation/core/numeric/CastExtensions.h"
#include "foundation/core/numeric/IFloatRange.h"
#include "foundation/core/numeric/IIntRange.h"
#include "foundation/core/numeric/RangeRatioExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace orvane {
namespace {

// A bounded value whose effective value differs from the stored one on purpose.
template <typename Interface, typename V>
struct Range final : Interface {
    // In each initializer the outer name is the member and the inner one the parameter.
    Range(V min, V max, V current) : min(min), max(max), current(current) {}
    V min, max, current;
    float Ratio() const override { return 0; }
    V Minimum() const override { return min; }
    V Maximum() const override { return max; }
    V CurrentValue() const override { return current; }
    V PercentBonus() const override { return 0; }
    void SetPercentBonus(V) override {}
    // Twice the stored value, so a ratio taken from Value() by mistake shows: 50 of 200 would give
    // 0.5, not 0.25.
    V Value() const override { return current * 2; }
    V SetValue(V v) override { return current = v; }
    V Add(V d) override { return current += d; }
    void SetMaximum(V v) override { max = v; }
};
using IntRange = Range<IIntRange, int32_t>;
using FloatRange = Range<IFloatRange, float>;

TEST(NumericUtilitiesTest, GetRatioClampsAndHandlesEmptyRange) {
    // Minimum and maximum are equal, so dividing by the span would divide by zero; the result is 0
    // instead.
    EXPECT_EQ(RangeRatioExtensions::GetRatio(IntRange(10, 10, 5)), 0.0f);
    EXPECT_EQ(RangeRatioExtensions::GetRatio(IntRange(0, 200, 50)), 0.25f) << "reads the stored value";
    EXPECT_EQ(RangeRatioExtensions::GetRatio(IntRange(0, 100, 150)), 1.0f);
    EXPECT_EQ(RangeRatioExtensions::GetRatio(IntRange(0, 100, -20)), 0.0f);
    // The minimum is subtracted from both parts: (1.5 - 1) / (3 - 1) = 0.25.
    EXPECT_EQ(RangeRatioExtensions::GetRatio(FloatRange(1.0f, 3.0f, 1.5f)), 0.25f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN passes through the clamp and isn't turned into 0 or 1.
    EXPECT_TRUE(std::isnan(RangeRatioExtensions::GetRatio(FloatRange(0.0f, 1.0f, nan))));
}

TEST(NumericUtilitiesTest, BoolConversions) {
    // Only values above zero are true, unlike the built-in conversion, where -1 is true.
    EXPECT_FALSE(BoolConversions::ToBool(int32_t{-1}));
    EXPECT_FALSE(BoolConversions::ToBool(int64_t{0}));
    EXPECT_TRUE(BoolConversions::ToBool(int16_t{3}));
    // Read as a signed number this would be -1 and give false, so the comparison must stay
    // unsigned.
    EXPECT_TRUE(BoolConversions::ToBool(std::numeric_limits<uint64_t>::max()));
    EXPECT_TRUE(BoolConversions::ToBool(std::numeric_limits<uint8_t>::max()));
    EXPECT_FALSE(BoolConversions::ToBool(-0.5f));
    EXPECT_FALSE(BoolConversions::ToBool(std::numeric_limits<double>::quiet_NaN()));
    // Too small for a float, where it would round to 0; it has to be compared as a double.
    EXPECT_TRUE(BoolConversions::ToBool(1e-300));
    EXPECT_EQ(BoolConversions::ToNumber<uint16_t>(true), 1);
    EXPECT_EQ(BoolConversions::ToNumber<double>(false), 0.0);
}

TEST(NumericUtilitiesTest, AsCastsOrGivesNull) {
    struct Base {
        // The virtual destructor makes the type polymorphic, which a checked downcast at run time
        // needs.
        virtual ~Base() = default;
    };
    struct Derived : Base {};
    struct Other : Base {};
    auto derived = std::make_shared<Derived>();
    std::shared_ptr<Base> base = derived;
    EXPECT_EQ(CastExtensions::As<Derived>(base), derived);
    EXPECT_EQ(CastExtensions::As<Other>(base), nullptr);
    EXPECT_EQ(CastExtensions::As<Base>(derived.get()), base.get());
    EXPECT_EQ(CastExtensions::As<Derived>(static_cast<Base*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace orvane
