/*
 * Switches panels as the current entry changes and rewires the entries' vertical navigation from
 * GameState. Enabling binds the input, and binding applies the quest rule, then the milestone
 * rule, then resets the selection, so the default item chosen by the quest rule is in place before
 * the reset. The rules read GameState only when they are called, so a later change of quest or
 * milestone has no effect here until the next binding or direct call.
 */
#include "ui/menu/cursors/PanelListCursor.h"

#include "foundation/state/GameState.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "engine/math/ColorUtility.h"
#include "ui/Graphic.h"
#include "ui/Selectable.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::PanelListCursor, PanelListCursor)

namespace orvane {

namespace {

constexpr engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};

// An index past the end, a null entry and an entry without a Selectable all give an empty
// reference, so the rules need one test only.
engine::Ref<ui::Selectable> ButtonOf(const std::vector<engine::Ref<engine::GameObject>>& entries, size_t i) {
    return i < entries.size() && entries[i] ? entries[i]->GetComponent<ui::Selectable>() : engine::Ref<ui::Selectable>();
}

engine::Ref<ui::Selectable> At(const std::vector<engine::Ref<ui::Selectable>>& list, size_t i) {
    return i < list.size() ? list[i] : engine::Ref<ui::Selectable>();
}

// The graphic of the entry's first child, tinted with the greyed colour (when its text parses) or white.
void TintFirstChild(const std::vector<engine::Ref<engine::GameObject>>& entries, size_t i, bool greyed) {
    if (i >= entries.size() || !entries[i] || entries[i]->transform()->childCount() == 0) return;
    auto graphic = entries[i]->transform()->GetChild(0)->gameObject()->GetComponent<ui::Graphic>();
    if (!graphic) return;
    if (!greyed) {
        graphic->set_color(White);
        return;
    }
    engine::Color colour;
    // When the text does not parse, the graphic keeps the colour it had.
    if (engine::ColorUtility::TryParseHtmlString(PanelListCursor::GreyedColourText, colour)) graphic->set_color(colour);
}

}  // namespace

void PanelListCursor::OnEnable() {
    BindInput();
    if (!Panels.empty()) DisablePanelCursor(Panels.front());
}

void PanelListCursor::BindInput() {
    MenuCursorBase::BindInput();
    ApplyQuestRule();
    ApplyMilestoneRule();
    ResetSelection();
}

void PanelListCursor::Select(const engine::Ref<engine::GameObject>& item) {
    // Selecting the current entry again stops here, so a panel cursor that was switched on in the
    // meantime stays on.
    if (item == Current()) return;
    MenuCursorBase::Select(item);
    for (size_t i = 0; i < Entries.size(); ++i) {
        const engine::Ref<engine::GameObject> panel = i < Panels.size() ? Panels[i] : engine::Ref<engine::GameObject>();
        if (!panel) continue;
        // Compared with Current() after the base call rather than with item, so the panels follow
        // what the base really selected. The null test keeps an empty entry from matching an empty
        // current item.
        if (Entries[i] && Entries[i] == Current()) {
            panel->SetActive(true);
            DisablePanelCursor(panel);
        } else {
            panel->SetActive(false);
        }
    }
}

void PanelListCursor::ApplyQuestRule() {
    if (!QuestRule) return;
    const auto entry1 = ButtonOf(Entries, 1);
    if (!entry1) return;
    // This is a copy: the link changes below take effect only with set_navigation at the end.
    ui::Navigation navigation = entry1->navigation();
    const auto neighbour0 = At(Neighbours, 0);
    if (GameState::IsQuestActive) {
        if (neighbour0) neighbour0->set_enabled(false);
        TintFirstChild(Entries, 0, true);
        SetDefaultItem(Entries[1]);
        // An empty link, so moving up from entry 1 cannot reach the greyed entry's side.
        navigation.selectOnUp = {};
    } else {
        if (neighbour0) neighbour0->set_enabled(true);
        TintFirstChild(Entries, 0, false);
        SetDefaultItem(Entries.empty() ? engine::Ref<engine::GameObject>() : Entries[0]);
        navigation.selectOnUp = neighbour0;
    }
    navigation.selectOnDown = At(Neighbours, 2);
    entry1->set_navigation(navigation);
}

void PanelListCursor::ApplyMilestoneRule() {
    if (!MilestoneRule) return;
    const auto b0 = ButtonOf(Entries, 0), b1 = ButtonOf(Entries, 1), b2 = ButtonOf(Entries, 2), b3 = ButtonOf(Entries, 3);
    if (!b0 || !b2) return;
    const bool skipEntry1 = GameState::MilestoneLevel == 1;
    ui::Navigation first = b0->navigation();
    ui::Navigation third = b2->navigation();
    // With level 1, down from entry 0 goes to entry 2 and up from entry 2 goes to entry 0; with
    // level 2 both lead to entry 1. A missing entry 1 or 3 just leaves an empty link.
    first.selectOnDown = skipEntry1 ? b2 : b1;
    third.selectOnUp = skipEntry1 ? b0 : b1;
    third.selectOnDown = b3;
    b0->set_navigation(first);
    b2->set_navigation(third);
    TintFirstChild(Entries, 1, skipEntry1);
}

void PanelListCursor::DisablePanelCursor(const engine::Ref<engine::GameObject>& panel) {
    if (!panel) return;
    if (auto cursor = panel->GetComponent<MenuCursorBase>()) cursor->set_enabled(false);
}

void PanelListCursor::EnablePanelCursor(const engine::Ref<engine::GameObject>& panel) {
    if (!panel) return;
    if (auto cursor = panel->GetComponent<MenuCursorBase>()) cursor->set_enabled(true);
}

void PanelListCursor::DescribeFields(engine::Fields<PanelListCursor>& f) {
    using P = PanelListCursor;
    f.Base<MenuCursorBase>()("Panels", &P::Panels)("Entries", &P::Entries)("Neighbours", &P::Neighbours)(
        "MilestoneRule", &P::MilestoneRule)("QuestRule", &P::QuestRule);
}

}  // namespace orvane
