/*
 * Turns requests by state index or hash into cross-fades on layer 0 and keeps the hash of the last
 * one that was accepted, so the animator can be put back into that state later. Override
 * controllers are built from the entries, held through Adopt and then handed to the animator.
 * PlayOverrideClip writes into the held controller, so a SelectOverrideController call has to come
 * first. The weapon row, speed and pause flag are stored here as well, which lets them be applied
 * again after a controller swap or a pause.
 */
#include "character/animation/CharacterAnimation.h"

#include "character/animation/AnimationStateNames.h"
#include "character/utilities/CharacterUtil.h"
#include "foundation/character/CharacterBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

#include <cstdio>
#include <limits>
#include <stdexcept>
#include <utility>

namespace orvane {

// Built on the first call and shared afterwards. The index is padded to three digits, so 7 gives
// "Anim007" and 163 gives "Anim163", which fits the 16-character buffer.
const std::array<std::string, CharacterAnimation::StateCount>& CharacterAnimation::StateNames() {
    static const std::array<std::string, StateCount> names = [] {
        std::array<std::string, StateCount> n;
        for (int i = 0; i < StateCount; ++i) {
            char text[16];
            std::snprintf(text, sizeof text, "Anim%03d", i);
            n[static_cast<size_t>(i)] = text;
        }
        return n;
    }();
    return names;
}

const std::array<std::string, 3>& CharacterAnimation::ShortStateNames() {
    static const std::array<std::string, 3> names = {"ShortAction0", "ShortAction1", "ShortAction2"};
    return names;
}

// Same order as ShortStateNames, so one index addresses a name and its hash.
const std::array<int, 3>& CharacterAnimation::ShortStateHashes() {
    static const std::array<int, 3> hashes = {engine::Animator::StringToHash(ShortStateNames()[0]),
                                              engine::Animator::StringToHash(ShortStateNames()[1]),
                                              engine::Animator::StringToHash(ShortStateNames()[2])};
    return hashes;
}

int CharacterAnimation::StateHash(int index) { return engine::Animator::StringToHash(AnimationStateNames::GetName(index)); }

bool CharacterAnimation::IsState(const engine::AnimatorStateInfo& info, int index) {
    return AnimationStateNames::IsState(info, index);
}

// Needs TargetAnimator to be set, by the serialized field or by Awake. ApplyWeaponParametersScaled
// can run without an animator and so tests the reference itself instead of coming through here.
engine::Animator& CharacterAnimation::Target() const { return *TargetAnimator.operator->(); }

// --- cross-fades ---------------------------------------------------------------------------------

engine::AnimatorStateInfo CharacterAnimation::CrossFade(int index, float transition, float timeOffset) {
    // Worked out first, so a bad index fails before the animator or the remembered state is
    // touched.
    const int hash = StateHash(index);
    // The comparison is exact, which works because 0.25 has an exact binary form. With
    // DefaultTransition at 0.1, a request of 0.25 lasts 0.1 s, while a request of 0.2 stays 0.2.
    const float duration = transition == DefaultTransitionRequest ? DefaultTransition : transition;
    return CrossFadeHash(hash, duration, timeOffset);
}

engine::AnimatorStateInfo CharacterAnimation::CrossFadeExact(int index, float transition, float timeOffset) {
    if (index < 0 || index >= static_cast<int>(ShortStateHashes().size()))
        throw std::out_of_range("CharacterAnimation: short state index " + std::to_string(index) + " is outside 0..2");
    // The transition passes through unchanged: 0.25 here means 0.25 s whatever DefaultTransition
    // holds.
    return CrossFadeHash(ShortStateHashes()[static_cast<size_t>(index)], transition, timeOffset);
}

engine::AnimatorStateInfo CharacterAnimation::CrossFadeHash(int hash, float duration, float timeOffset) {
    engine::Animator& animator = Target();
    if (animator.gameObject()->activeInHierarchy()) {
        animator.CrossFadeInFixedTime(hash, duration, 0, timeOffset, 0.0f);
        // An accepted cross-fade also becomes the loop state. A dropped one leaves the earlier
        // hash, so ReturnToLoopState and OnEnable still go to the last state that was really
        // requested.
        currentStateHash_ = hash;
    }
    return animator.GetCurrentAnimatorStateInfo(0);
}

engine::AnimatorStateInfo CharacterAnimation::GetCurrentStateInfo() const {
    return Target().GetCurrentAnimatorStateInfo(0);
}

void CharacterAnimation::SetLoopState(int hash) {
    // Stored before the call because ReturnToLoopState reads it. Storing 0 clears the loop state,
    // and the call then does nothing.
    currentStateHash_ = hash;
    ReturnToLoopState();
}

void CharacterAnimation::ReturnToLoopState() {
    if (currentStateHash_ == 0) return;
    // The largest float as time offset lies beyond the length of the state, so it is entered at
    // its end instead of being played again from the start.
    Target().CrossFadeInFixedTime(currentStateHash_, DefaultTransition, 0, std::numeric_limits<float>::max(), 0.0f);
}

// --- speed and parameters ------------------------------------------------------------------------

void CharacterAnimation::SetPaused(bool paused) {
    paused_ = paused;
    // speed_ survives the pause: SetSpeed(0.5) while paused only stores 0.5, and SetPaused(false)
    // then applies it.
    Target().set_speed(paused_ ? 0.0f : speed_);
}

void CharacterAnimation::SetSpeed(float speed) {
    speed_ = speed < 0.0f ? 0.0f : (speed > 1.0f ? 1.0f : speed);
    if (!paused_) Target().set_speed(speed_);
}

void CharacterAnimation::ApplySpeedScale() { Target().SetFloat(SpeedScaleParameter, SpeedScale); }

void CharacterAnimation::SetSpeedParameter(const engine::Vector3& velocity, float scale) {
    // Set every frame by the moving states: the name's hash is worked out once.
    static const int hash = engine::Animator::StringToHash(MoveSpeedParameter);
    // The vertical part is dropped, so falling or jumping does not count as movement. Velocity (3,
    // 7, 4) with scale 0.5 gives 5 x 0.5 = 2.5.
    Target().SetFloat(hash, engine::Vector3(velocity.x, 0.0f, velocity.z).magnitude() * scale);
}

void CharacterAnimation::SetWeaponData(const WeaponData& row) {
    // Kept as a copy, since OnEnable and SwitchController apply the row again later.
    weapon_ = row;
    ApplyWeaponParameters();
}

void CharacterAnimation::ApplyWeaponParameters() { ApplyWeaponParametersScaled(1.0f); }

void CharacterAnimation::ApplyWeaponParametersScaled(float factor) {
    if (!gameObject() || !TargetAnimator) return;
    const auto values = weapon_.AnimatorValues(factor);
    // Values and parameter names are paired by position, so the order of AnimatorValues has to
    // match WeaponParameters.
    for (size_t k = 0; k < values.size(); ++k) TargetAnimator->SetFloat(WeaponParameters[k], values[k]);
}

// --- override controllers ------------------------------------------------------------------------

namespace {
// A source that is already an override controller is cloned; anything else becomes the base of a
// new one. Either way the clips set later go into a controller of this character's own.
std::shared_ptr<engine::AnimatorOverrideController> BuildFrom(const engine::Ref<engine::RuntimeAnimatorController>& source) {
    if (const auto* over = dynamic_cast<const engine::AnimatorOverrideController*>(source.get()))
        return CharacterUtil::CloneOverrideController(*over);
    return std::make_shared<engine::AnimatorOverrideController>(source);
}
}  // namespace

void CharacterAnimation::Adopt(std::shared_ptr<engine::AnimatorOverrideController> controller) {
    // Has to run before ownedOverride_ is overwritten, which would release the previous controller
    // while the new one still refers to it as its base. This happens when two selections in a row
    // find no entry: the second wraps the controller the first one assigned.
    if (ownedOverride_ && controller->runtimeAnimatorController().raw() == ownedOverride_.get())
        controller->ownedBase = std::move(ownedOverride_);
    ownedOverride_ = std::move(controller);
    overrideController_ = engine::Ref<engine::AnimatorOverrideController>(ownedOverride_.get());
}

void CharacterAnimation::AssignToAnimator() { Target().set_runtimeAnimatorController(overrideController_); }

bool CharacterAnimation::ApplyKindEntry(int32_t kind, bool alternate) {
    for (const OverrideControllerEntry& entry : OverrideEntries) {
        if (entry.Kind != kind) continue;
        Adopt(BuildFrom(alternate ? entry.AlternateController : entry.PrimaryController));
        // Depends on useKindClip_, so SelectOverrideController stores that flag before it calls
        // here.
        if (useKindClip_ && kind == KindClipKind) overrideController_->Set(KindClipSlot, KindClip);
        AssignToAnimator();
        return true;
    }
    return false;
}

void CharacterAnimation::SelectOverrideController(int32_t kind, bool byType, int32_t type, bool useKindClip) {
    overrideKind_ = kind;
    useKindClip_ = useKindClip;
    engine::Animator& animator = Target();
    // Without entries the wrapper is only held here; the animator keeps the controller it has.
    if (OverrideEntries.empty()) {
        Adopt(std::make_shared<engine::AnimatorOverrideController>(animator.runtimeAnimatorController()));
        return;
    }
    // A type other than 0 takes precedence over the kind. Type 12 takes the first HighTypesKind
    // entry; type 15 fits neither range and goes to the wrapper at the end, without trying the
    // kind.
    if (byType && type != 0) {
        for (const OverrideControllerEntry& entry : OverrideEntries) {
            const bool low = entry.Kind == OverrideControllerEntry::LowTypesKind && type >= 1 && type <= 10;
            const bool high = entry.Kind == OverrideControllerEntry::HighTypesKind && type >= 11 && type <= 14;
            if (!low && !high) continue;
            Adopt(BuildFrom(entry.PrimaryController));
            AssignToAnimator();
            return;
        }
    } else if (ApplyKindEntry(kind, false)) {
        return;
    }
    Adopt(std::make_shared<engine::AnimatorOverrideController>(animator.runtimeAnimatorController()));
    AssignToAnimator();
}

// When the kind has no entry, the controller in use stays.
void CharacterAnimation::BuildAlternateOverride() { ApplyKindEntry(overrideKind_, true); }

void CharacterAnimation::PlayOverrideClip(const engine::Ref<engine::AnimationClip>& clip, bool flag, float value) {
    engine::Animator& animator = Target();
    // Both infos are read before a clip changes, so the replay below can resume where the animator
    // was.
    const engine::AnimatorStateInfo current = animator.GetCurrentAnimatorStateInfo(0);
    const engine::AnimatorStateInfo next = animator.GetNextAnimatorStateInfo(0);
    animator.SetFloat(OverrideBlendParameter, value);
    const char* slot;
    if (slotToggle_) {
        slotToggle_ = false;
        animator.SetBool(SlotAParameter, flag);
        slot = SlotAClip;
    } else {
        slotToggle_ = true;
        animator.SetBool(SlotBParameter, flag);
        slot = SlotBClip;
    }
    engine::AnimatorOverrideController& controller = *overrideController_.operator->();
    // The slot already holds this clip, so nothing is replayed. The toggle, the flag and the blend
    // value have changed by then.
    if (controller.Get(slot).raw() == clip.raw()) return;
    controller.Set(slot, clip);
    // During a transition into a slot state the target is the one to resume; otherwise it is the
    // current state. Keeping the normalized time means a swap at 0.4 continues at 0.4.
    const engine::AnimatorStateInfo& info =
        IsState(next, OverrideSlotStateA) || IsState(next, OverrideSlotStateB) ? next : current;
    animator.Play(info.shortNameHash(), 0, info.normalizedTime());
}

void CharacterAnimation::SwitchController(bool alternate) {
    // Read before the controller is replaced, because the new one has clip slots of its own.
    const engine::Ref<engine::AnimationClip> clip = overrideController_->Get(slotToggle_ ? SlotBClip : SlotAClip);
    if (alternate)
        BuildAlternateOverride();
    else
        SelectOverrideController(overrideKind_, false, 0, useKindClip_);
    PlayOverrideClip(clip, false, 1.0f);
    engine::Animator& animator = Target();
    const engine::AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    // PlayOverrideClip has flipped the toggle by now. With the newest clip in slot A, state 162
    // hands over to 163; with slot B, 163 hands over to 162, at the same normalized time.
    if (!slotToggle_ && IsState(info, AlternateSlotStateA))
        animator.Play(StateHash(AlternateSlotStateB), 0, info.normalizedTime());
    else if (slotToggle_ && IsState(info, AlternateSlotStateB))
        animator.Play(StateHash(AlternateSlotStateA), 0, info.normalizedTime());
    // A zero step makes the animator evaluate the new state at once without advancing time.
    animator.Update(0.0f);
    ApplyWeaponParameters();
}

void CharacterAnimation::UseAlternateController() { SwitchController(true); }
void CharacterAnimation::UsePrimaryController() { SwitchController(false); }

// --- engine messages -----------------------------------------------------------------------------

void CharacterAnimation::Awake() {
    if (!TargetAnimator) TargetAnimator = GetComponentInChildren<engine::Animator>();
}

void CharacterAnimation::OnEnable() {
    // Normalized time 1 is the end of the state, so a character that is enabled again does not
    // repeat the motion.
    if (currentStateHash_ != 0) Target().Play(currentStateHash_, 0, 1.0f);
    if (CompareTag(CharacterBase::kPlayerSideTag)) ApplyWeaponParameters();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CharacterAnimation, CharacterAnimation)
