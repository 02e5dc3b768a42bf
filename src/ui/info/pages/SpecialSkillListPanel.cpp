/*
 * Switches one panel between a list area and a detail area and fills the list from pooled rows.
 * ShowTitle brings up the list, while ShowDescription and ShowGrowth bring up the detail area
 * under a title of their own. ShowEntries only fills rows and leaves the areas as they are, so the
 * list becomes visible through ShowTitle.
 */
#include "ui/info/pages/SpecialSkillListPanel.h"

#include "ui/info/pages/ListPanelParts.h"
#include "ui/info/pages/SkillListPanel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::SpecialSkillListPanel, SpecialSkillListPanel)

namespace orvane {

void SpecialSkillListPanel::DescribeFields(engine::Fields<SpecialSkillListPanel>& f) {
    using P = SpecialSkillListPanel;
    // The strings are the names the fields are serialized under, so renaming one breaks its link
    // to saved data.
    f("ListArea", &P::ListArea)("DetailArea", &P::DetailArea)("RowPrefab", &P::RowPrefab)("TitleText", &P::TitleText)(
        "LevelText", &P::LevelText)("CostText", &P::CostText)("ListContainer", &P::ListContainer)(
        "DetailText", &P::DetailText)("GrowthGroup", &P::GrowthGroup)("RowPool", &P::RowPool);
}

void SpecialSkillListPanel::ShowTitle(std::string_view text) {
    listparts::SetText(TitleText, text);
    listparts::SetActive(ListArea, true);
    listparts::SetActive(DetailArea, false);
}

void SpecialSkillListPanel::ShowDescription(std::string_view text) {
    listparts::SetText(TitleText, SkillListPanel::LabelOrEmpty(SkillListPanel::DescriptionTitleKey));
    if (DetailText) {
        DetailText->gameObject()->SetActive(true);
        DetailText->set_text(std::string(text));
    }
    listparts::SetActive(ListArea, false);
    listparts::SetActive(DetailArea, true);
}

void SpecialSkillListPanel::ShowGrowth(int32_t level, int32_t cost) {
    listparts::SetText(TitleText, SkillListPanel::LabelOrEmpty(SkillListPanel::GrowthTitleKey));
    listparts::SetText(LevelText, std::to_string(level));
    listparts::SetText(CostText, std::to_string(cost));
    if (GrowthGroup) GrowthGroup->SetActive(true);
    listparts::SetActive(ListArea, false);
    listparts::SetActive(DetailArea, true);
}

void SpecialSkillListPanel::ShowEntries(const std::vector<SkillEntry>& entries) {
    engine::Transform* parent = listparts::ContentOf(ListContainer);
    size_t shown = 0;
    for (const SkillEntry& entry : entries) {
        // A slot past the end of the pool and an empty slot inside it are handled alike: both give
        // a null row that is instantiated below.
        engine::Ref<SpecialSkillRow> row = shown < RowPool.size() ? RowPool[shown] : engine::Ref<SpecialSkillRow>();
        if (!row) {
            if (!RowPrefab || !parent) break;
            row = engine::Object::Instantiate(RowPrefab, parent);
            // An empty slot is refilled in place, so the pool index stays equal to the entry
            // index.
            if (shown < RowPool.size())
                RowPool[shown] = row;
            else
                RowPool.push_back(row);
        }
        row->Setup(entry.Label, entry.ValueText, entry.GroupIds, entry.DescriptionKey);
        row->gameObject()->SetActive(true);
        ++shown;
    }
    // With five pooled rows and three entries, rows 3 and 4 are hidden here and wait for a longer
    // list. No entries at all hides the whole pool.
    for (size_t i = shown; i < RowPool.size(); ++i)
        if (RowPool[i]) RowPool[i]->gameObject()->SetActive(false);
}

void SpecialSkillListPanel::Clear() {
    listparts::DestroyChildren(ListContainer);
    // The pool must be emptied together with the container, or the next ShowEntries would reuse
    // rows that were destroyed.
    RowPool.clear();
}

}  // namespace orvane
