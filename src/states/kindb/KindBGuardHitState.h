#pragma once

#include "states/kindb/KindBGuardState.h"

namespace orvane {

// Kind-B action state of id 64: the guarded hit. Pushed away from the attacker by the blocked
// hit, shows the hit effect and plays its sound by the hit's effect kind, adds the weapon's gain to
// the partner's gauge, and staggers 1 s of world-scaled time; then back to the guard while it is
// held, else to the idle. Further blocked hits do not restart it.
class KindBGuardHitState : public KindBCombatState<64> {
public:
    static constexpr float StaggerSeconds = 1.0f;
    // The effects of hit-effect kinds 1 and 2: the first while the yaw is not exactly 90.
    static constexpr const char* Kind1Effect = "GuardSparkLeft";
    static constexpr const char* Kind1EffectFacing90 = "GuardSparkRight";
    static constexpr const char* Kind2Effect = "GuardBurstLeft";
    static constexpr const char* Kind2EffectFacing90 = "GuardBurstRight";

    float StaggerTime() const { return staggerTime_; }

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override {
        KindBGuardDecision::Apply(Kind(), attack, [this](int32_t event) { Send(event); });
    }
    void HandleCommand(int32_t command) override {
        if (command == 68) Send(68);
    }

private:
    float staggerTime_ = 0.0f;
};

}  // namespace orvane
