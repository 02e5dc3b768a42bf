#pragma once

#include "character/modules/MoveStateFlagModule.h"
#include "character/player/PlayerController.h"
#include "character/modules/ResourceCostModule.h"
#include "foundation/hooks/EventPlayback.h"
#include "foundation/scene/SceneDirectoryBase.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "foundation/character/TimedEffectRegistry.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "states/kindc/KindCState.h"

#include "engine/core/Time.h"

#include <memory>

namespace orvane {

// Kind-C action state of id 61: the sprint of the main table, on stamina. Clears the target of a
// player-side character on entry; released, it goes back to the walk after more than 0.1 s (at
// once when the stamina runs out). A player-side sprint that did not end in a turn picks the
// nearest target again on exit.
class KindCMainSprintState : public KindCStateOf<61> {
public:
    static constexpr int SprintAnimation = 65;
    static constexpr int FinishedBlockAnimation = 46;
    static constexpr float FixedFactorX = 0.75f;
    static constexpr float FixedFactorZ = 0.9f;
    static constexpr float SpeedScale = 0.18f;
    // Seconds without sprinting before the walk takes over (more than this).
    static constexpr float ReleaseSeconds = 0.1f;
    // The registry's meal modifier kind of the speed factor.
    static constexpr int32_t SpeedFactorKind = 8;

    const engine::Vector3& Velocity() const { return velocity_; }
    float TimeSinceStop() const { return sinceStop_; }
    bool Turned() const { return turned_; }

protected:
    void CreateModules(Modules& modules) override {
        KindCCharacter& owner = Self();
        modules.push_back(std::make_unique<ResourceCostModule>(engine::Ref<StatusSetup>(&owner.Status()),
                                                               engine::Ref<StateFlagTimer>(&owner.StaminaRegen()),
                                                               owner.Params().SprintCostPerFrame, true));
        modules.push_back(std::make_unique<MoveStateFlagModule>(engine::Ref<CharacterBase>(&owner)));
    }
    void OnEnter() override {
        sinceStop_ = 0.0f;
        velocity_ = engine::Vector3::zero();
        Self().Animation().CrossFade(SprintAnimation, CharacterAnimation::DefaultTransitionRequest, 0.0f);
        if (IsPlayer()) GameState::TargetHolder.SetValue(engine::Ref<CharacterBase>());
        turned_ = false;
    }
    void HandleMoveInput(const engine::Vector2& input) override {
        KindCCharacter& owner = Self();
        float sx = FixedFactorX;
        float sz = FixedFactorZ;
        if (!EventPlayback::IsPlaying() && IsPlayer()) {
            const float factor = CharacterStatusRegistry::Instance()->MealModifier(SpeedFactorKind).Rate;
            const CharacterParams& params = owner.Params();
            sx = params.MainSprintSpeedX * factor;
            sz = params.MainSprintSpeedZ * factor;
        }
        turned_ = owner.TryTurn(input);
        velocity_ = engine::Vector3(input.x * sx, 0.0f, input.y * sz);
    }
    void OnUpdate() override {
        KindCCharacter& owner = Self();
        if (IsPlayer()) owner.SetIsTurnLocked(false);
        if (!owner.StaminaGate()) {
            if (owner.Flag16() && !IsZero(velocity_)) {
                SetSpeedFrom(velocity_, SpeedScale);
                owner.Motor().SetMoveInput(velocity_);
                sinceStop_ = 0.0f;
                return;
            }
            sinceStop_ += engine::Time::deltaTime();
            if (sinceStop_ <= ReleaseSeconds) return;
        }
        Send(1);
    }
    void HandleCommand(int32_t command) override {
        const engine::AnimatorStateInfo info = CurrentAnimation();
        if (IsAnimation(info, FinishedBlockAnimation) && IsFinished(info)) return;
        if (command == 22) {
            const engine::Ref<TimedEffectRegistry>& effects = Self().Status().TimedEffects;
            if (effects && effects->HasSingleKeyMinusOne()) return;
        }
        Send(command);
    }
    // The controller is looked up by its name; a scene without one keeps its target.
    void OnExit() override {
        if (!IsPlayer() || turned_) return;
        const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects();
        if (!directory || !directory->Registry) return;
        const engine::Ref<PlayerController> player =
            directory->Registry->TryGetObject(PlayerController::ObjectName).As<PlayerController>();
        if (player) player->SelectNearestCandidate();
    }

private:
    engine::Vector3 velocity_;
    float sinceStop_ = 0.0f;
    bool turned_ = false;
};

}  // namespace orvane
