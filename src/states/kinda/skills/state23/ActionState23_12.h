#pragma once

#include "states/kinda/skills/KindAShotState.h"

#include "engine/core/Ref.h"

namespace orvane {

// Kind 12, event 24 (and 29 for variant 3): the take-off (entry 62, its hits by the hit module);
// signal A attaches the leap effect to the character; once the take-off has finished, entry 160
// plays and the character, root motion off, is steered at 1/SteerDivisor toward its target (the
// player's current target for the player-tagged character, else the battle's player unit) until
// the leap effect no longer plays. Commands do nothing.
class ActionState23_12 : public KindASkillState<23, SkillForm{.Entry = 62, .Gauge = SkillGauge::CostB, .EntryProfile = 2}> {
public:
    static constexpr const char* LeapEffectName = "LeapTrail";
    static constexpr int32_t LeapEntry = 160;
    static constexpr float SteerDivisor = 1.5f;
    static constexpr float EffectScale = 0.75f;

    const engine::Ref<PooledEffect>& LeapEffect() const { return leapEffect; }
    bool Leaping() const { return leaping; }

    void SpawnLeapEffect();

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void HandleCommand(int32_t) override {}
    void OnRelayTick1() override { SpawnLeapEffect(); }

private:
    engine::Ref<PooledEffect> leapEffect;
    bool leaping = false;
};

}  // namespace orvane
