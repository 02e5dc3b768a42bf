/*
 * Copies a body's row into plain members, then looks up the rows its keys point to: weapon,
 * parameter group and tag. Setup does the whole fill and SetParameterGroup redoes just the group
 * part; both go through LoadGroupRows, which reads the group key from its member and so needs it
 * stored first. Tag comparison works later from the stored tag id.
 */
#include "foundation/parameters/CharacterParameterCalculator.h"

#include "foundation/state/GameState.h"
#include "masterdata/tables/BodyTag.h"
#include "masterdata/tables/KindWeapon.h"
#include "masterdata/tables/ParamaterGroup.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/TagNameMatcher.h"

namespace orvane {

namespace {
engine::Ref<MasterDataHost> HostOrNull() {
    return MasterDataHost::HasInstance() ? MasterDataHost::Instance() : engine::Ref<MasterDataHost>();
}

// FlatBuffers returns a null pointer for an absent string field; it becomes an empty string here.
std::string Text(const flatbuffers::String* text) { return text ? text->str() : std::string(); }
}  // namespace

void CharacterParameterCalculator::Setup(const BodyData& body, int32_t milestoneLevel) {
    characterId_ = body->Id();
    idText_ = std::to_string(characterId_);
    name_ = Text(body->Name());
    catalogueKind_ = body->Kind();
    bodyText_ = Text(body->Text4());
    texts_ = {Text(body->Text5()), Text(body->DescriptionKey()), Text(body->ModelName()), Text(body->PortraitName())};
    illustrationKey_ = Text(body->IllustrationKey());
    bodyNumber_ = body->BodyNumber();
    // The game state's body lists hold body numbers.
    bodyId_ = bodyNumber_;
    catalogueOrder_ = body->CatalogueOrder();
    modelVariant_ = body->ModelVariant();
    hudImageName_ = Text(body->HudImageName());
    text25_ = Text(body->Text25());
    displayValue_ = body->DisplayValue();
    bodyCatalogueKind_ = body->CatalogueKind();
    // The order is not that of the key numbers: index 0 holds PartKey3 and index 4 holds PartKey1,
    // and readers of AppearanceValues() depend on these positions.
    appearance_ = {body->PartKey3(), body->PartKey5(), body->PartKey2(), body->PartKey4(), body->PartKey1()};
    weaponId_ = body->WeaponId();
    parameterGroupKey_ = body->ParameterGroupId();
    bodyTagId_ = body->TagId();
    const auto host = HostOrNull();
    weaponRow_ = host ? host->Get<WeaponData>(weaponId_) : WeaponData();
    weaponKind_ = weaponRow_->Kind();
    weaponSpecialSkillId_ = weaponRow_->SpecialSkillId();
    LoadGroupRows(milestoneLevel);
    tagRow_ = host ? host->Get<BodyTag>(bodyTagId_) : BodyTag();
    // Zeroed first so that a repeated Setup without master data does not keep the previous
    // weapon's value.
    weaponKindValue_ = 0;
    if (host) {
        const auto kinds = host->GetAll<KindWeapon>();
        weaponKindValue_ = static_cast<int32_t>(
            KindWeapon::HitVariantOf(kinds ? *kinds : std::vector<KindWeapon>{}, weaponKind_, weaponRow_->KindVariant()));
    }
}

void CharacterParameterCalculator::SetParameterGroup(int32_t key) {
    parameterGroupKey_ = key;
    LoadGroupRows(GameState::GetMilestoneLevel());
}

void CharacterParameterCalculator::LoadGroupRows(int32_t milestoneLevel) {
    const auto host = HostOrNull();
    if (!host) {
        basicRow_ = {};
        subRow_ = {};
        soulRow_ = {};
    } else {
        const ParamaterGroup::Rows rows =
            ParamaterGroup::Select(*host, parameterGroupKey_, milestoneLevel).Resolve(*host);
        basicRow_ = rows.Basic;
        subRow_ = rows.Sub;
        soulRow_ = rows.Soul;
    }
    // CopyFrom leaves its target untouched for an empty row, so the reset is needed: a Value1 of
    // 120 from an earlier group would otherwise stay 120 instead of becoming 0.
    baseParameters_ = {};
    baseParameters_.CopyFrom(basicRow_);
}

// Reads the row itself, not the copy in baseParameters_, so after SetBasicRow this follows the new
// row while BaseParameters() keeps the old values. Any k outside 1 to 4 gives 0.
int32_t CharacterParameterCalculator::Bonus(int k) const {
    switch (k) {
        case 1: return basicRow_->Life();
        case 2: return basicRow_->Stamina();
        case 3: return basicRow_->Strength();
        case 4: return basicRow_->Trunk();
        default: return 0;
    }
}

bool CharacterParameterCalculator::BodyTagMatchesId(int32_t tagId) const {
    bool match = false;
    // A remembered pair is answered before master data is touched. Otherwise both rows are looked
    // up by id, so a row given to SetTagRow has no effect on the result.
    if (TagNameMatcher::TryGetRemembered(bodyTagId_, tagId, match)) return match;
    // Without master data both tags read as missing, which counts as one group.
    const auto host = MasterDataHost::HasInstance() ? MasterDataHost::Instance() : engine::Ref<MasterDataHost>();
    const BodyTag mine = host ? host->Get<BodyTag>(bodyTagId_) : BodyTag();
    const BodyTag theirs = host ? host->Get<BodyTag>(tagId) : BodyTag();
    return TagNameMatcher::MatchPrefixAndRemember(bodyTagId_, tagId, mine, theirs);
}

}  // namespace orvane
