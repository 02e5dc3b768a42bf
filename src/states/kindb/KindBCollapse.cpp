/*
 * Carries out the on-feet collapse of a kind-B character. On entry it spawns the defeat effects if
 * they apply, then Collapse brings the health in line with the registered status, stops the
 * character and plays the animation and sound. The template's body lives here, so it links only
 * for ids instantiated explicitly below.
 */
#include "boot/SystemSettingsModel.h"
#include "gameplay/CharacterStatus.h"
#include "gameplay/CharacterStatusRegistry.h"
#include "gameplay/SoundEffectPlayer.h"
#include "presentation/EffectPool.h"
#include "states/kindb/KindBAirCollapseState.h"
#include "states/kindb/KindBCollapseState.h"

namespace orvane {

template <int32_t Id>
void KindBCollapseBase<Id>::Collapse(int animationNegativeX, int animationPositiveX) {
    KindBCharacter& owner = Kind();
    if (!owner.IsPlayerSide()) {
        const engine::Ref<CharacterStatusRegistry> registry = CharacterStatusRegistry::Instance();
        std::shared_ptr<CharacterStatus> status;
        // The persistent hit points are the status's current gauge value.
        if (registry && registry->TryGetStatus(owner.Status().Calculator->CharacterId(), status) && status &&
            status->SubParameter3 <= 0.0f) {
            if (const std::shared_ptr<IIntRange>& health = owner.Status().Status) health->SetValue(health->Minimum());
        }
    }
    this->Stop();
    this->Play(this->Side(animationNegativeX, animationPositiveX));
    if (AssetManager::HasInstance() && owner.Status().SoundPlayer)
        owner.Status().SoundPlayer->PlayOncePerFrame(AssetManager::Instance()->GetSoundAssetSlot78(), -1, 1.0f);
}

template class KindBCollapseBase<72>;

void KindBCollapseState::OnEnter() {
    KindBCharacter& owner = Kind();
    // This test runs before Collapse, which may itself lower the health to its minimum, so a drop
    // made there does not bring up the effects.
    if (owner.Health().IsDepleted() && SystemSettingsModel::Instance()->EffectsEnabled->Value() &&
        EffectPool::HasInstance()) {
        engine::Vector3 angles = owner.transform()->rotation().eulerAngles();
        // A hit from behind, or one without an attacker, flips the sign of all three angles: (0,
        // 90, 0) becomes (0, -90, 0), which turns the effects the opposite way.
        if (!LastHitFromFront()) angles = -angles;
        const engine::Ref<engine::GameObject> parent =
            owner.EffectAnchor() ? owner.EffectAnchor()->gameObject() : engine::Ref<engine::GameObject>();
        const engine::Ref<EffectPool> pool = EffectPool::Instance();
        for (const char* name : {DefeatEffectA, DefeatEffectB})
            pool->Spawn(name, engine::Vector3::zero(), angles, engine::Vector3(1.0f, 1.0f, 1.0f), parent, false);
    }
    Collapse(AnimationNegativeX, AnimationPositiveX);
}

}  // namespace orvane
