#pragma once

#include "foundation/core/numeric/FloatTruncation.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "foundation/core/numeric/RangeRatioExtensions.h"

#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>
#include <vector>

namespace orvane {

// The logic shared by the integer and the float ranged stat: a value between a minimum and a
// maximum (or a lower cap), published with its fill ratio and a depleted flag with hysteresis,
// and read back with percent bonuses. Range is the stat's interface (IIntRange or IFloatRange).
template <class T, class Range>
class BasicModifiedStat : public Range, public IRangeFlags {
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, float>);

public:
    BasicModifiedStat(T minimum, T maximum, T initial) : minimum_(minimum), maximum_(maximum) { SetValue(initial); }
    BasicModifiedStat(const BasicModifiedStat&) = delete;
    BasicModifiedStat& operator=(const BasicModifiedStat&) = delete;

    // The kind of stat, for the typed getters' messages.
    virtual std::string_view StatName() const = 0;

    // Stores x clamped to [minimum, top] (top: the cap when set, else the maximum), or the maximum
    // while locked; sets the depleted flag at the minimum and clears it at the top.
    T SetValue(T x) override {
        T v;
        if (locked_) {
            v = maximum_;
        } else {
            const T top = Top();
            v = x < minimum_ ? minimum_ : (x > top ? top : x);
        }
        current_.SetValue(v);
        if (v == minimum_) {
            depleted_ = true;
            depletedProperty_.SetValue(true);
        } else if (v == Top()) {
            depleted_ = false;
            depletedProperty_.SetValue(false);
        }
        UpdateRatio();
        return v;
    }
    T AddToBase(T delta) { return SetValue(Sum(current_.Value(), delta)); }
    T Add(T delta) override { return AddToBase(delta); }
    T SetRange(T minimum, T maximum, T value) {
        minimum_ = minimum;
        maximum_ = maximum;
        return SetValue(value);
    }

    // The stored value, without bonuses.
    T CurrentValue() const override { return current_.Value(); }
    // The effective value: the stored value b plus trunc(PercentBonus x 0.01 x b) plus, for each
    // entry of Bonuses, trunc(entry x 0.01 x b); single-precision products, each term truncated.
    T GetValue() const {
        const T b = current_.Value();
        const float fb = static_cast<float>(b);
        if constexpr (std::is_same_v<T, float>) {
            float value = b + std::trunc(percentBonus_ * 0.01f * fb);
            for (int32_t bonus : bonuses_) value += std::trunc(static_cast<float>(bonus) * 0.01f * fb);
            return value;
        } else {
            int64_t value = static_cast<int64_t>(b) + Term(static_cast<float>(percentBonus_) * 0.01f * fb);
            for (int32_t bonus : bonuses_) value += Term(static_cast<float>(bonus) * 0.01f * fb);
            return Saturate(value);
        }
    }
    T Value() const override { return GetValue(); }

    bool IsAtMinimum() const override { return minimum_ >= GetValue(); }
    bool IsAtTop() const override { return GetValue() >= Top(); }

    // Ratio = (current - minimum) / (maximum - minimum) clamped to 0..1, 0 when the two are equal;
    // measured against the maximum even under a cap.
    void UpdateRatio() { ratio_.SetValue(RangeRatioExtensions::GetRatio(static_cast<const Range&>(*this))); }

    // Changes after the present value (the present value is skipped).
    rx::Observable<T> CurrentChanges() const { return current_.AsObservable().Skip(1); }
    rx::Observable<float> RatioChanges() const { return ratio_.AsObservable().Skip(1); }

    float Ratio() const override { return ratio_.Value(); }
    T Minimum() const override { return minimum_; }
    T Maximum() const override { return maximum_; }
    // Changes the maximum without re-clamping the stored value; the next store does.
    void SetMaximum(T value) override { maximum_ = value; }
    T Cap() const { return cap_; }
    void SetCap(T value) { cap_ = value; }
    T PercentBonus() const override { return percentBonus_; }
    void SetPercentBonus(T value) override { percentBonus_ = value; }
    bool Depleted() const { return depleted_; }
    bool Locked() const { return locked_; }
    void SetLocked(bool value) { locked_ = value; }

    std::vector<int32_t>& Bonuses() override { return bonuses_; }
    bool IsDepleted() const override { return depleted_; }
    void SetDepleted(bool value) override { depleted_ = value; }

    // What the HUD observes.
    const rx::ReactiveProperty<T>& CurrentProperty() const { return current_; }
    const rx::ReactiveProperty<float>& RatioProperty() const { return ratio_; }
    const rx::ReactiveProperty<bool>& DepletedProperty() const { return depletedProperty_; }

protected:
    T Top() const { return cap_ != 0 ? cap_ : maximum_; }

    // An integer sum held at the ends of the int range.
    static int32_t Saturate(int64_t v) {
        if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
        if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(v);
    }
    static T Sum(T a, T b) {
        if constexpr (std::is_same_v<T, float>) return a + b;
        else return Saturate(static_cast<int64_t>(a) + b);
    }

private:
    static int64_t Term(float product) { return TruncateToInt(product); }

    T minimum_{};
    T maximum_{};
    rx::ReactiveProperty<T> current_{T{}};
    rx::ReactiveProperty<float> ratio_{0.0f};
    rx::ReactiveProperty<bool> depletedProperty_{false};
    T cap_{};
    T percentBonus_{};
    std::vector<int32_t> bonuses_;
    bool depleted_ = false;
    bool locked_ = false;
};

}  // namespace orvane
