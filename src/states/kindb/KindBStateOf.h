#pragma once

#include "presentation/animation/AnimStateInfoExt.h"
#include "character/animation/AnimationStateNames.h"
#include "character/machine/CharacterState.h"
#include "character/utilities/CharacterUtil.h"
#include "character/status/StateFlagTimer.h"
#include "foundation/hooks/EventPlayback.h"
#include "motor/RootMotionBridge.h"
#include "states/kindb/KindBCharacter.h"

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>

namespace orvane {

// A state of the kind-B machine whose id is Id, with the small reads its states share.
template <int32_t Id>
class KindBStateOf : public CharacterState<KindBCharacter> {
public:
    int32_t StateId() const override { return Id; }

protected:
    bool Send(int32_t event) { return this->Machine().SendEvent(ToEvent(event)); }
    KindBCharacter& Kind() const { return this->Owner(); }

    // The engine's vector equality with zero (squared length below 9.9999994e-11).
    static bool IsZero(const engine::Vector2& v) { return v == engine::Vector2::zero(); }
    static bool IsZero(const engine::Vector3& v) { return v == engine::Vector3::zero(); }
    // The info is of the animation state at index.
    static bool IsAnimation(const engine::AnimatorStateInfo& info, int index) {
        return AnimationStateNames::IsState(info, index);
    }
    static bool IsFinished(const engine::AnimatorStateInfo& info, int index) {
        return IsAnimation(info, index) && AnimStateInfoExt::IsFinished(info);
    }
    engine::AnimatorStateInfo CurrentAnimation() const { return Kind().Animation().GetCurrentStateInfo(); }
    // Cross-fade with the default transition from the start of the state.
    void Play(int index) const { Kind().Animation().CrossFade(index); }

    bool Exhausted() const { return Kind().StaminaGate().IsDepleted(); }
    bool HealthDepleted() const { return Kind().Health().IsDepleted(); }
    // The stamina regeneration; none is allowed.
    StateFlagTimer* Regen() const { return Kind().StaminaRegen(); }
    RigidMoverBody& Mover() const { return Kind().Body(); }
    // The common hit resolution of this state (CharacterState::ResolveHit).
    void Resolve(const std::shared_ptr<AttackSpec>& attack) { this->ResolveHit(attack); }
    // Where the hit effects appear: the effect anchor; none without one.
    const engine::Ref<engine::Transform>& EffectAnchor() const { return Kind().EffectAnchor(); }
    bool FacingPositiveX() const {
        return CharacterUtil::IsFacingPositiveX(Kind().Yaw());
    }
    void Stop() const { Kind().Motor().SetMoveInput(engine::Vector3::zero()); }
    // The stamina regeneration restarted at the character's rate (skipped without one).
    void StartRegeneration() const {
        if (StateFlagTimer* regen = Kind().StaminaRegen()) regen->Start(Kind().RegenRate());
    }
    // Moves the character in the air: input x and y on world x and z, times the air speed.
    void AirControl(const engine::Vector2& input) const {
        const float speed = Kind().Params().AirMoveSpeed;
        Kind().Motor().SetMoveInput(engine::Vector3(input.x * speed, 0.0f, input.y * speed));
    }
    // The move input rule of the main move and sprint: the input times the script factors while an
    // event script plays, else times the given speeds; the turn test in between (turned tells
    // whether it turned).
    engine::Vector3 MainMoveVelocity(const engine::Vector2& input, float scriptX, float scriptZ, float speedX,
                                     float speedZ, bool& turned) const {
        const bool script = EventPlayback::IsPlaying();
        const float x = input.x * (script ? scriptX : speedX);
        const float z = input.y * (script ? scriptZ : speedZ);
        turned = Kind().TryTurn(input);
        return engine::Vector3(x, 0.0f, z);
    }
    // The rigid body's velocity plus the move velocity x 2.5, as the speed parameter.
    void SetMoveSpeedParameter(const engine::Vector3& velocity, float scale) const {
        const engine::Vector3 body = Kind().GetCachedComponent()->velocity();
        Kind().Animation().SetSpeedParameter(body + velocity * 2.5f, scale);
    }
};

}  // namespace orvane
