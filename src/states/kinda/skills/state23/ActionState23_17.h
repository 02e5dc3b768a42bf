#pragma once

#include "states/kinda/skills/KindAShotState.h"

#include "engine/core/Ref.h"

#include <any>
#include <memory>

namespace orvane {

class HitDefinition;

// Kind 13: signal A lights the charge effect on the owner's first child named BoneName; while it
// plays a character not under the player's control faces the battle's player unit. The hit cue turns
// the charge into a shot that steps ProjectileStepC along the owner's current forward every interval
// of its timer for ShotSeconds, after which its hitbox is destroyed. Leaving ends only the charge.
class ActionState23_17 : public KindAShotState<skillform::Shot23> {
public:
    static constexpr const char* BoneName = "ChargeBone";
    static constexpr const char* ChargeEffectName = "ChargeGlow";
    static constexpr const char* ShotEffectName = "ChargeShot";
    static constexpr const char* HitboxName = "ChargeShotHitBox";
    static constexpr float ShotSeconds = 2.0f;

    const engine::Ref<PooledEffect>& ChargeEffect() const { return chargeEffect; }
    // The latest shot of this state.
    const std::shared_ptr<ShotMover::Shot>& LastShot() const { return lastShot; }

    void Charge();
    void Fire(const std::shared_ptr<HitDefinition>& cue);

protected:
    void OnExit() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void OnRelayTick1() override { Charge(); }
    void OnRelayEvent1(const std::any& payload) override { Fire(KindASkillActs::HitCue(payload)); }

private:
    engine::Ref<PooledEffect> chargeEffect;
    std::shared_ptr<ShotMover::Shot> lastShot;
};

}  // namespace orvane
