/*
 * Wraps one window as the field trigger prompt and registers a source through which trigger code
 * finds the current HUD's prompt. The per-frame subscription only ever hides the window; showing
 * it again takes a SetShown call.
 */
#include "ui/hud/parts/HudToggleMarker.h"

#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"

#include "rx/ObservableSources.h"

namespace orvane {

HudToggleMarker::HudToggleMarker(engine::Ref<engine::GameObject> window) : window_(std::move(window)) {
    SetShown(false);
    Bind();
}

void HudToggleMarker::Bind() {
    // The callback captures its own copy of the window reference instead of this, so it never
    // reads the marker's members.
    const engine::Ref<engine::GameObject> window = window_;
    subscriptions_.Add(rx::EveryUpdate().Subscribe([window](const int64_t&) {
        if (GlobalGameState::Hud() && !HudRoot::IsGameplayActive() && window) window->SetActive(false);
    }));
}

void HudToggleMarker::SetShown(bool shown) const {
    if (window_) window_->SetActive(shown);
}

bool HudToggleMarker::IsShown() const { return window_ && window_->activeSelf(); }

const HudToggleMarker* HudToggleMarker::Current() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    if (!hud || !hud->manager) return nullptr;
    return hud->manager->toggleMarker.get();
}

namespace {

// The field's exit triggers and the player's contact switch reach the prompt through this.
[[maybe_unused]] const bool promptSourceSet = [] {
    // The marker is looked up on every call, so null comes back whenever no HUD or manager exists.
    TriggerPrompt::SetSource([]() -> const ITriggerPrompt* { return HudToggleMarker::Current(); });
    return true;
}();

}  // namespace

}  // namespace orvane
