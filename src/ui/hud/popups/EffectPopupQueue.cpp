/*
 * Shows queued popups in order, driven by a per-frame Pump that starts the next one when none is
 * current or the current one is holding. Start publishes the component on the HUD's panel, where
 * OfHud finds it for spawners. A static initializer also makes it the source behind the general
 * PopupQueue.
 */
#include "ui/hud/popups/EffectPopupQueue.h"

#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/gauges/AutoHudPanel.h"
#include "ui/hud/HudStatusPanel.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/gauges/PlayerLocator.h"

#include "engine/core/TypeRegistry.h"
#include "rx/ObservableTriggers.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::EffectPopupQueue, EffectPopupQueue)

namespace orvane {

void EffectPopupQueue::Start() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    if (hud && hud->hudPanel) hud->hudPanel->effectPopupQueue = engine::Ref<EffectPopupQueue>(this);
    const engine::Ref<EffectPopupQueue> self(this);
    rx::UpdateAsObservable(this)
        .Subscribe([self](const rx::Unit&) {
            if (self) self->Pump();
        })
        .AddTo(this);
    if (startPrefab) engine::Object::Instantiate(startPrefab, transform().get())->SetActive(true);
}

void EffectPopupQueue::Pump() {
    if (queue.empty()) return;
    // A popup that is gone counts like none, so its disappearance cannot block the queue.
    if (!current || current->isHolding) ShowNext();
}

void EffectPopupQueue::ShowNext() {
    while (!queue.empty() && !queue.front()) queue.pop_front();
    if (queue.empty()) return;
    current = queue.front();
    queue.pop_front();
    // Popups wait deactivated, so this one is activated before its show starts.
    current->gameObject()->SetActive(true);
    if (!GetPlayerBodyTransform()) {
        engine::Object::Destroy(current->gameObject());
        return;
    }
    current->ShowAsync().Forget();
}

void EffectPopupQueue::SetVisible(bool visible) {
    if (panelA) panelA->SetActive(visible);
    if (panelB) panelB->SetActive(visible);
    if (statusPanel) statusPanel->gameObject()->SetActive(visible);
}

engine::Ref<engine::Transform> EffectPopupQueue::GetPlayerBodyTransform() {
    return PlayerLocator::GetPlayerBodyTransform();
}

engine::Ref<EffectPopupQueue> EffectPopupQueue::OfHud() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    return hud && hud->hudPanel ? hud->hudPanel->effectPopupQueue : engine::Ref<EffectPopupQueue>();
}

namespace {

// The popup spawners above the player queue their popups through this.
[[maybe_unused]] const bool popupQueueSet = [] {
    // The queue is looked up when the source is called, not here, because static initialization
    // runs before a HUD has registered its queue.
    PopupQueue::SetSource([] { return engine::Ref<IPopupQueue>(EffectPopupQueue::OfHud()); });
    return true;
}();

}  // namespace

void EffectPopupQueue::DescribeFields(engine::Fields<EffectPopupQueue>& f) {
    f("panelA", &EffectPopupQueue::panelA)("panelB", &EffectPopupQueue::panelB)(
        "statusPanel", &EffectPopupQueue::statusPanel)("startPrefab", &EffectPopupQueue::startPrefab);
}

}  // namespace orvane
