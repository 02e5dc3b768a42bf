/*
 * Plays a character's collapse and sends event 0 when it ends. The derived classes supply the
 * animation list and the ground flag; the flag decides whether the module is added and how the
 * effects are turned. Entry does the work in order: effects, health correction, animation, stop,
 * voice. After that the state only waits for one of its own animations to finish.
 */
#include "boot/settings/SystemSettingsModel.h"
#include "character/modules/StateModule984.h"
#include "foundation/core/numeric/IIntRange.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "gameplay/KindACharacterLink.h"
#include "presentation/assets/AssetKeys.h"
#include "presentation/effects/EffectPool.h"
#include "states/kinda/hits/KindAAirCollapseBackState.h"
#include "states/kinda/hits/KindAAirCollapseFrontState.h"
#include "states/kinda/hits/KindACollapseBackState.h"
#include "states/kinda/hits/KindACollapseFrontState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace orvane {

namespace {

// fmod keeps the sign of its input, so -90 stays -90 and needs the added 360 to become 270, while
// 450 becomes 90.
float Wrap360(float angle) {
    float wrapped = std::fmod(angle, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    return wrapped;
}

// The hit recorded last came from in front of the owner; false once its attacker is gone.
bool LastHitFromFront(const KindACharacter& owner) {
    // The source is tested before use because the attacker may no longer exist; callers then treat
    // the hit as one from behind.
    const engine::Ref<CharacterBase> source = KindAHitParts::HitSource(owner);
    return source && CharacterStateSupport::IsPointFromFront(owner, source->transform()->position(),
                                                             CharacterStateSupport::FrontThreshold);
}

}  // namespace

void KindACollapseState::CreateModules(Modules& modules) {
    if (ground_) modules.push_back(std::make_unique<StateModule984>(engine::Ref<MoverCore>(&Parts::Mover(Owner()))));
}

// The list size is passed as the upper bound, which must be exclusive, since the last valid index
// is one less.
int32_t KindACollapseState::PickIndex() { return engine::Random::Range(0, static_cast<int32_t>(animations_.size())); }

// Index 1 is animation 138 in this class's list. The test is for exactly 0, so a missing record or
// a negative value falls back to the random choice.
int32_t KindACollapseFrontState::PickIndex() {
    const std::shared_ptr<CharacterStatus> record = Parts::OwnRecord(Owner());
    if (record && record->SubParameter3 == 0.0f) return 1;
    return KindACollapseState::PickIndex();
}

void KindACollapseState::OnEnter() {
    KindACharacter& owner = Owner();
    // Tested before the registry step below, so the effects depend on the health as it was at
    // entry.
    if (Parts::HealthDepleted(owner) && SystemSettingsModel::Instance()->EffectsEnabled->Value()) {
        engine::Vector3 rotation(0.0f, -90.0f, 0.0f);
        if (ground_) {
            const engine::Vector3 euler = owner.transform()->rotation().eulerAngles();
            rotation = engine::Vector3(Wrap360(euler.x), Wrap360(euler.y), Wrap360(euler.z));
            // For a character facing along x, the negated yaw is the opposite direction: 90
            // becomes -90, which equals 270.
            if (!LastHitFromFront(owner)) rotation = -rotation;
        }
        const engine::Ref<engine::Transform>& anchor = owner.Link.Checked().EffectAnchor;
        // Without an anchor the effects are spawned with an empty parent.
        const engine::Ref<engine::GameObject> parent = anchor ? anchor->gameObject() : engine::Ref<engine::GameObject>();
        const engine::Ref<EffectPool> pool = EffectPool::Instance();
        for (const char* effect : {DefeatEffectA, DefeatEffectB})
            pool->Spawn(effect, engine::Vector3::zero(), rotation, engine::Vector3::one(), parent, false);
    }
    // The registry can say a character is depleted while its own health range does not; this
    // brings the range down to match. HasInstance is asked first, so Instance is used only when a
    // registry exists.
    if (!Parts::IsPlayerSide(owner) && CharacterStatusRegistry::HasInstance()) {
        std::shared_ptr<CharacterStatus> status;
        if (CharacterStatusRegistry::Instance()->TryGetStatus(owner.SoundRowId, status) && status &&
            status->SubParameter3 <= 0.0f) {
            // Uses the range's own minimum, which need not be 0, and skips characters without a
            // health range.
            if (IIntRange* health = Parts::Health(owner)) health->SetValue(health->Minimum());
        }
    }
    // PickIndex is virtual, so the front ground collapse applies its own rule here. The result
    // indexes the list unchecked, so an override must stay within its size.
    Parts::Animation(owner).CrossFade(animations_[static_cast<size_t>(PickIndex())],
                                      CharacterAnimation::DefaultTransitionRequest, 0.0f);
    Parts::Stop(owner);
    Parts::PlayVoice(owner, AssetKeys::DownVoices());
}

void KindACollapseState::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    // Checks against the whole list because the chosen index is not stored; a finished animation
    // from before the collapse does not match.
    if (AnimStateInfoExt::IsFinished(info) && Parts::IsAny(info, animations_)) Send(0);
}

}  // namespace orvane
