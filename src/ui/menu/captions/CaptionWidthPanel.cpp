/*
 * Chooses between the wide and the narrow caption panel. Refresh works the choice out from the
 * game state and SetExpanded applies it; both answer to messages. No choice is stored, so a later
 * Refresh replaces one made directly through SetExpanded.
 */
#include "ui/menu/captions/CaptionWidthPanel.h"

#include "foundation/state/GameState.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

bool CaptionWidthPanel::HasFlag(std::string_view name) { return GameState::Flags.HasTotal(name); }

void CaptionWidthPanel::Refresh() { SetExpanded(GameState::IsQuestActive || HasFlag(OpenFlag)); }

// The size is written as a pair, so the current y is read back: (199, 80) becomes (640, 80) on
// expanding.
void CaptionWidthPanel::SetExpanded(bool expanded) {
    // A part the scene leaves unset is passed over.
    if (Panel) Panel->set_sizeDelta(engine::Vector2(expanded ? ExpandedWidth : CollapsedWidth, Panel->sizeDelta().y));
    if (Content) Content->SetActive(expanded);
}

void CaptionWidthPanel::RegisterMessages(engine::MessageTable<CaptionWidthPanel>& m) {
    m.Add("Refresh", &CaptionWidthPanel::Refresh).Add("SetExpanded", &CaptionWidthPanel::SetExpanded);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CaptionWidthPanel, CaptionWidthPanel)
