/*
 * Brings the equipment data onto the page and wires the two-button entry. EquipmentPage::Refresh
 * builds the model from the status held by Screen, then hands the four texts and the lines to the
 * view, with the effect lists taken from Screen itself. The view passes status, effects and lines
 * on to its gauge and list panels. Screen's status and effects must therefore be up to date before
 * Refresh runs. TwoButtonEntry works apart from these and reports a press through its callback.
 */
#include "ui/info/pages/EquipmentPage.h"

#include "foundation/character/CharacterComponent.h"
#include "ui/info/pages/ModelPreviewSpawner.h"
#include "ui/info/pages/PageLookup.h"
#include "ui/info/pages/SkillPages.h"
#include "ui/info/text/CharacterTextKeys.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::EquipmentView, EquipmentView)
ENGINE_REGISTER_TYPE_NAMED(orvane::EquipmentPage, EquipmentPage)
ENGINE_REGISTER_TYPE_NAMED(orvane::TwoButtonEntry, TwoButtonEntry)

namespace orvane {

void EquipmentView::DescribeFields(engine::Fields<EquipmentView>& f) {
    f("GaugePanel", &EquipmentView::GaugePanel)("ListPanel", &EquipmentView::ListPanel)(
        "ValueTexts", &EquipmentView::ValueTexts)("QuestHidden", &EquipmentView::QuestHidden);
}

void EquipmentPage::DescribeFields(engine::Fields<EquipmentPage>& f) {
    f("View", &EquipmentPage::View)("Screen", &EquipmentPage::Screen);
}

void TwoButtonEntry::DescribeFields(engine::Fields<TwoButtonEntry>& f) {
    f("Icon", &TwoButtonEntry::Icon)("YesButton", &TwoButtonEntry::YesButton)("NoButton", &TwoButtonEntry::NoButton)(
        "Text", &TwoButtonEntry::Text)("Title", &TwoButtonEntry::Title);
}

void EquipmentView::SetTexts(std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
    const std::array<std::string_view, 4> values = {a, b, c, d};
    // The shorter of the two lengths ends the loop: with three texts assigned, the fourth value is
    // not shown.
    for (size_t i = 0; i < values.size() && i < ValueTexts.size(); ++i)
        if (ValueTexts[i]) ValueTexts[i]->set_text(std::string(values[i]));
}

void EquipmentView::Show(const CharacterComponent* status, const StatusGaugePanel::BuffEntries& buffs,
                         const StatusGaugePanel::ItemEffectEntries& items,
                         const std::vector<std::pair<std::string, std::string>>& lines) {
    if (!status) return;
    if (GaugePanel) GaugePanel->Refresh(status, buffs, items);
    if (ListPanel) {
        const BodyData row = PageLookup::BodyRowOf(status);
        // The table row's id comes first, then the calculator's body id, and 0 when neither
        // exists; the id as text is the key for the name.
        const int64_t bodyId = row ? row->Id() : status->Calculator ? status->Calculator->BodyId() : 0;
        ListPanel->ShowDescription(CharacterTextKeys::GetCharacterName(std::to_string(bodyId)));
        ListPanel->ShowStats(lines, false);
    }
    ShowOutsideQuest(QuestHidden);
}

void EquipmentPage::Refresh() {
    // Made on the first refresh and reused afterwards, since Build clears the earlier results.
    if (!Model) Model = std::make_unique<EquipmentModel>();
    const engine::Ref<CharacterComponent> status = Screen ? Screen->CurrentStatus : engine::Ref<CharacterComponent>();
    Model->Build(status);
    if (!View) return;
    View->SetTexts(Model->IntGaugeMaximumText, Model->RealGaugeMaximumText, Model->IntStatAText, Model->IntStatBText);
    // Empty lists for a page without a screen; being static, they are built once and outlive the
    // call that takes them by reference.
    static const StatusGaugePanel::BuffEntries noBuffs;
    static const StatusGaugePanel::ItemEffectEntries noItems;
    View->Show(status.get(), Screen ? Screen->BuffEntries : noBuffs, Screen ? Screen->ItemEffectEntries : noItems,
               Model->Lines);
}

void TwoButtonEntry::Setup(std::string_view title, std::string_view text, const engine::Ref<engine::Sprite>& icon,
                           std::function<void(bool)> callback) {
    if (Text) Text->set_text(std::string(text));
    if (Title) Title->set_text(std::string(title) + std::string(TitleSuffix));
    if (Icon) Icon->set_sprite(icon);
    for (auto [button, answer] : {std::pair{YesButton, true}, std::pair{NoButton, false}}) {
        if (!button) continue;
        // Without this a second Setup would leave the earlier listener in place, and one press
        // would call both the old and the new callback.
        button->onClick().RemoveAllListeners();
        // Each listener keeps its own copy of the callback, as it runs after Setup has returned;
        // with an empty callback a press does nothing.
        button->onClick().AddListener([callback, answer = answer] {
            if (callback) callback(answer);
        });
    }
}

}  // namespace orvane
