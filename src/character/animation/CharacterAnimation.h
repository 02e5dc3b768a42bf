#pragma once

#include "character/animation/OverrideControllerEntry.h"
#include "masterdata/tables/WeaponData.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

// The one way the action states drive a character's animator (layer 0): cross-fades to animator
// states addressed by their index in the state-name table, a loop state to return to, pause and
// speed, movement and weapon parameters, and clips swapped at run time through an override
// controller built from the per-kind controller entries. Transition durations and offsets are
// seconds; a requested transition of exactly 0.25 s means DefaultTransition.
class CharacterAnimation : public engine::MonoBehaviour {
public:
    static constexpr int StateCount = 164;
    // Entries of the state-name table with a role of their own.
    static constexpr int OverrideSlotStateA = 0;
    static constexpr int OverrideSlotStateB = 1;
    static constexpr int AlternateSlotStateA = 162;
    static constexpr int AlternateSlotStateB = 163;
    // The transition that stands for DefaultTransition when asked for exactly.
    static constexpr float DefaultTransitionRequest = 0.25f;

    // Animator parameters and override clip slots of the character controllers.
    static constexpr const char* MoveSpeedParameter = "MoveSpeed";
    static constexpr const char* SpeedScaleParameter = "SpeedScale";
    static constexpr const char* OverrideBlendParameter = "OverrideBlend";
    static constexpr const char* SlotAParameter = "OverrideSlotA";
    static constexpr const char* SlotBParameter = "OverrideSlotB";
    static constexpr std::array<const char*, WeaponData::AnimatorValueCount> WeaponParameters = {
        "WeaponValue1", "WeaponValue2", "WeaponValue3", "WeaponValue4",
        "WeaponValue5", "WeaponValue6", "WeaponValue7", "WeaponValue8"};
    static constexpr const char* SlotAClip = "OverrideClipA";
    static constexpr const char* SlotBClip = "OverrideClipB";
    static constexpr const char* KindClipSlot = "KindClip";
    // The kind whose controller takes KindClip.
    static constexpr int32_t KindClipKind = 3;

    // The animator state names, addressed by index (0..163).
    static const std::array<std::string, StateCount>& StateNames();
    // The hashes of the three states only CrossFadeExact plays.
    static const std::array<int, 3>& ShortStateHashes();
    static const std::array<std::string, 3>& ShortStateNames();

    // Serialized with the character.
    std::vector<OverrideControllerEntry> OverrideEntries;
    engine::Ref<engine::Animator> TargetAnimator;
    engine::Ref<engine::AnimationClip> KindClip;
    float SpeedScale = 1.0f;
    float DefaultTransition = 0.25f;

    // Each returns the current state info of layer 0 as read right after the request.
    // Fails with std::out_of_range for an index outside the table, before anything starts.
    engine::AnimatorStateInfo CrossFade(int index, float transition = DefaultTransitionRequest, float timeOffset = 0.0f);
    engine::AnimatorStateInfo CrossFadeExact(int index, float transition, float timeOffset);
    // Dropped while the animator's object is inactive (nothing is queued).
    engine::AnimatorStateInfo CrossFadeHash(int hash, float duration, float timeOffset);
    engine::AnimatorStateInfo GetCurrentStateInfo() const;

    // Remembers hash (0: none) and, unless 0, cross-fades to the end of that state.
    void SetLoopState(int hash);
    void ReturnToLoopState();

    void SetPaused(bool paused);
    // Clamped to 0..1; applied unless paused.
    void SetSpeed(float speed);
    void ApplySpeedScale();
    // The movement-speed parameter = horizontal length of velocity x scale.
    void SetSpeedParameter(const engine::Vector3& velocity, float scale);
    void SetWeaponData(const WeaponData& row);
    // The eight weapon parameters from the stored weapon row (nothing without an animator).
    void ApplyWeaponParameters();
    void ApplyWeaponParametersScaled(float factor);

    void SelectOverrideController(int32_t kind, bool byType, int32_t type, bool useKindClip);
    void BuildAlternateOverride();
    void UseAlternateController();
    void UsePrimaryController();
    // Puts clip into the override slot other than the one written last and re-plays the slot state.
    void PlayOverrideClip(const engine::Ref<engine::AnimationClip>& clip, bool flag, float value);

    // Which slot received the newest clip: false slot A, true slot B.
    bool SlotToggle() const { return slotToggle_; }
    void SetSlotToggle(bool value) { slotToggle_ = value; }

    engine::Ref<engine::AnimatorOverrideController> OverrideController() const { return overrideController_; }
    bool Paused() const { return paused_; }
    float Speed() const { return speed_; }
    int32_t OverrideKind() const { return overrideKind_; }
    const WeaponData& Weapon() const { return weapon_; }
    int CurrentStateHash() const { return currentStateHash_; }
    bool UseKindClip() const { return useKindClip_; }
    // The set-up of a body the player controls, and of one the player left.
    void EnterControlledMode() { controlledMode_ = true; }
    void LeaveControlledMode() { controlledMode_ = false; }
    bool ControlledMode() const { return controlledMode_; }

    static void DescribeFields(engine::Fields<CharacterAnimation>& f) {
        f("OverrideEntries", &CharacterAnimation::OverrideEntries)("TargetAnimator", &CharacterAnimation::TargetAnimator)(
            "KindClip", &CharacterAnimation::KindClip)("SpeedScale", &CharacterAnimation::SpeedScale)(
            "DefaultTransition", &CharacterAnimation::DefaultTransition);
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Animator& Target() const;
    static int StateHash(int index);
    static bool IsState(const engine::AnimatorStateInfo& info, int index);
    // Takes over a controller built here; one built over the previous one keeps it alive.
    void Adopt(std::shared_ptr<engine::AnimatorOverrideController> controller);
    void AssignToAnimator();
    // Step 4 of the selection: the first entry of the kind, from its primary or alternate controller.
    bool ApplyKindEntry(int32_t kind, bool alternate);
    void SwitchController(bool alternate);

    std::shared_ptr<engine::AnimatorOverrideController> ownedOverride_;
    engine::Ref<engine::AnimatorOverrideController> overrideController_;
    bool paused_ = false;
    float speed_ = 1.0f;
    int32_t overrideKind_ = 0;
    WeaponData weapon_;
    int currentStateHash_ = 0;
    bool slotToggle_ = false;
    bool useKindClip_ = false;
    bool controlledMode_ = false;
};

}  // namespace orvane
