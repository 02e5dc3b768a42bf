/*
 * Fills a row with one icon for each timed effect reported by the active character, up to a limit.
 * Start watches the active body's character component; on a change, OnCharacterChanged clears the
 * row and subscribes to the new registry's two streams. Each added entry goes through AddIcon,
 * which instantiates the prefab and writes the entry into the matching slot, where the icon picks
 * it up.
 */
#include "presentation/hud/TimedEffectIconList.h"

#include "foundation/character/ActiveBodyHooks.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/character/StatusComponentQueries.h"
#include "foundation/character/TimedEffectRegistry.h"

#include "engine/core/TypeRegistry.h"
#include "rx/ObservableSources.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::TimedEffectIconList, TimedEffectIconList)

namespace orvane {

void TimedEffectIconList::Start() {
    rx::ObserveEveryValueChanged<engine::Ref<CharacterComponent>>(
        [] {
            const engine::Ref<engine::GameObject> body = ActiveBodyHooks::Body ? ActiveBodyHooks::Body() : engine::Ref<engine::GameObject>();
            // The search includes inactive children, so a character component on a disabled child
            // object is still found.
            return body ? body->GetComponentInChildren<CharacterComponent>(true) : engine::Ref<CharacterComponent>();
        },
        this)
        .Subscribe([this](const engine::Ref<CharacterComponent>& component) { OnCharacterChanged(component); })
        .AddTo(this);
}

void TimedEffectIconList::OnCharacterChanged(const engine::Ref<CharacterComponent>& component) {
    // Clearing comes before the early return, so a character without timed effects ends with an
    // empty row and no subscription to the previous registry.
    Clear();
    // An active body's character component is an extended one with its timed effects.
    const engine::Ref<TimedEffectRegistry> effects = StatusComponentQueries::TimedEffects(component);
    if (!effects) return;
    TimedEffectRegistry& registry = *effects;
    extendableSubscription_ = registry.ExtendableAdded().Subscribe(
        [this](const std::shared_ptr<ExtendableEffectEntry>& entry) { AddIcon(entry, &TimedEffectIcon::effectSlotA); });
    extendableSubscription_->AddTo(this);
    singleSubscription_ = registry.SingleAdded().Subscribe(
        [this](const std::shared_ptr<SingleEffectEntry>& entry) { AddIcon(entry, &TimedEffectIcon::effectSlotB); });
    singleSubscription_->AddTo(this);
}

// The member pointer selects the slot to fill, which lets one function serve both entry types.
template <class Entry>
void TimedEffectIconList::AddIcon(const Entry& entry, rx::ReactiveProperty<Entry> TimedEffectIcon::*property) {
    // Entries over the limit are dropped, not queued: with MaxIcons at 20, the 21st since the last
    // Clear gets no icon.
    if (static_cast<int32_t>(icons_.size()) >= MaxIcons) return;
    if (!IconPrefab) return;
    const engine::Ref<TimedEffectIcon> icon = engine::Object::Instantiate(IconPrefab, transformPtr());
    // Passing false keeps the prefab's local position and scale relative to the row.
    icon->transform()->SetParent(transformPtr(), false);
    ((*icon).*property).SetValue(entry);
    icons_.push_back(icon->gameObject());
}

void TimedEffectIconList::Clear() {
    // The subscriptions end before the icons are destroyed, so no entry can be added to a row
    // being emptied.
    if (extendableSubscription_) extendableSubscription_->Dispose();
    extendableSubscription_.reset();
    if (singleSubscription_) singleSubscription_->Dispose();
    singleSubscription_.reset();
    for (const engine::Ref<engine::GameObject>& icon : icons_) engine::Object::Destroy(icon);
    icons_.clear();
}

}  // namespace orvane
