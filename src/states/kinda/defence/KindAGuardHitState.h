#pragma once

#include "states/kinda/KindAStateOf.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace orvane {

// The guarded hit (id 64, entered on 66): shows the block effect and sound of the recorded hit,
// pays the partner's link gauge, plays animation 21 (pushed away from the attacker meanwhile) and
// goes back to the guard while the guard input is held, else to the idle. A hit taken meanwhile
// is judged as the guard judges it.
class KindAGuardHitState : public KindAStateOf<64> {
public:
    static constexpr int32_t Animation = 21;
    // The block effects by hit-effect kind: facing +x exactly (yaw 90), any other facing.
    static constexpr std::string_view EffectLightRight = "GuardSparkLightR";
    static constexpr std::string_view EffectLightLeft = "GuardSparkLightL";
    static constexpr std::string_view EffectHeavyRight = "GuardSparkHeavyR";
    static constexpr std::string_view EffectHeavyLeft = "GuardSparkHeavyL";

    bool Restarted() const { return restarted_; }

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override;
    void HandleCommand(int32_t command) override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;

private:
    bool restarted_ = false;
};

}  // namespace orvane
