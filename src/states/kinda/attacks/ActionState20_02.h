#pragma once

#include "states/kinda/KindAStateOf.h"

#include "rx/Disposable.h"

#include "engine/math/Vector3.h"

namespace orvane {

// The plunging attack of a kind-A character (animation 43): the body falls under PlungeGravity from
// entry to exit, is steered only while off the ground, and lands (event 41) LandingDelay after its
// animation has run out on the ground. Commands have no effect.
class ActionState20_02 : public KindAStateOf<20> {
public:
    static constexpr int32_t AttackAnimation = 43;
    static inline const engine::Vector3 PlungeGravity{0.0f, -120.0f, 0.0f};
    static constexpr float LandingDelay = 0.1f;

    bool LandingPending() const { return !landingTimer_.IsDisposed(); }

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnExit() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void HandleMoveInput(const engine::Vector2& input) override;

private:
    void Land();

    rx::Disposable landingTimer_;
    engine::Vector3 savedGravity_;
};

}  // namespace orvane
