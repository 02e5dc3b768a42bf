#include "ui/menu/captions/CaptionWidthPanel.h"

#include "foundation/state/GameState.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

bool CaptionWidthPanel::HasFlag(std::string_view name) { return GameState::Flags.HasTotal(name); }

void CaptionWidthPanel::Refresh() { SetExpanded(GameState::IsQuestActive || HasFlag(OpenFlag)); }

void CaptionWidthPanel::SetExpanded(bool expanded) {
    const engine::Vector2 size = Panel->sizeDelta();
    Panel->set_sizeDelta(engine::Vector2(expanded ? ExpandedWidth : CollapsedWidth, size.y));
    Content->SetActive(expanded);
}

void CaptionWidthPanel::RegisterMessages(engine::MessageTable<CaptionWidthPanel>& m) {
    m.Add("Refresh", &CaptionWidthPanel::Refresh).Add("SetExpanded", &CaptionWidthPanel::SetExpanded);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CaptionWidthPanel, CaptionWidthPanel)
