/*
 * Shows one timed effect as an icon with an animation matched to its duration. An entry arriving
 * in either slot is stored, its master data row gives an icon name, and the sprite is loaded
 * asynchronously for both images. Show derives the playback speed from the entry's timer, and
 * Update applies that speed or zero depending on the world pause. A single load handle is shared
 * by both slots, so the latest entry decides the icon.
 */
#include "presentation/hud/TimedEffectIcon.h"

#include "boot/AssetAddress.h"
#include "foundation/core/services/GlobalGameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/BuffSkillEffect.h"
#include "masterdata/tables/ItemEffectData.h"
#include "foundation/time/GameTimer.h"
#include "presentation/time/WorldPauseController.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace orvane {

void TimedEffectIcon::Start() {
    // Read before the subscriptions are made, because Show divides this length by the timer's
    // duration.
    stateLength_ = animator ? animator->GetCurrentAnimatorStateInfo(0).length() : 0.0f;
    const engine::Ref<TimedEffectIcon> self(this);
    effectSlotA
        .Subscribe([self](const std::shared_ptr<ExtendableEffectEntry>& entry) {
            // An empty slot or an entry without a timer leaves the current icon and speed as they
            // are.
            if (!self || !entry || !entry->Timer) return;
            self->currentEffectA = entry;
            self->LoadIconA();
            self->Show(entry->Timer);
        })
        .AddTo(gameObject().get());
    effectSlotB
        .Subscribe([self](const std::shared_ptr<SingleEffectEntry>& entry) {
            if (!self || !entry || !entry->Timer) return;
            self->currentEffectB = entry;
            self->LoadIconB();
            self->Show(entry->Timer);
        })
        .AddTo(gameObject().get());
}

// A timer without a duration would make the speed infinite: the speed stays as it is.
void TimedEffectIcon::Show(const std::shared_ptr<GameTimer>& timer) {
    if (timer->Duration() <= 0.0f) return;
    // A 1 second state and a 4 second effect give a speed of 0.25, so one cycle fills the whole
    // effect.
    animatorSpeed = stateLength_ / timer->Duration();
    if (animator) animator->set_speed(animatorSpeed);
}

void TimedEffectIcon::Update() {
    const std::shared_ptr<WorldPauseController> pause = GlobalGameState::WorldPause();
    if (!pause || !animator) return;
    // animatorSpeed itself is not changed by a pause, so the animation resumes at the right speed
    // afterwards.
    animator->set_speed(pause->IsRunning() ? animatorSpeed : 0.0f);
}

void TimedEffectIcon::LoadIconA() {
    if (!currentEffectA || !MasterDataHost::HasInstance()) return;
    const std::int32_t key = currentEffectA->Key2;
    const ItemEffectData row = MasterDataHost::Instance()->Find<ItemEffectData>(
        [key](const ItemEffectData& r) { return static_cast<std::int32_t>(r.Kind()) == key; });
    if (row && row->IconName()) LoadIcon(row->IconName()->string_view());
}

void TimedEffectIcon::LoadIconB() {
    if (!currentEffectB || !MasterDataHost::HasInstance()) return;
    const std::int32_t key = currentEffectB->Key2;
    const BuffSkillEffect row =
        MasterDataHost::Instance()->Find<BuffSkillEffect>([key](const BuffSkillEffect& r) { return r->Kind() == key; });
    if (row && row->IconName()) LoadIcon(row->IconName()->string_view());
}

void TimedEffectIcon::LoadIcon(std::string_view iconName) {
    // The old handle goes first; if the new load throws, iconHandle_ is left empty and not
    // pointing at a released asset.
    ReleaseIcon();
    const std::string address = AssetAddress::EffectIcon(iconName);
    try {
        iconHandle_ = addressables::Addressables::LoadAssetAsync<engine::Sprite>(address);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
        return;
    }
    const engine::Ref<TimedEffectIcon> self(this);
    // The callback keeps its own copy of the handle to compare with iconHandle_, which a later
    // load may have replaced by then.
    const addressables::AsyncOperationHandle<engine::Sprite> handle = iconHandle_;
    handle.OnCompleted([self, handle] {
        // A load replaced or released before it finished shows nothing.
        if (self && self->iconHandle_ == handle && handle.IsValid()) self->OnIconLoaded(handle);
    });
}

void TimedEffectIcon::OnIconLoaded(const addressables::AsyncOperationHandle<engine::Sprite>& handle) {
    const engine::Ref<engine::Sprite> sprite = handle.Result();
    if (iconImage) iconImage->set_sprite(sprite);
    if (iconOverlay) iconOverlay->set_sprite(sprite);
}

void TimedEffectIcon::ReleaseIcon() {
    if (iconHandle_.IsValid()) addressables::Addressables::Release(iconHandle_);
    // Clearing the handle prevents a second release and makes the comparison in a pending callback
    // fail.
    iconHandle_ = {};
}

void TimedEffectIcon::OnDestroy() { ReleaseIcon(); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TimedEffectIcon, TimedEffectIcon)
