/*
 * Gathers the equipment page's texts from the controlled character, the given status and the
 * master data tables. Build empties its lists and texts, finds the player's character, then fills
 * the value texts, the lines in a fixed order and the passive skills. For one line it calls
 * GetSpecialSkillName, which reads the weapon through Character and so needs that field set first.
 * Missing parts yield empty texts or zero ids rather than stopping the build.
 */
#include "ui/info/pages/EquipmentModel.h"

#include "character/player/PlayerController.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "gameplay/status/CharacterStatus.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/KindWeapon.h"
#include "masterdata/tables/WeaponKind.h"
#include "masterdata/tables/special_skill.h"
#include "ui/info/pages/NormalSkillTable.h"
#include "ui/info/pages/PageLookup.h"
#include "ui/info/pages/SkillListPanel.h"
#include "ui/info/text/CharacterTextKeys.h"
#include "ui/menu/catalogue/CommonText.h"

namespace orvane {

namespace {

// An absent flatbuffers string is read as a null pointer; it becomes an empty key here.
std::string Text(const flatbuffers::String* text) { return text ? text->str() : std::string(); }

}  // namespace

void EquipmentModel::Build(const engine::Ref<CharacterComponent>& status) {
    Status = status;
    Lines.clear();
    PassiveSkills.clear();
    IntGaugeMaximumText.clear(), RealGaugeMaximumText.clear(), IntStatAText.clear(), IntStatBText.clear();
    const engine::Ref<PlayerController> player = PageLookup::FindPlayer();
    if (!player) return;
    Character = player->ControlledCharacter;
    const int64_t id = PageLookup::CharacterIdOf(Character.get());
    // Decided before the status check, so the flag is set even when there is no status to show.
    TwoCategoryCharacter = id == NormalSkillTable::TwoCategoryIdA || id == NormalSkillTable::TwoCategoryIdB;
    // The screen may have no status to show.
    if (!status) return;

    IntGaugeMaximumText = status->Status ? std::to_string(status->Status->Maximum()) : std::string();
    RealGaugeMaximumText = status->Stamina ? PageLookup::RealText(status->Stamina->Maximum()) : std::string();
    IntStatAText = status->Strength ? std::to_string(status->Strength->Value()) : std::string();
    IntStatBText = status->Trunk ? std::to_string(status->Trunk->Value()) : std::string();

    const CharacterParameterCalculator* parameters = status->Calculator.get();
    const WeaponData weapon = parameters ? parameters->WeaponRow() : WeaponData();
    // Without a weapon row, kind and variant are 0, and the lines below are still built from those
    // zeros.
    const int32_t weaponKind = weapon ? weapon->Kind() : 0;
    const int32_t weaponGroup = weapon ? weapon->KindVariant() : 0;
    MasterDataHost* host = PageLookup::Host();
    const BodyData body = PageLookup::BodyRowOf(status.get());

    Lines.emplace_back(SkillListPanel::LabelOrEmpty(WeaponKindLabelKey),
                       CharacterTextKeys::GetBodyDetail(EnumNameWeaponKind(static_cast<WeaponKind>(weaponKind))));
    // Two-category characters get neither this line nor the special skill line, so their list has
    // four entries instead of six.
    if (!TwoCategoryCharacter) {
        const auto kinds = host ? host->GetAll<KindWeapon>() : nullptr;
        const std::string typeKey(kinds ? KindWeapon::NameKeyOf(*kinds, weaponKind, weaponGroup) : std::string_view());
        Lines.emplace_back(CharacterTextKeys::GetPageLabelF(), CharacterTextKeys::GetBodyText(typeKey));
    }
    Lines.emplace_back(SkillListPanel::LabelOrEmpty(BodyLabelKey),
                       CharacterTextKeys::GetMenuText(body ? Text(body->CategoryKey()) : std::string()));
    Lines.emplace_back(CharacterTextKeys::GetPageLabelD(),
                       CharacterTextKeys::FormatPageLabelE(parameters ? parameters->RarityId() : 0));
    if (!TwoCategoryCharacter) Lines.emplace_back(CharacterTextKeys::GetPageLabelC(), GetSpecialSkillName());

    if (status->StatusRecord && host) {
        const CharacterStatus& record = *status->StatusRecord;
        // An id of 0 marks an empty slot and is skipped: ids 7, 0, 9 give two entries, in slot
        // order.
        for (int32_t passive : {record.PassiveSkillId1, record.PassiveSkillId2, record.PassiveSkillId3})
            if (passive != 0) PassiveSkills.push_back(host->Get<PassiveSkill>(passive));
    }
    // Must stay last: the list ends in the description, whose text sits in the label half with an
    // empty value.
    Lines.emplace_back(CommonText::Get(body ? Text(body->DescriptionKey()) : std::string()), std::string());
}

std::string EquipmentModel::GetSpecialSkillName() const {
    const CharacterComponent* component = PageLookup::StatusOf(Character.get());
    // A missing component, calculator or weapon row gives key 0, which is still looked up; when no
    // row matches, the name is asked for with an empty key.
    const int32_t key = component && component->Calculator && component->Calculator->WeaponRow()
                            ? component->Calculator->WeaponRow()->SpecialSkillId()
                            : 0;
    MasterDataHost* host = PageLookup::Host();
    const special_skill skill =
        host ? host->Find<special_skill>([key](const special_skill& r) { return r->Id() == key; }) : special_skill();
    return CharacterTextKeys::GetSkillName(skill ? Text(skill->NameKey()) : std::string());
}

}  // namespace orvane
