/*
 * Supplies an empty body for each hook, so a module overrides only what it needs. StateModuleHook
 * compares a module's virtual table with that of a plain StateModule, so the class must stay
 * instantiable.
 */
#pragma once

#include "character/modules/IStateModule.h"

namespace orvane {

// An IStateModule whose every operation does nothing; modules override the few they use.
class StateModule : public IStateModule {
public:
    // Keep these bodies empty: a hook inherited from here counts as not the module's own and may
    // be skipped.
    void OnNewCommand(int32_t) override {}
    void OnCommand(int32_t) override {}
    void OnMoveInput(const engine::Vector2&) override {}
    void OnStateContinued() override {}
    void OnEnter() override {}
    void OnUpdate() override {}
    void OnExit() override {}
    void OnRelayEvent1(const std::any&) override {}
    void OnRelayEvent2(const std::any&) override {}
    void OnRelayEvent3(const std::any&) override {}
    void OnRelayEvent4(const std::any&) override {}
    void OnRelayTick1() override {}
    void OnRelayTick2() override {}
    void OnAnimatorState(const engine::AnimatorStateInfo&) override {}
    void OnRelayEvent5(const std::any&) override {}
    void OnRelayEvent6(const std::any&) override {}
};

}  // namespace orvane
