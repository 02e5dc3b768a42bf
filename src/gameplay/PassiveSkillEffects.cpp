#include "gameplay/PassiveSkillEffects.h"

#include "foundation/core/numeric/FloatTruncation.h"
#include "foundation/core/numeric/IFloatRange.h"
#include "foundation/core/numeric/IIntRange.h"

#include "engine/core/Debug.h"

#include <stdexcept>
#include <string>

namespace orvane {

namespace {
// Percent of a value: trunc(percent / 100 x v) in single precision.
int32_t PercentOf(int32_t percent, int32_t v) {
    return TruncateToInt(static_cast<float>(percent) / 100.0f * static_cast<float>(v));
}
// Unchecked 32-bit arithmetic, wrapping around.
int32_t Wrap(int64_t v) { return static_cast<int32_t>(v); }
}  // namespace

void PassiveSkillEffect3::HealOnHit() {
    if (!InBattle()) return;
    IIntRange& life = Health();
    life.Add(TruncateToInt(static_cast<float>(Field4()) * static_cast<float>(life.Maximum()) / 100.0f));
}

int32_t PassiveSkillEffect5::ModifyValue(int32_t v) const { return Wrap(static_cast<int64_t>(v) + PercentOf(Field4(), v)); }

void PassiveSkillEffect8::Absorb(int32_t amount) { Health().Add(PercentOf(Field4(), amount)); }

int32_t PassiveSkillEffect18::Reduce(int32_t v) const {
    return TruncateToInt(static_cast<float>(v) - static_cast<float>(Field4()) / 100.0f * static_cast<float>(v));
}

void PassiveSkillEffect20::Roll() {
    if (!InBattle()) return;
    SetKeyBonus(StrengthKey, RollPercent() <= Field4() ? Field5() : 0);
}

void PassiveSkillEffect22::ApplyGauge() {
    const IFloatRange& gauge = Gauge();
    const float maximum = gauge.Maximum();
    const int32_t missing = TruncateToInt((maximum - gauge.CurrentValue()) / maximum * 100.0f);
    if (Field5() == 0) {
        // Master data without a divisor: the bonus stays as it is.
        if (!warned_) engine::Debug::LogWarning(ZeroDivisorLog);
        warned_ = true;
        return;
    }
    SetKeyBonus(StrengthKey, Wrap(static_cast<int64_t>(Field4()) * (static_cast<int64_t>(missing) / Field5())));
}

}  // namespace orvane
