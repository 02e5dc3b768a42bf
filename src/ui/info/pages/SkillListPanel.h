#pragma once

#include "masterdata/tables/PassiveSkill.h"
#include "ui/info/pages/SkillEntry.h"
#include "ui/info/pages/SkillRow.h"
#include "ui/info/pages/StatRow.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {
class ScrollRect;
class TMP_Text;
}  // namespace ui

namespace orvane {

// The right-hand half of the character pages: a list of stat or skill rows under a title, or a
// detail area with a description or the growth counters.
class SkillListPanel : public engine::MonoBehaviour {
public:
    using Pair = std::pair<std::string, std::string>;

    // Keys of the label table (CharacterTextKeys::UiLabelTable).
    static constexpr std::string_view DescriptionTitleKey = "DescriptionTitle";
    static constexpr std::string_view GrowthTitleKey = "GrowthTitle";

    engine::Ref<engine::Component> ListArea;
    engine::Ref<engine::Component> DetailArea;
    engine::Ref<StatRow> StatRowPrefab;
    engine::Ref<SkillRow> NormalRowPrefab;
    engine::Ref<SkillRow> PassiveRowPrefab;
    engine::Ref<ui::TMP_Text> TitleText;
    engine::Ref<ui::TMP_Text> LevelText;
    engine::Ref<ui::TMP_Text> CostText;
    // Rows go under its content.
    engine::Ref<ui::ScrollRect> ListContainer;
    engine::Ref<ui::TMP_Text> DetailText;
    engine::Ref<engine::GameObject> GrowthGroup;
    std::vector<engine::Ref<StatRow>> StatRows;
    std::vector<engine::Ref<SkillRow>> SkillRows;
    // Shown only while a body is active.
    engine::Ref<engine::GameObject> BodyMarker;

    void ShowTitle(std::string_view text);
    void ShowDescription(std::string_view text);
    void ShowGrowth(int32_t level, int32_t cost);
    // An empty value makes a header; the value font is the numeric one for integers and percentages.
    // highlightThird makes the third line a bonus line.
    void ShowStats(const std::vector<Pair>& pairs, bool highlightThird);
    void ShowNormalSkills(const std::vector<SkillEntry>& entries);
    void ShowPassiveSkills(const std::vector<PassiveSkill>& rows);
    void Clear();

    // True when the value takes the numeric font: a 32-bit integer text or one holding a '%'.
    static bool IsNumericValue(std::string_view value);
    // The label table's entry, or empty when it is missing (no fallback).
    static std::string LabelOrEmpty(std::string_view key);

    static void DescribeFields(engine::Fields<SkillListPanel>& f);
};

}  // namespace orvane
