#pragma once

#include "states/kindb/KindBCombatState.h"

#include <functional>
#include <memory>

namespace orvane {

// The guard decision the kind-B guard and guarded hit share: blocks a hit from the front (or one
// from behind by an attacker type in one of its guard-breaking states), records the blocked amount
// as the last hit, makes a player-side guard's attacker recoil (command 67), then event 66. A hit
// from behind, or one whose definition pierces the guard, goes to the common hit resolution.
struct KindBGuardDecision {
    // Whether a hit from behind by an attacker of the type in the state is blocked.
    static bool BlocksFromBehind(int32_t attackerType, int32_t attackerState);
    // send: the state's event sender.
    static void Apply(KindBCharacter& owner, const std::shared_ptr<AttackSpec>& attack,
                      const std::function<void(int32_t)>& send);
};

// Kind-B action state of id 64: the guard. Holds the body in place, pays the defend cost once and
// stamina continuously, and stays while the guard input is held and stamina is left. Blocked hits
// lead to the guarded hit; command 68 to the finishing blow.
class KindBGuardState : public KindBCombatState<64> {
public:
    static constexpr int GuardAnimation = 17;
    static constexpr float ContinuousCostFactor = 4.0f;

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override {
        Stop();
        Kind().Animation().CrossFade(GuardAnimation, 0.0f, 0.0f);
    }
    void OnUpdate() override {
        if (Exhausted() || !Kind().CommandLatch()) Send(0);
    }
    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override {
        KindBGuardDecision::Apply(Kind(), attack, [this](int32_t event) { Send(event); });
    }
    void HandleCommand(int32_t command) override {
        if (command == 68) Send(68);
    }
};

}  // namespace orvane
