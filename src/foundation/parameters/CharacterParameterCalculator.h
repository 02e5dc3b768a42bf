#pragma once

#include "foundation/parameters/BodyBasicParameters.h"
#include "masterdata/tables/BodyBasicParamater.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/BodySubParamater.h"
#include "masterdata/tables/BodyTag.h"
#include "masterdata/tables/SoulParamater.h"
#include "masterdata/tables/WeaponCorrectionValueGroup.h"
#include "masterdata/tables/WeaponData.h"

#include <array>
#include <cstdint>
#include <string>

namespace orvane {

// Everything the master data says about one body: its BodyData fields, its weapon and weapon kind,
// its tag row, and the parameter rows of its parameter group for the milestone level. The character's
// set-up fills it and computes the character's parameters from its rows.
class CharacterParameterCalculator {
public:
    // The tag text every calculator carries.
    static constexpr const char* DefaultTagText = "Body";

    CharacterParameterCalculator() : CharacterParameterCalculator(DefaultTagText) {}
    explicit CharacterParameterCalculator(std::string tagText) : tagText_(std::move(tagText)) {}

    // Fills the calculator from the body's row for the milestone level: its ids and keys, the weapon
    // row and kinds, and the parameter group's basic, sub and soul rows (empty rows where one is
    // missing). Without master data every row is empty.
    void Setup(const BodyData& body, int32_t milestoneLevel);
    // Stores the key and reloads the group's rows for the game state's milestone level.
    void SetParameterGroup(int32_t key);
    int32_t ParameterGroupKey() const { return parameterGroupKey_; }

    // BodyData fields, by position: the id as text, the tag text, the name (1), the body text (4,
    // compared between units) and the texts of fields 5 to 8.
    const std::string& IdText() const { return idText_; }
    const std::string& TagText() const { return tagText_; }
    const std::string& Name() const { return name_; }
    const std::string& BodyText() const { return bodyText_; }
    const std::array<std::string, 4>& Texts() const { return texts_; }
    // Field 19.
    const std::string& IllustrationKey() const { return illustrationKey_; }
    // Fields 15 and 16.
    int32_t BodyNumber() const { return bodyNumber_; }
    void SetBodyNumber(int32_t value) { bodyNumber_ = value; }
    int32_t CatalogueOrder() const { return catalogueOrder_; }
    void SetCatalogueOrder(int32_t value) { catalogueOrder_ = value; }
    // Fields 23 to 26 and 31.
    int32_t ModelVariant() const { return modelVariant_; }
    const std::string& HudImageName() const { return hudImageName_; }
    const std::string& Text25() const { return text25_; }
    int32_t DisplayValue() const { return displayValue_; }
    int32_t BodyCatalogueKind() const { return bodyCatalogueKind_; }
    // The BodyTag row of the body tag id.
    const BodyTag& TagRow() const { return tagRow_; }
    void SetTagRow(BodyTag row) { tagRow_ = std::move(row); }
    // The copy of the basic row of the parameter group.
    const BodyBasicParameters& BaseParameters() const { return baseParameters_; }

    const WeaponData& WeaponRow() const { return weaponRow_; }
    void SetWeaponRow(WeaponData row) { weaponRow_ = std::move(row); }
    const BodyBasicParamater& BasicRow() const { return basicRow_; }
    const BodySubParamater& SubRow() const { return subRow_; }
    const SoulParamater& SoulRow() const { return soulRow_; }
    void SetBasicRow(BodyBasicParamater row) { basicRow_ = std::move(row); }
    void SetSubRow(BodySubParamater row) { subRow_ = std::move(row); }
    void SetSoulRow(SoulParamater row) { soulRow_ = std::move(row); }
    // The four bonuses of the basic row (life, stamina, strength, trunk), 1-based.
    int32_t Bonus(int k) const;
    // The body's five appearance values: its part keys of fields 10, 12, 9, 11 and 13.
    const std::array<int32_t, 5>& AppearanceValues() const { return appearance_; }
    // The character's correction group and row, written by the status set-up.
    int32_t CorrectionKey() const { return correctionKey_; }
    void SetCorrectionKey(int32_t value) { correctionKey_ = value; }
    const WeaponCorrectionValueGroup& CorrectionRow() const { return correctionRow_; }
    void SetCorrectionRow(WeaponCorrectionValueGroup row) { correctionRow_ = std::move(row); }

    // The id of the character (body) the parameters are for.
    int64_t CharacterId() const { return characterId_; }
    void SetCharacterId(int64_t value) { characterId_ = value; }
    // The body id of the character's row (what the game state's body lists hold).
    int32_t BodyId() const { return bodyId_; }
    void SetBodyId(int32_t value) { bodyId_ = value; }

    // The body's kind (field 2, BodyData::Kind); kind 1 keeps the body's weapon out of the seen weapons.
    int32_t CatalogueKind() const { return catalogueKind_; }
    void SetCatalogueKind(int32_t value) { catalogueKind_ = value; }

    // The tag id of the character's body group.
    int32_t BodyTagId() const { return bodyTagId_; }
    void SetBodyTagId(int32_t value) { bodyTagId_ = value; }

    // The id of the body's weapon (its WeaponData row); also the rarity lottery group of a new character.
    int32_t WeaponId() const { return weaponId_; }
    void SetWeaponId(int32_t value) { weaponId_ = value; }

    // The rarity the character drew (or kept from its status).
    int32_t RarityId() const { return rarityId_; }
    void SetRarityId(int32_t value) { rarityId_ = value; }

    // The weapon kind (field 2) of the body's WeaponData row.
    int32_t WeaponKind() const { return weaponKind_; }
    void SetWeaponKind(int32_t value) { weaponKind_ = value; }

    // The weapon kind value: the HitVariant of the weapon's KindWeapon row (0, with an error logged,
    // when the weapon's group or its kind has no row), the asset variant kind that selects the
    // character's hit sounds.
    int32_t WeaponKindValue() const { return weaponKindValue_; }
    void SetWeaponKindValue(int32_t value) { weaponKindValue_ = value; }

    // The special skill (field 34, SpecialSkillId) of the body's WeaponData row.
    int32_t WeaponSpecialSkillId() const { return weaponSpecialSkillId_; }
    void SetWeaponSpecialSkillId(int32_t value) { weaponSpecialSkillId_ = value; }

    // The character's variant id and link value, as its set-up gives them.
    int32_t VariantId() const { return variantId_; }
    void SetVariantId(int32_t value) { variantId_ = value; }
    int32_t LinkValue() const { return linkValue_; }
    void SetLinkValue(int32_t value) { linkValue_ = value; }

    // Whether this body's tag and the other's (or the given tag) are of one group: their names share
    // the part before the first '_'. Remembered per ordered pair of tag ids.
    bool BodyTagsMatch(const CharacterParameterCalculator& other) const { return BodyTagMatchesId(other.bodyTagId_); }
    bool BodyTagMatchesId(int32_t tagId) const;

private:
    int32_t bodyId_ = 0;
    std::string idText_;
    std::string tagText_;
    std::string name_;
    std::string bodyText_;
    std::array<std::string, 4> texts_;
    std::string illustrationKey_;
    int32_t bodyNumber_ = 0;
    int32_t catalogueOrder_ = 0;
    int32_t modelVariant_ = 0;
    std::string hudImageName_;
    std::string text25_;
    int32_t displayValue_ = 0;
    int32_t bodyCatalogueKind_ = 0;
    BodyTag tagRow_;
    BodyBasicParameters baseParameters_;
    void LoadGroupRows(int32_t milestoneLevel);

    WeaponData weaponRow_;
    BodyBasicParamater basicRow_;
    BodySubParamater subRow_;
    SoulParamater soulRow_;
    WeaponCorrectionValueGroup correctionRow_;
    std::array<int32_t, 5> appearance_{};
    int32_t parameterGroupKey_ = 0;
    int32_t correctionKey_ = 0;
    int64_t characterId_ = 0;
    int32_t catalogueKind_ = 0;
    int32_t bodyTagId_ = 0;
    int32_t weaponId_ = 0;
    int32_t rarityId_ = 0;
    int32_t weaponKind_ = 0;
    int32_t weaponKindValue_ = 0;
    int32_t weaponSpecialSkillId_ = 0;
    int32_t variantId_ = 0;
    int32_t linkValue_ = 0;
};

}  // namespace orvane
