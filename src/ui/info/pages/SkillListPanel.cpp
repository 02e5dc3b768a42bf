/*
 * Fills one panel that shows either a list or a detail area. ShowTitle turns the list on and the
 * detail off; ShowDescription and ShowGrowth do the reverse and look up their own titles. The row
 * methods fill the list without switching areas, so ShowTitle has to be called as well to bring it
 * up. Stat rows and skill rows are tracked in separate vectors but share the parent under
 * ListContainer; Clear empties both.
 */
#include "ui/info/pages/SkillListPanel.h"

#include "foundation/core/text/ParseUtil.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "ui/info/pages/ListPanelParts.h"
#include "ui/info/text/CharacterTextKeys.h"
#include "ui/info/text/InfoFonts.h"
#include "ui/info/text/MenuTextKeys.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/ScrollRect.h"
#include "ui/tmp/TMP_Text.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::SkillListPanel, SkillListPanel)

namespace orvane {

void SkillListPanel::DescribeFields(engine::Fields<SkillListPanel>& f) {
    using P = SkillListPanel;
    f("ListArea", &P::ListArea)("DetailArea", &P::DetailArea)("StatRowPrefab", &P::StatRowPrefab)(
        "NormalRowPrefab", &P::NormalRowPrefab)("PassiveRowPrefab", &P::PassiveRowPrefab)("TitleText", &P::TitleText)(
        "LevelText", &P::LevelText)("CostText", &P::CostText)("ListContainer", &P::ListContainer)(
        "DetailText", &P::DetailText)("GrowthGroup", &P::GrowthGroup)("StatRows", &P::StatRows)(
        "SkillRows", &P::SkillRows)("BodyMarker", &P::BodyMarker);
}

std::string SkillListPanel::LabelOrEmpty(std::string_view key) {
    return MenuTextKeys::FindEntry(CharacterTextKeys::UiLabelTable, key).value_or(std::string());
}

bool SkillListPanel::IsNumericValue(std::string_view value) {
    // '12%' is accepted here and '250' by the parse below, while '17.5' passes neither and gets
    // the text font.
    if (value.find('%') != std::string_view::npos) return true;
    int32_t number = 0;
    return ParseUtil::TryParseInt(value, number, 0);
}

// The text is shown as given, not looked up as a key.
void SkillListPanel::ShowTitle(std::string_view text) {
    listparts::SetText(TitleText, text);
    listparts::SetActive(ListArea, true);
    listparts::SetActive(DetailArea, false);
}

void SkillListPanel::ShowDescription(std::string_view text) {
    listparts::SetText(TitleText, LabelOrEmpty(DescriptionTitleKey));
    if (DetailText) {
        DetailText->gameObject()->SetActive(true);
        DetailText->set_text(std::string(text));
    }
    listparts::SetActive(ListArea, false);
    listparts::SetActive(DetailArea, true);
}

void SkillListPanel::ShowGrowth(int32_t level, int32_t cost) {
    listparts::SetText(TitleText, LabelOrEmpty(GrowthTitleKey));
    listparts::SetText(LevelText, std::to_string(level));
    listparts::SetText(CostText, std::to_string(cost));
    if (GrowthGroup) GrowthGroup->SetActive(true);
    listparts::SetActive(ListArea, false);
    listparts::SetActive(DetailArea, true);
    // Without a registry the marker is hidden, and HasInstance keeps Instance from being called.
    if (BodyMarker)
        BodyMarker->SetActive(CharacterStatusRegistry::HasInstance() &&
                              CharacterStatusRegistry::Instance()->ActiveBodyComponent);
}

void SkillListPanel::ShowStats(const std::vector<Pair>& pairs, bool highlightThird) {
    // Old rows go before the prefab check, so a missing prefab or parent leaves no stale stat
    // rows. Skill rows are not touched here; call Clear when changing from one kind to the other.
    listparts::DestroyRows(StatRows);
    engine::Transform* parent = listparts::ContentOf(ListContainer);
    if (!StatRowPrefab || !parent) return;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const auto& [key, value] = pairs[i];
        const engine::Ref<StatRow> row = engine::Object::Instantiate(StatRowPrefab, parent);
        // Headers count towards the position: index 2 is the third pair of the whole list, and an
        // empty value there still makes a plain header.
        if (value.empty())
            row->ShowHeader(key);
        else
            row->Setup(key, value, IsNumericValue(value) ? InfoFonts::NumericFont() : InfoFonts::TextFont(),
                       highlightThird && i == 2);
        StatRows.push_back(row);
    }
}

void SkillListPanel::ShowNormalSkills(const std::vector<SkillEntry>& entries) {
    listparts::DestroyRows(SkillRows);
    engine::Transform* parent = listparts::ContentOf(ListContainer);
    if (!NormalRowPrefab || !parent) return;
    for (const SkillEntry& entry : entries) {
        const engine::Ref<SkillRow> row = engine::Object::Instantiate(NormalRowPrefab, parent);
        row->Setup(entry.Label, entry.ValueText, entry.Buttons, entry.GroupIds);
        SkillRows.push_back(row);
    }
}

void SkillListPanel::ShowPassiveSkills(const std::vector<PassiveSkill>& rows) {
    // Shares its vector with ShowNormalSkills, so either list replaces the other.
    listparts::DestroyRows(SkillRows);
    engine::Transform* parent = listparts::ContentOf(ListContainer);
    if (!PassiveRowPrefab || !parent) return;
    for (const PassiveSkill& skill : rows) {
        const engine::Ref<SkillRow> row = engine::Object::Instantiate(PassiveRowPrefab, parent);
        // The id as text is the key for both the name and the description; an empty row gives '0'.
        row->SetPassive(std::to_string(skill ? skill->Id() : 0));
        SkillRows.push_back(row);
    }
}

void SkillListPanel::Clear() {
    // Works on the container's children rather than on the tracked rows, so the vectors are
    // cleared afterwards to drop their references to destroyed rows.
    listparts::DestroyChildren(ListContainer);
    StatRows.clear();
    SkillRows.clear();
}

}  // namespace orvane
