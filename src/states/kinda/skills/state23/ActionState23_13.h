#pragma once

#include "states/kinda/skills/KindAShotState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <any>
#include <memory>
#include <vector>

namespace orvane {

class HitDefinition;

// Kind 16: faces the battle's player unit while no shot is out; signal A lights a hand effect on
// each of the owner's attach transforms; the hit cue fires a shot at the cue's offset (forward
// offset along world x, not mirrored) that steps ProjectileStepB along the owner's current forward
// every interval of its timer until its hitbox is gone. Leaving ends the run's shots.
class ActionState23_13 : public KindAShotState<skillform::Shot23> {
public:
    static constexpr const char* HandEffectName = "HandGlow";
    static constexpr const char* ShotEffectName = "ShotOrb";
    static constexpr const char* HitboxName = "ShotHitBox";

    const engine::Ref<engine::GameObject>& HitboxObject() const { return hitboxObject; }
    const engine::Ref<PooledEffect>& ShotEffect() const { return shotEffect; }

    void LightHands();
    void Fire(const std::shared_ptr<HitDefinition>& cue);

protected:
    void OnEnter() override;
    void OnExit() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void OnRelayTick1() override { LightHands(); }
    void OnRelayEvent1(const std::any& payload) override { Fire(KindASkillActs::HitCue(payload)); }

private:
    engine::Ref<engine::GameObject> hitboxObject;
    engine::Ref<PooledEffect> shotEffect;
    // Every shot of the run, each moved by its own timer.
    std::vector<ShotMover::Shot> shots;
};

}  // namespace orvane
