#pragma once

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/math/Vector2.h"

#include <any>
#include <cstdint>

namespace orvane {

// A small behaviour object of an action state: the state runs the matching hook of each of its
// modules, in order, before its own hook of the same name.
class IStateModule {
public:
    virtual ~IStateModule() = default;

    virtual void OnNewCommand(int32_t command) = 0;
    virtual void OnCommand(int32_t command) = 0;
    virtual void OnMoveInput(const engine::Vector2& input) = 0;
    virtual void OnStateContinued() = 0;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
    virtual void OnRelayEvent1(const std::any& payload) = 0;
    virtual void OnRelayEvent2(const std::any& payload) = 0;
    virtual void OnRelayEvent3(const std::any& payload) = 0;
    virtual void OnRelayEvent4(const std::any& payload) = 0;
    virtual void OnRelayTick1() = 0;
    virtual void OnRelayTick2() = 0;
    virtual void OnAnimatorState(const engine::AnimatorStateInfo& info) = 0;
    virtual void OnRelayEvent5(const std::any& payload) = 0;
    virtual void OnRelayEvent6(const std::any& payload) = 0;
};

}  // namespace orvane
