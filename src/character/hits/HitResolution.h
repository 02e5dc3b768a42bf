#pragma once

#include "foundation/hits/AttackSpec.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

class CharacterBase;

// The common resolution of a hit a character's action state took (CharacterState::ResolveHit runs
// it once no event script plays): the ratio-curve damage into the receiver's hit record, the hit
// sound and effect, rewards, hit counting, the guard branch, delayed or immediate damage with its
// killing-blow bookkeeping, the hit feedback, the knock-down effect and finally the reaction event
// chosen by the receiver's armour flags and the hit kind (AttackSpec::HitKind; the reaction kind of
// the sound and effect choices is AttackSpec::ParamA).
class HitResolution {
public:
    // What the resolution needs of the receiving state and its machine.
    struct Hooks {
        // Sends the event to the state's machine.
        std::function<void(int32_t)> Send;
        std::function<void(bool)> SetAllowRetransition;
        // CharacterState::ApplyDamage; whether the hit was a killing blow.
        std::function<bool(const AttackSpec&)> ApplyDamage;
        // The owner's hit feedback (not halved).
        std::function<void(const std::shared_ptr<AttackSpec>&)> HitFeedback;
    };

    // The keys and duration of the timed effect a delayed hit registers; the interval is the
    // duration, so the damage comes once, when the timer runs out.
    static constexpr int32_t DelayedKey1 = 0;
    static constexpr int32_t DelayedKey2 = 8;
    static constexpr float DelayedSeconds = 10.0f;
    // The effect shown on a character while a delayed hit is pending.
    static constexpr const char* DelayedHitEffect = "HitDelayed";
    // The guard sound's voice set (the value-cue kind of "guard").
    static constexpr int32_t GuardSoundKind = 12;
    // The guard event of a kind-2 hit by an attacker whose stance is not ready.
    static constexpr int32_t GuardEvent = 51;

    // Character ids whose kind-2 hits do nothing (neither guard nor damage); empty by default.
    static inline std::vector<int64_t> GuardExcludedIds;

    // Resolves the hit (not null) on the receiver. A destroyed attacker skips the reward, guard and
    // wear steps and the attacker's bonuses; the damage and the reaction apply (as from the front).
    // AllowRetransition is clear when it returns.
    static void Resolve(CharacterBase& receiver, const std::shared_ptr<AttackSpec>& hit, const Hooks& hooks);

    // The damage of the hit before the back-hit factor: the ratio curve over the level (the soul's
    // wear stat for a player-side attacker, else 1), the power (raised by the attack bonus), the
    // receiver's defence (raised by the defence bonus) and the hit's multiplier (raised by the
    // attacker's strength bonus percent).
    static int32_t FrontDamage(const CharacterBase& receiver, const AttackSpec& hit);
    // The damage of a hit from behind: round-to-int (damage x factor), halves to even.
    static int32_t BackDamage(int32_t damage, float factor);
};

}  // namespace orvane
