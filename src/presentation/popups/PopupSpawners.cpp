// The two spawners of floating popups above the player, and the number popup.
#include "presentation/popups/PlayerPopupSpawner.h"
#include "presentation/popups/ValuePopupSpawner.h"

#include "foundation/state/GameState.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/hud/HudPlacement.h"
#include "presentation/popups/PlayerAnchor.h"
#include "presentation/popups/PopupQueue.h"

#include "engine/core/TypeRegistry.h"

#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::PlayerPopupSpawner, PlayerPopupSpawner)
ENGINE_REGISTER_TYPE_NAMED(orvane::ValuePopupSpawner, ValuePopupSpawner)
ENGINE_REGISTER_TYPE_NAMED(orvane::ValuePopup, ValuePopup)

namespace orvane {

namespace {

// Takes the catalog getter as a member pointer so that the instance check sits in one place.
// Without an asset manager the result is empty, and the callers then skip the sound.
AssetManager::SoundRef CatalogSound(AssetManager::SoundRef (AssetManager::*slot)() const) {
    if (!AssetManager::HasInstance()) return {};
    return (AssetManager::Instance().get()->*slot)();
}

// Places the popup at the world position in the area, which becomes its area.
void PlacePopup(FloatingPopup& popup, const engine::Ref<ui::RectTransform>& area, const engine::Vector3& position) {
    HudPlacement::Place(*popup.transformPtr(), position, area.get());
    popup.canvasArea = area;
}

}  // namespace

void ValuePopup::SetValue(std::int32_t value) {
    if (Text) Text->set_text(std::to_string(value));
}

void PlayerPopupSpawner::Start() {
    // The lambda holds a Ref and tests it before use, so an event that arrives after this
    // component is destroyed does nothing. AddTo ties the subscription to the component.
    engine::Ref<PlayerPopupSpawner> self(this);
    GameState::SoulLevelChanged.Subscribe([self](const std::int32_t& value) {
        if (self) self->OnEvent(value);
    }).AddTo(this);
}

// The published level is not used, and the sound plays even when Spawn returns no popup.
void PlayerPopupSpawner::OnEvent(std::int32_t /*value*/) {
    Spawn();
    if (const AssetManager::SoundRef sound = CatalogSound(&AssetManager::GetAssetSlot19)) sound->Play2D();
}

engine::Ref<FloatingPopup> PlayerPopupSpawner::Spawn() {
    const std::optional<engine::Vector3> position = PlayerAnchor::Position();
    const engine::Ref<IPopupQueue> queue = PopupQueue::OfHud();
    // All three are checked before Instantiate, so a popup that could not be placed or queued is
    // not created at all.
    if (!position || !queue || !PopupPrefab) return {};
    engine::Ref<FloatingPopup> popup = engine::Object::Instantiate(PopupPrefab, transform()->parent().get());
    PlacePopup(*popup, Area, *position);
    queue->Enqueue(popup);
    return popup;
}

void ValuePopupSpawner::Start() {
    engine::Ref<ValuePopupSpawner> self(this);
    GameState::ItemGrantEvents.Subscribe([self](const std::pair<std::int32_t, engine::Vector3>& event) {
        if (self) self->OnValue(event);
    }).AddTo(this);
}

// The position carried by the event is ignored: the popup goes above the player, and without a
// player position the value is not shown.
void ValuePopupSpawner::OnValue(const std::pair<std::int32_t, engine::Vector3>& event) {
    if (const std::optional<engine::Vector3> position = PlayerAnchor::Position()) Spawn(event.first, *position);
}

engine::Ref<ValuePopup> ValuePopupSpawner::Spawn(std::int32_t value, const engine::Vector3& position) {
    const engine::Ref<IPopupQueue> queue = PopupQueue::OfHud();
    if (!queue || !PopupPrefab) return {};
    // The field has to be set before PlaceAt, which works on CurrentPopup and does nothing while
    // it is empty. The next spawn overwrites it, so it refers to the latest popup only.
    CurrentPopup = engine::Object::Instantiate(PopupPrefab, transform()->parent().get());
    PlaceAt(position);
    CurrentPopup->SetValue(value);
    // Played from the spawner's own transform, not from the popup's, whose object is deactivated
    // right after.
    if (const AssetManager::SoundRef sound = CatalogSound(&AssetManager::GetAssetSlot69))
        sound->Play(transformPtr());
    // Deactivated before it enters the queue, so that it stays hidden while it waits its turn.
    CurrentPopup->gameObject()->SetActive(false);
    queue->Enqueue(CurrentPopup);
    return CurrentPopup;
}

void ValuePopupSpawner::PlaceAt(const engine::Vector3& position) {
    if (CurrentPopup) PlacePopup(*CurrentPopup, Area, position);
}

}  // namespace orvane
