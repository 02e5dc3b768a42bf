/*
 * Builds a panel host's two panels from their prefabs and switches their visibility. SetVisible
 * goes through ApplyVisible, which reaches the popup queue and panel A.
 */
#include "ui/hud/HudCanvasPanel.h"

#include "ui/hud/popups/EffectPopupQueue.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void HudCanvasPanel::InstantiatePanels() {
    if (panelPrefabA) panelInstanceA = engine::Object::Instantiate(panelPrefabA, transform().get());
    if (panelPrefabB) panelInstanceB = engine::Object::Instantiate(panelPrefabB, transform().get());
}

// Panel B keeps its own active state, and the hidden flag is not changed here either. The queue
// and panel A are tested separately, so one still follows when the other is absent.
void HudCanvasPanel::ApplyVisible(bool visible) {
    if (effectPopupQueue) effectPopupQueue->SetVisible(visible);
    if (panelInstanceA) panelInstanceA->SetActive(visible);
}

void HudCanvasPanel::SetVisible(bool visible) { ApplyVisible(visible); }

void HudCanvasPanel::DescribeFields(engine::Fields<HudCanvasPanel>& f) {
    f("hidden", &HudCanvasPanel::hidden)("effectPopupQueue", &HudCanvasPanel::effectPopupQueue)(
        "panelPrefabA", &HudCanvasPanel::panelPrefabA)("panelPrefabB", &HudCanvasPanel::panelPrefabB);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::HudCanvasPanel, HudCanvasPanel)
