#pragma once

#include "presentation/focus/MenuCursorBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace ui {
class Selectable;
}  // namespace ui

namespace orvane {

// A menu of four entries, each showing its own panel while it has the focus (the panel's cursor
// stays off until the panel is entered). Two rules grey out and skip entries: with the quest rule,
// an active quest greys entry 0 and starts on entry 1; with the milestone rule, milestone level 1
// greys entry 1 and vertical navigation passes over it.
class PanelListCursor : public MenuCursorBase {
public:
    static constexpr std::string_view GreyedColourText = "#646464";

    // One per entry, in entry order; each carries a cursor of its own.
    std::vector<engine::Ref<engine::GameObject>> Panels;
    // The four entry buttons.
    std::vector<engine::Ref<engine::GameObject>> Entries;
    // Selectables beside the entries; the quest rule uses the first and the third.
    std::vector<engine::Ref<ui::Selectable>> Neighbours;
    bool MilestoneRule = false;
    bool QuestRule = false;

    void BindInput() override;
    void Select(const engine::Ref<engine::GameObject>& item) override;
    void ApplyQuestRule();
    void ApplyMilestoneRule();
    static void DisablePanelCursor(const engine::Ref<engine::GameObject>& panel);
    static void EnablePanelCursor(const engine::Ref<engine::GameObject>& panel);

    void OnEnable() override;

    static void DescribeFields(engine::Fields<PanelListCursor>& f);
};

}  // namespace orvane
