/*
 * On waking, offers itself to the unit panel list, if there is one, and gives its canvas the
 * set-up the battle widgets share. Text set without a label is dropped.
 */
#include "ui/hud/battle/CaptionPanel.h"

#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/battle/UnitWidgetPlacement.h"
#include "ui/menu/panels/BattleUnitPanelList.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void CaptionPanel::Awake() {
    if (const auto panels = GlobalGameState::UnitPanels()) panels->SetCaptionPanel(engine::Ref<CaptionPanel>(this));
    UnitWidgetPlacement::SetupCanvas(canvas.get());
}

void CaptionPanel::SetText(const std::string& text) {
    if (captionText) captionText->set_text(text);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CaptionPanel, CaptionPanel)
