#pragma once

#include "ui/hud/HudCanvasPanel.h"

namespace orvane {

// The field HUD's panel host: binds its canvases to the UI camera once, and every frame shows the
// panels while a body is active, nothing hides them and no event script plays (during one, only
// when the HUD shows during events).
class AutoHudPanel : public HudCanvasPanel {
public:
    static constexpr float PlaneDistance = 25.0f;
    static constexpr int SortingOrder = 2;

    void Tick();

    static void DescribeFields(engine::Fields<AutoHudPanel>& f) { f.Base<HudCanvasPanel>(); }

protected:
    void Start() override;
    void Update() override { Tick(); }
};

}  // namespace orvane
