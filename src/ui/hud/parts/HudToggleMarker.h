#pragma once

#include "character/player/TriggerPrompt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "rx/Disposable.h"

namespace orvane {

// The HUD's field trigger prompt: a window that field trigger code shows and hides and that the
// control switch consults. Created by the HUD manager around its fifth window; while the gameplay
// gate is closed the window is hidden every frame.
class HudToggleMarker : public ITriggerPrompt {
public:
    // Keeps the window, hides it and binds the per-frame hide.
    explicit HudToggleMarker(engine::Ref<engine::GameObject> window);
    ~HudToggleMarker() override { subscriptions_.Dispose(); }
    HudToggleMarker(const HudToggleMarker&) = delete;
    HudToggleMarker& operator=(const HudToggleMarker&) = delete;

    // Subscribes the per-frame hide (the constructor does).
    void Bind();
    // Ends the per-frame hide (the HUD's teardown).
    void Dispose() { subscriptions_.Dispose(); }

    void SetShown(bool shown) const override;
    // The window's own active flag; false without a window.
    bool IsShown() const override;
    const engine::Ref<engine::GameObject>& Window() const { return window_; }

    // The prompt of the registered HUD's manager, or null without one.
    static const HudToggleMarker* Current();

private:
    rx::CompositeDisposable subscriptions_;
    engine::Ref<engine::GameObject> window_;
};

}  // namespace orvane
