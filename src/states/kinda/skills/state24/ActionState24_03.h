#pragma once

#include "states/kinda/skills/KindASkillState.h"

#include "presentation/effects/PooledEffect.h"

#include "engine/core/Ref.h"

namespace orvane {

// Kind 3: the state-24 action with the animator float held at 2 that absorbs hits (and so hides
// the HUD's target marker on the character) from entry to exit; signal A spawns the body effect
// under the character, and the last one spawned is returned to the pool on exit.
class ActionState24_03 : public KindASkillState<24, skillform::Float24> {
public:
    static constexpr const char* BodyEffectName = "BodyAura";

    const engine::Ref<PooledEffect>& BodyEffect() const { return bodyEffect; }

protected:
    void OnEnter() override;
    void OnExit() override;
    void OnRelayTick1() override;

private:
    engine::Ref<PooledEffect> bodyEffect;
};

}  // namespace orvane
