/*
 * Input and movement are split here: the input handler only turns the character and stores a
 * scaled velocity, and the update acts on what is stored. Each update sends event 61, drives the
 * motor or sends event 0. The velocity outlives the update, so it stays in force until the next
 * input call or the next entry replaces it.
 */
#pragma once

#include "character/modules/MoveStateFlagModule.h"
#include "foundation/hooks/EventPlayback.h"
#include "states/kindc/KindCState.h"

#include <memory>

namespace orvane {

// Kind-C action state of id 1: the walk of the main table, at the record's main move speeds (the
// fixed factors during an event script). Returns to the idle without input or stamina.
class KindCMainMoveState : public KindCStateOf<1> {
public:
    static constexpr int MoveAnimation = 30;
    static constexpr float ScriptFactorX = 0.3f;
    static constexpr float ScriptFactorZ = 0.4f;
    static constexpr float SpeedScale = 0.58f;

    const engine::Vector3& Velocity() const { return velocity_; }

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<MoveStateFlagModule>(engine::Ref<CharacterBase>(&Self())));
    }
    void OnEnter() override {
        Self().StartRegeneration();
        // Clears what the previous walk left behind; an update that comes before any input
        // therefore sends event 0.
        velocity_ = engine::Vector3::zero();
        Self().Animation().CrossFade(MoveAnimation, CharacterAnimation::DefaultTransitionRequest, 0.0f);
    }
    void HandleMoveInput(const engine::Vector2& input) override {
        KindCCharacter& owner = Self();
        float sx = ScriptFactorX;
        float sz = ScriptFactorZ;
        if (!EventPlayback::IsPlaying()) {
            const CharacterParams& params = owner.Params();
            sx = params.MainMoveSpeedX;
            sz = params.MainMoveSpeedZ;
        }
        owner.TryTurn(input);
        // Input y becomes world z. During a script, input (0.5, 1) is stored as (0.15, 0, 0.4).
        velocity_ = engine::Vector3(input.x * sx, 0.0f, input.y * sz);
    }
    void OnUpdate() override {
        KindCCharacter& owner = Self();
        const bool open = !owner.StaminaGate();
        // Tested before the walking branch, whose condition also holds here and would keep the
        // sprint from ever starting.
        if (!IsZero(velocity_) && owner.Flag16() && open) {
            Send(61);
            return;
        }
        if (open && !IsZero(velocity_)) {
            SetSpeedFrom(velocity_, SpeedScale);
            owner.Motor().SetMoveInput(velocity_);
            return;
        }
        Send(0);
    }
    void HandleCommand(int32_t command) override {
        // Command 13 needs a direction: it is dropped while the stored velocity is zero.
        if (command == 13 && IsZero(velocity_)) return;
        Send(command);
    }

private:
    engine::Vector3 velocity_;
};

}  // namespace orvane
