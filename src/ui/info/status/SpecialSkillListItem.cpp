/*
 * Holds one skill's id, text keys and ready-made value text, and writes them to its own label or
 * to the detail texts it is given. What it shows depends on the acquired flag, so RefreshLabel has
 * to run again after the flag changes.
 */
#include "ui/info/status/SpecialSkillListItem.h"

#include "foundation/core/text/ParseUtil.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/special_skill.h"
#include "ui/info/text/CharacterTextKeys.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::SpecialSkillListItem, SpecialSkillListItem)

namespace orvane {

void SpecialSkillListItem::Set(const std::string& id, const std::string& name, const std::string& text,
                               const std::string& value) {
    // Only stores the texts; the label keeps its old content until RefreshLabel runs.
    idText = id;
    nameKey = name;
    textKey = text;
    valueText = value;
}

ui::TMP_Text* SpecialSkillListItem::Label() const {
    if (!button) return nullptr;
    // Gives null when the button has no target graphic or one that is not a text, and RefreshLabel
    // then does nothing.
    return dynamic_cast<ui::TMP_Text*>(button->targetGraphic().get());
}

void SpecialSkillListItem::RefreshLabel() {
    if (ui::TMP_Text* label = Label())
        label->set_text(acquired ? CharacterTextKeys::GetSkillName(nameKey) : std::string(LockedLabel));
}

void SpecialSkillListItem::ShowTexts(const engine::Ref<ui::TMP_Text>& description,
                                     const engine::Ref<ui::TMP_Text>& value) const {
    if (!acquired) {
        if (description) description->set_enabled(false);
        if (value) value->set_enabled(false);
        return;
    }
    // The row is needed only to choose the suffix: a value of "15" becomes "15%" or "15pt".
    // Without master data the row is a default one.
    const special_skill row = MasterDataHost::HasInstance()
                                  ? MasterDataHost::Instance()->Get<special_skill>(ParseUtil::ToInt(idText, 0))
                                  : special_skill();
    const std::string_view suffix = row && row.UsesFirstSuffix() ? FirstValueSuffix : SecondValueSuffix;
    if (description) {
        description->set_text(CharacterTextKeys::GetSkillDetail(textKey));
        description->set_enabled(true);
    }
    if (value) {
        value->set_text(valueText + std::string(suffix));
        value->set_enabled(true);
    }
}

void SpecialSkillListItem::SetNeighbours(const SpecialSkillListItem* previous, const SpecialSkillListItem* next) {
    if (!button) return;
    // The whole navigation is read, changed and written back, which keeps the left and right
    // links. The up and down links are used only in Explicit mode.
    ui::Navigation navigation = button->navigation();
    navigation.mode = ui::Navigation::Mode::Explicit;
    navigation.selectOnUp = previous ? previous->button : engine::Ref<ui::Selectable>();
    navigation.selectOnDown = next ? next->button : engine::Ref<ui::Selectable>();
    button->set_navigation(navigation);
}

}  // namespace orvane
