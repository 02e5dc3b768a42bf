/*
 * Plays the sound shared by both collapses and, for the collapse on the feet, spawns the defeat
 * effects before the collapse begins.
 */
#include "boot/settings/SystemSettingsModel.h"
#include "gameplay/ActorView.h"
#include "presentation/effects/EffectPool.h"
#include "states/kindb/hits/KindBAirCollapseState.h"
#include "states/kindb/hits/KindBCollapseState.h"

namespace orvane {

template <int AnimationA, int AnimationB>
void KindBCollapseBase<AnimationA, AnimationB>::CollapseWithSound() {
    this->Collapse();
    // Without an asset manager the collapse still happens, only silently.
    if (AssetManager::HasInstance())
        this->Kind().Link->Sound.PlayOncePerFrame(AssetManager::Instance()->GetSoundAssetSlot78(), -1, 1.0f);
}

// The member template is defined in this source file, so each animation pair in use needs its
// instantiation here, or its states fail to link.
template class KindBCollapseBase<136, 142>;
template class KindBCollapseBase<148, 151>;

void KindBCollapseState::OnEnter() {
    KindBCharacter& owner = Kind();
    if (owner.Health().IsDepleted() && SystemSettingsModel::Instance()->EffectsEnabled->Value() &&
        EffectPool::HasInstance()) {
        engine::Vector3 angles = owner.transform()->rotation().eulerAngles();
        // Negating the angles mirrors the effects: a yaw of 90 becomes -90, the opposite side.
        if (!LastHitFromFront()) angles = -angles;
        const engine::Ref<engine::GameObject> parent =
            owner.EffectAnchor() ? owner.EffectAnchor()->gameObject() : engine::Ref<engine::GameObject>();
        const engine::Ref<EffectPool> pool = EffectPool::Instance();
        for (const char* name : {DefeatEffectA, DefeatEffectB})
            pool->Spawn(name, engine::Vector3::zero(), angles, engine::Vector3(1.0f, 1.0f, 1.0f), parent, false);
    }
    CollapseWithSound();
}

}  // namespace orvane
