#pragma once

#include "states/kinda/skills/KindASkillState.h"

#include "presentation/effects/PooledEffect.h"

#include "engine/core/Ref.h"

#include <any>

namespace orvane {

// Kind 10: the state-22 skill action that costs no gauge, shows outline profile 2 and spawns its
// animation's effect cues itself (the hit module leaves them alone). The effect of the last cue of a
// run is returned to the pool on exit; earlier ones play out.
class ActionState22_01
    : public KindASkillState<22, SkillForm{.Entry = 60, .Gauge = SkillGauge::None, .EntryProfile = 2}> {
public:
    const engine::Ref<PooledEffect>& ActiveEffect() const { return activeEffect; }

protected:
    void CreateModules(Modules& modules) override;
    void OnRelayEvent2(const std::any& payload) override;
    void OnExit() override;

private:
    engine::Ref<PooledEffect> activeEffect;
};

}  // namespace orvane
