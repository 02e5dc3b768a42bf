#pragma once

#include "presentation/animation/AnimStateInfoExt.h"
#include "character/animation/AnimationStateNames.h"
#include "character/animation/CharacterAnimation.h"
#include "character/utilities/CharacterUtil.h"
#include "character/status/StateFlagTimer.h"
#include "character/status/StatusSetup.h"
#include "foundation/core/services/IGameSettings.h"
#include "foundation/core/numeric/IFloatRange.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "gameplay/stats/CharacterParams.h"
#include "gameplay/KindACharacterLink.h"
#include "motor/RigidMoverBody.h"
#include "motor/RootMotionBridge.h"
#include "states/kinda/KindACharacter.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace orvane {

// What the kind-A defence states (dodge, backstep, rolls, guard, parry, stagger, finishing blow)
// read of their owner; a missing part is a null access.
struct KindADefenceParts {
    // The float with bits 0x3eaa7efa: the half-width of the depth band of the move input.
    static constexpr float DepthBand = 0.333f;

    static KindACharacterLink& Link(const KindACharacter& owner) { return owner.Link.Checked(); }
    static CharacterParams& Params(const KindACharacter& owner) {
        return CharacterParams::FromComponentA(&Link(owner)).Checked();
    }
    static RootMotionBridge& Mover(const KindACharacter& owner) { return Link(owner).Mover(); }
    static engine::Ref<RootMotionBridge> MoverRef(const KindACharacter& owner) {
        return engine::Ref<RootMotionBridge>(&Mover(owner));
    }
    static RigidMoverBody& Body(const KindACharacter& owner) { return Mover(owner).Motor().Checked(); }
    static StatusSetup& Status(const KindACharacter& owner) { return owner.Parameters(); }
    static engine::Ref<StatusSetup> StatusRef(const KindACharacter& owner) {
        return engine::Ref<StatusSetup>(&Status(owner));
    }
    // The stamina regeneration: the link's, else the one on the character's object.
    static engine::Ref<StateFlagTimer> StaminaRegen(const KindACharacter& owner) {
        const engine::Ref<StateFlagTimer>& linked = Link(owner).StaminaRegen;
        return linked ? linked : owner.GetComponent<StateFlagTimer>();
    }
    static bool StaminaExhausted(const KindACharacter& owner) { return Link(owner).GateStatus().IsDepleted(); }
    static float StaminaValue(const KindACharacter& owner) {
        const auto& stamina = Status(owner).Resource();
        if (!stamina) throw engine::NullReferenceException("The status has no stamina.");
        return stamina->CurrentValue();
    }
    static CharacterAnimation& Animation(const KindACharacter& owner) {
        return Link(owner).Animation.Checked();
    }
    static engine::Animator& Animator(const KindACharacter& owner) {
        return Animation(owner).TargetAnimator.Checked();
    }
    // Whether the animator's current state of layer 0 is the entry index of the state-name table.
    static bool CurrentIs(const KindACharacter& owner, int32_t index) {
        return AnimationStateNames::IsState(Animation(owner).GetCurrentStateInfo(), index);
    }
    static bool IsFinished(const engine::AnimatorStateInfo& info, int32_t index) {
        return AnimationStateNames::IsState(info, index) && AnimStateInfoExt::IsFinished(info);
    }
    static void CrossFade(const KindACharacter& owner, int32_t index, float transition) {
        Animation(owner).CrossFade(index, transition, 0.0f);
    }

    // Euler y of the owner's rotation, 0..360.
    static float Yaw(const KindACharacter& owner) { return owner.transform()->rotation().eulerAngles().y; }
    static bool IsZero(const engine::Vector3& v) { return v.sqrMagnitude() < 9.9999994e-11f; }
    static bool IsZero(const engine::Vector2& v) { return v.sqrMagnitude() < 9.9999994e-11f; }
    // A depth input: x within the band and y not 0.
    static bool IsDepthInput(const engine::Vector2& v) { return -DepthBand <= v.x && v.x <= DepthBand && v.y != 0.0f; }
    static bool AgainstFacing(const KindACharacter& owner, float x) {
        return CharacterUtil::PointsAgainstFacing(Yaw(owner), x);
    }

    // The settings values, those of a new asset until the boot has registered one.
    static float OffsetA() {
        const engine::Ref<IGameSettings> settings = IGameSettings::Instance();
        return settings ? settings->OffsetA() : IGameSettings::DefaultOffsetA;
    }
    static float OffsetB() {
        const engine::Ref<IGameSettings> settings = IGameSettings::Instance();
        return settings ? settings->OffsetB() : IGameSettings::DefaultOffsetB;
    }
    static float GuardUseScale() {
        const engine::Ref<IGameSettings> settings = IGameSettings::Instance();
        return settings ? settings->Scale() : IGameSettings::DefaultScale;
    }
    static float DodgeSpeed(const KindACharacter& owner) { return Params(owner).DodgeSpeed + OffsetA(); }
    static float BackDodgeSpeed(const KindACharacter& owner) { return Params(owner).BackDodgeSpeed + OffsetB(); }

    static bool IsPlayerSide(const CharacterBase& character) {
        return character.gameObject()->CompareTag(CharacterBase::kPlayerSideTag);
    }
    // Player-tagged, or a kind-A character of a special kind.
    static bool IsPlayerSideOrSpecial(const CharacterBase& character) {
        if (IsPlayerSide(character)) return true;
        const auto* kindA = dynamic_cast<const KindACharacter*>(&character);
        return kindA && kindA->IsSpecialKind();
    }
};

}  // namespace orvane
