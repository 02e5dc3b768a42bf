#pragma once

#include "states/kinda/skills/KindAShotState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <any>
#include <memory>
#include <vector>

namespace orvane {

class HitDefinition;

// Kind 20 (outline profile 2): every hit cue fires ShotWave with ShotWaveHitBox from beside the
// owner (the cue's offset applied crosswise, not mirrored by the facing; the effect turned 180
// about y unless facing +X), an endless shot stepping ProjectileStepB along the owner's current
// forward until its hitbox is gone. Each shot moves its own objects; exit ends every shot of the run.
class ActionState24_13 : public KindAShotState<skillform::Shot24, true, 24> {
public:
    static constexpr const char* ShotEffectName = "ShotWave";
    static constexpr const char* HitboxName = "ShotWaveHitBox";

    const engine::Ref<engine::GameObject>& HitboxObject() const { return hitboxObject; }
    const engine::Ref<PooledEffect>& ShotEffect() const { return shotEffect; }

    void Fire(const std::shared_ptr<HitDefinition>& cue);

protected:
    void OnEnter() override;
    void OnExit() override;
    void OnRelayEvent1(const std::any& payload) override { Fire(KindASkillActs::HitCue(payload)); }

private:
    engine::Ref<engine::GameObject> hitboxObject;
    engine::Ref<PooledEffect> shotEffect;
    std::vector<ShotMover::Shot> shots;
};

}  // namespace orvane
