#pragma once
#include <array>
#include <string_view>

namespace orvane {

// The tables of the game's master data, by name: each has the row type <Name>, the list root
// <Name>List and the repository <Name>Repository.
class MasterDataTables {
public:
    // Namespace prefix of the row and repository type names.
    static constexpr std::string_view TypeNamespace = "orvane";

    static constexpr std::array<std::string_view, 86> Names = {
        "AffectionData", "AtlasData", "BodyBasicParamater", "BodyData", "BodyMasteryData", "BodyMasteryGroupData",
        "BodySubParamater", "BodyTag", "BuffSkillEffect", "BuffSkill", "ChartConnectionData",
        "ChartCurrentLocationFlags", "ChartGlowingFlags", "ChartOpeningFlags", "ChartUnitData", "Combination",
        "CommandSkillData", "DropItemTableData", "DropMoneyTableData", "DropTableData", "DropTableGroupData",
        "EnemyGroup", "FoodData", "FoodShopData", "GambleMoneyData", "GaugeData", "GaugeTypeData", "ItemData",
        "ItemEffectData", "ItemEffectGroupData", "ItemShopData", "KindWeapon", "MapData", "MapEventData",
        "MapNpcData", "MapObjectData", "MapRelationData", "normal_skill", "normal_skill_type_group",
        "ParamaterGroup", "PassiveSkill", "PassiveSkillLottery", "PassiveSkillNumberLottery", "PossessionGroup",
        "QuestChara", "QuestData", "QuestEventlist", "QuestRewardData", "QuestRewardSoulSkillData", "Rarity",
        "RarityLottery", "ResidualThoughtsQuestChangeEventChara", "ResidualThoughtsQuestData",
        "ResidualThoughtsQuestEventlist", "ResidualThoughtsQuestRewardData", "SkillData", "SoulLevelGrowthData",
        "SoulLifeGrowthData", "SoulParamater", "SoulPossetionGrowthData", "SoulPurifiGrowthData",
        "SoulSkillGrowthData", "SoulSkill", "SoulSpChargeGrowthData", "SoulStaminaGrowthData",
        "SoulStrengthGrowthData", "SoulTrunkGrowthData", "SpecialAttackEffect", "special_skill",
        "special_skill_type_group", "TIPSData", "TransformObjectData", "TransformObject", "TutorialData",
        "TutorialGroupData", "WaveBattleInfo", "WeaponComboData", "WeaponComboGroupData",
        "WeaponCommandSkillTableData", "WeaponCorrectionValueGroup", "WeaponData", "WeaponMasteryData",
        "WeaponMasteryGrowthData", "WeaponPassiveSkillTableData", "WeaponUpgradeData", "YakuData"};

    static constexpr bool IsTable(std::string_view name) {
        for (std::string_view n : Names)
            if (n == name) return true;
        return false;
    }

    // Called once by the factory: binds every table whose row type is built (MasterDataTables.cpp).
    static void RegisterAll(class RepositoryFactory& factory);
};

}  // namespace orvane
