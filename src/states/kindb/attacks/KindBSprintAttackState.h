#pragma once

#include "character/hits/AttackHitModule.h"
#include "motor/RigidMoverBody.h"
#include "states/kindb/KindBStateOf.h"

#include <string>
#include <vector>

namespace orvane {

// Kind-B action state of id 63: the leap attack out of the sprint. Launches the body along its
// forward and up at the leap speed; when animation 38 has played, back into the sprint while the
// stick is held, else to the idle. Commands are not acted on while it plays.
class KindBSprintAttackState : public KindBStateOf<63> {
public:
    static constexpr int AttackAnimation = 38;
    static constexpr float UngroundedSeconds = 0.2f;

    const engine::Vector2& LastMoveInput() const { return lastInput_; }

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<AttackHitModule>(engine::Ref<CharacterBase>(&Kind()),
                                                            static_cast<float>(Kind().Params().Level),
                                                            std::vector<std::string>{AnimationStateNames::GetName(AttackAnimation)}));
    }
    void OnEnter() override {
        // A stick released before this attack does not count as held.
        lastInput_ = engine::Vector2::zero();
        Stop();
        KindBCharacter& owner = Kind();
        RigidMoverBody& body = owner.Body();
        body.SetVerticalVelocity((owner.transform()->forward() + engine::Vector3::up()) *
                                 static_cast<float>(owner.LeapSpeed));
        body.ForceUngrounded(UngroundedSeconds);
        Play(AttackAnimation);
    }
    void HandleMoveInput(const engine::Vector2& input) override { lastInput_ = input; }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (!IsFinished(info, AttackAnimation)) return;
        if (!IsZero(lastInput_)) Send(1);
        Send(0);
    }

private:
    engine::Vector2 lastInput_;
};

}  // namespace orvane
