/*
 * Selects buff effect rows through the host and carries them out on a BuffTarget. Apply and Undo
 * both switch on the row's kind, and the additive kinds are reversed by subtracting the same
 * amount, so an Undo needs a matching earlier Apply of that row. Reduction changes no value
 * itself: it only sets the state that Reduce reads later.
 */
#include "masterdata/tables/BuffSkillEffect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "masterdata/framework/MasterDataHost.h"

namespace orvane {

namespace {

// Takes sums already computed in 64 bits and pins them to the nearest int32_t limit instead of
// letting them wrap.
int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

int32_t BuffTarget::Reduce(int32_t value) const {
    if (!ReductionOn) return value;
    // Multiplying before dividing keeps the fraction: 55 at 30 percent loses 1650 / 100 = 16 and
    // leaves 39.
    return Saturate(int64_t{value} - int64_t{value} * ReductionPercent / 100);
}

int32_t BuffSkillEffect::RecoveryOf(int32_t amount, int32_t maximum) {
    const float gain = static_cast<float>(amount) * 0.01f * static_cast<float>(maximum);
    if (std::isnan(gain)) return 0;
    // The float constant rounds up to 2147483648, the first value that no longer fits, and casting
    // it would be undefined.
    if (gain >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
    if (gain <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(gain);
}

std::vector<BuffSkillEffect> BuffSkillEffect::OfGroup(const MasterDataHost& host, int32_t groupId) {
    auto rows = host.FindAll<BuffSkillEffect>(
        [groupId](const BuffSkillEffect& r) { return r->GroupId() == groupId && HasHandler(r->Kind()); });
    return rows ? std::move(*rows) : std::vector<BuffSkillEffect>();
}

BuffSkillEffect BuffSkillEffect::OfKind(const MasterDataHost& host, int32_t kind) {
    return host.Find<BuffSkillEffect>([kind](const BuffSkillEffect& r) { return r->Kind() == kind; });
}

void BuffSkillEffect::Apply(BuffTarget& target) const {
    const int32_t amount = Get()->Amount();
    // A kind without a case leaves the target unchanged.
    switch (static_cast<BuffEffectKind>(Get()->Kind())) {
        case BuffEffectKind::Strength: target.Strength = Saturate(int64_t{target.Strength} + amount); break;
        case BuffEffectKind::Trunk: target.Trunk = Saturate(int64_t{target.Trunk} + amount); break;
        case BuffEffectKind::AnimatorScale:
            // Scales the base rather than the current value, so repeated calls do not compound:
            // base 2.0 with amount 150 gives 3.0.
            for (size_t i = 0; i < target.Animator.size(); ++i)
                target.Animator[i] = target.AnimatorBase[i] * static_cast<float>(amount) / 100.0f;
            break;
        case BuffEffectKind::StateFlagA: target.StateFlagA = true; break;
        case BuffEffectKind::Recovery: {
            // The primary status is a range 0 to its maximum.
            const int64_t raised = int64_t{target.PrimaryStatus} + RecoveryOf(amount, target.PrimaryStatusMax);
            // The inner max keeps the upper bound from falling below 0, which std::clamp does not
            // allow.
            target.PrimaryStatus = Saturate(std::clamp<int64_t>(raised, 0, std::max(0, target.PrimaryStatusMax)));
            break;
        }
        case BuffEffectKind::Reduction:
            target.ReductionPercent = amount;
            target.ReductionOn = true;
            break;
        case BuffEffectKind::StateFlagB: target.StateFlagB = true; break;
    }
}

void BuffSkillEffect::Undo(BuffTarget& target) const {
    const int32_t amount = Get()->Amount();
    switch (static_cast<BuffEffectKind>(Get()->Kind())) {
        case BuffEffectKind::Strength: target.Strength = Saturate(int64_t{target.Strength} - amount); break;
        case BuffEffectKind::Trunk: target.Trunk = Saturate(int64_t{target.Trunk} - amount); break;
        case BuffEffectKind::AnimatorScale: target.Animator = target.AnimatorBase; break;
        case BuffEffectKind::StateFlagA: target.StateFlagA = false; break;
        case BuffEffectKind::Recovery: break;  // instant: nothing to undo
        // The percent stays stored, but Reduce ignores it while the switch is off.
        case BuffEffectKind::Reduction: target.ReductionOn = false; break;
        case BuffEffectKind::StateFlagB: target.StateFlagB = false; break;
    }
}

}  // namespace orvane
