#pragma once

#include "character/modules/GroundLockModule.h"
#include "character/modules/MoveStateFlagModule.h"
#include "states/kindc/KindCState.h"

#include "engine/math/Quaternion.h"

#include <memory>

namespace orvane {

// Kind-C action state of id 9: the idle of the main table. Regenerates stamina; entered while the
// stamina is exhausted it rests (animation 22) and ignores input and commands until the gate opens,
// then shows its idle pose once. Runs the character's behaviour and asks for the guard (event 64)
// on every update while the guard is held.
class KindCMainIdleState : public KindCStateOf<9> {
public:
    static constexpr int RestAnimation = 22;
    static constexpr int IdlePositiveX = 24;
    static constexpr int IdleNegativeX = 25;
    static constexpr int FinishedBlockAnimation = 46;
    static constexpr int BlockingAnimation = 49;
    static constexpr float WalkThreshold = 0.01f;

    bool IdleChosen() const { return idleChosen_; }

protected:
    void CreateModules(Modules& modules) override {
        KindCCharacter& owner = Self();
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&owner.Motor())));
        modules.push_back(std::make_unique<MoveStateFlagModule>(engine::Ref<CharacterBase>(&owner)));
    }
    void OnEnter() override {
        KindCCharacter& owner = Self();
        owner.StartRegeneration();
        owner.SetStanceMode(true);
        owner.Motor().UpdateHoldTimer(false);
        owner.Motor().SetMoveInput(engine::Vector3::zero());
        owner.StaminaRegen().Trigger();
        const bool positive = BodyFacesPositiveX();
        if (owner.StaminaGate()) {
            owner.Animation().CrossFade(RestAnimation, 0.0f, 0.0f);
            owner.EnterRest();
        } else {
            owner.Animation().CrossFade(positive ? IdlePositiveX : IdleNegativeX, 0.0f, 0.0f);
        }
    }
    void OnUpdate() override {
        KindCCharacter& owner = Self();
        if (owner.StaminaGate()) return;
        owner.RunBehaviour(true);
        if (!idleChosen_) {
            const float yaw = engine::Quaternion::LookRotation(owner.transform()->forward()).eulerAngles().y;
            owner.Animation().CrossFade(CharacterUtil::IsFacingPositiveX(yaw) ? IdlePositiveX : IdleNegativeX, 0.0f,
                                        0.0f);
            idleChosen_ = true;
        }
        if (owner.CommandLatch()) Send(64);
    }
    void HandleMoveInput(const engine::Vector2& input) override {
        KindCCharacter& owner = Self();
        if (owner.StaminaGate()) return;
        owner.TryTurn(input);
        if (input.x > WalkThreshold || input.x < -WalkThreshold || input.y != 0.0f) Send(1);
    }
    void HandleCommand(int32_t command) override {
        if (Self().StaminaGate()) return;
        if (command == 17 || command == 20) {
            const engine::AnimatorStateInfo info = CurrentAnimation();
            if ((IsFinished(info) && IsAnimation(info, FinishedBlockAnimation)) || IsAnimation(info, BlockingAnimation))
                return;
        }
        Send(command);
    }
    void OnExit() override { idleChosen_ = false; }
    // A character standing in its idle can be struck: the hit goes to the common resolution, as in
    // the reaction states (without it a placed enemy took no hit until something else moved it).
    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override { Resolve(attack); }

private:
    bool idleChosen_ = false;
};

}  // namespace orvane
