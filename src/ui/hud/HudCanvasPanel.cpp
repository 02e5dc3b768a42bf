#include "ui/hud/HudCanvasPanel.h"

namespace orvane {

void HudCanvasPanel::SetVisible(bool visible) {
    if (panelInstanceA) panelInstanceA->SetActive(visible);
}

}  // namespace orvane
