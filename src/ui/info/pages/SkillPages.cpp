/*
 * Feeds the two skill pages. A page's Refresh takes the status from Screen, has its table rebuild
 * the entries and passes status, buffs, item effects and entries to its view; the view then
 * updates the gauges, the list and the objects hidden during a quest. The special page follows the
 * same path with its own table and list panel. A missing GaugePanel or ListPanel skips only its
 * own part.
 */
#include "ui/info/pages/SkillPages.h"

#include "foundation/character/CharacterComponent.h"
#include "foundation/state/GameState.h"
#include "ui/info/pages/ModelPreviewSpawner.h"
#include "ui/info/text/CharacterTextKeys.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::NormalSkillView, NormalSkillView)
ENGINE_REGISTER_TYPE_NAMED(orvane::NormalSkillPage, NormalSkillPage)
ENGINE_REGISTER_TYPE_NAMED(orvane::SpecialSkillView, SpecialSkillView)
ENGINE_REGISTER_TYPE_NAMED(orvane::SpecialSkillPage, SpecialSkillPage)

namespace orvane {

namespace {

// The result is a reference, so the fallback is a static empty list that outlives the call.
const StatusGaugePanel::BuffEntries& BuffsOf(const ModelPreviewSpawner* screen) {
    static const StatusGaugePanel::BuffEntries none;
    return screen ? screen->BuffEntries : none;
}

const StatusGaugePanel::ItemEffectEntries& ItemsOf(const ModelPreviewSpawner* screen) {
    static const StatusGaugePanel::ItemEffectEntries none;
    return screen ? screen->ItemEffectEntries : none;
}

}  // namespace

void NormalSkillView::DescribeFields(engine::Fields<NormalSkillView>& f) {
    f("GaugePanel", &NormalSkillView::GaugePanel)("ListPanel", &NormalSkillView::ListPanel)(
        "QuestHidden", &NormalSkillView::QuestHidden);
}

// Table is not described as a field, since Refresh creates it.
void NormalSkillPage::DescribeFields(engine::Fields<NormalSkillPage>& f) {
    f("View", &NormalSkillPage::View)("Screen", &NormalSkillPage::Screen);
}

void SpecialSkillView::DescribeFields(engine::Fields<SpecialSkillView>& f) {
    f("GaugePanel", &SpecialSkillView::GaugePanel)("ListPanel", &SpecialSkillView::ListPanel)(
        "QuestHidden", &SpecialSkillView::QuestHidden);
}

void SpecialSkillPage::DescribeFields(engine::Fields<SpecialSkillPage>& f) {
    f("View", &SpecialSkillPage::View)("Screen", &SpecialSkillPage::Screen);
}

// Reads the quest flag at the moment of the call; a quest that starts later changes nothing here
// until the next call.
void ShowOutsideQuest(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const auto& object : objects)
        if (object) object->SetActive(!GameState::IsQuestActive);
}

void NormalSkillView::Show(const CharacterComponent* status, const StatusGaugePanel::BuffEntries& buffs,
                           const StatusGaugePanel::ItemEffectEntries& items, const std::vector<SkillEntry>& entries) {
    // Without a status the view keeps what it showed before, including the visibility of the
    // QuestHidden objects.
    if (!status) return;
    if (GaugePanel) GaugePanel->Refresh(status, buffs, items);
    if (ListPanel) {
        ListPanel->ShowTitle(CharacterTextKeys::GetPageLabelB());
        ListPanel->ShowNormalSkills(entries);
    }
    ShowOutsideQuest(QuestHidden);
}

void NormalSkillPage::Refresh() {
    if (!Table) Table = std::make_unique<NormalSkillTable>();
    // Without a screen the table is still set up with an empty status, and the view then returns
    // at once.
    const engine::Ref<CharacterComponent> status = Screen ? Screen->CurrentStatus : engine::Ref<CharacterComponent>();
    // Has to run before Entries is read below, because it rebuilds them.
    Table->Setup(status);
    if (View) View->Show(status.get(), BuffsOf(Screen.get()), ItemsOf(Screen.get()), Table->Entries);
}

void SpecialSkillView::Show(const CharacterComponent* status, const StatusGaugePanel::BuffEntries& buffs,
                            const StatusGaugePanel::ItemEffectEntries& items, const std::vector<SkillEntry>& entries) {
    if (!status) return;
    if (GaugePanel) GaugePanel->Refresh(status, buffs, items);
    if (ListPanel) {
        ListPanel->ShowTitle(CharacterTextKeys::GetPageLabelC());
        ListPanel->ShowEntries(entries);
    }
    ShowOutsideQuest(QuestHidden);
}

void SpecialSkillPage::Refresh() {
    // Read before the table is created, because this table takes the status in its constructor and
    // its Setup takes none.
    const engine::Ref<CharacterComponent> status = Screen ? Screen->CurrentStatus : engine::Ref<CharacterComponent>();
    if (!Table) Table = std::make_unique<SpecialSkillTable>(status);
    Table->Setup();
    if (View) View->Show(status.get(), BuffsOf(Screen.get()), ItemsOf(Screen.get()), Table->Entries);
}

}  // namespace orvane
