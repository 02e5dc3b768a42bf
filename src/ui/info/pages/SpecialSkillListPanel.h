/*
 * Declares a panel whose Show methods choose between a list area and a detail area, with the rows
 * held in a pool across refills.
 */
#pragma once

#include "ui/info/pages/SkillEntry.h"
#include "ui/info/pages/SpecialSkillRow.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace ui {
class ScrollRect;
class TMP_Text;
}  // namespace ui

namespace orvane {

// The list panel of the special-skill page; it keeps its rows for reuse and hides the surplus.
class SpecialSkillListPanel : public engine::MonoBehaviour {
public:
    // Shown by ShowTitle and hidden by ShowDescription and ShowGrowth; DetailArea is switched the
    // opposite way.
    engine::Ref<engine::Component> ListArea;
    engine::Ref<engine::Component> DetailArea;
    // Needed only when the pool has no row for an entry; without it, filling stops at that entry.
    engine::Ref<SpecialSkillRow> RowPrefab;
    engine::Ref<ui::TMP_Text> TitleText;
    engine::Ref<ui::TMP_Text> LevelText;
    engine::Ref<ui::TMP_Text> CostText;
    engine::Ref<ui::ScrollRect> ListContainer;
    engine::Ref<ui::TMP_Text> DetailText;
    engine::Ref<engine::GameObject> GrowthGroup;
    // Slot i shows entry i; slots beyond the last entry shown stay in the pool, inactive.
    std::vector<engine::Ref<SpecialSkillRow>> RowPool;

    void ShowTitle(std::string_view text);
    void ShowDescription(std::string_view text);
    void ShowGrowth(int32_t level, int32_t cost);
    void ShowEntries(const std::vector<SkillEntry>& entries);
    void Clear();

    static void DescribeFields(engine::Fields<SpecialSkillListPanel>& f);
};

}  // namespace orvane
