/*
 * Names the row types of the master data to the repository factory, one template call for each.
 * The bindings made on the factory passed in are the only result: no catalog is read and no row is
 * loaded here. The registry later works from the other end, asking its factory for the row type of
 * a catalog entry and skipping the entry when the answer is null. The bindings an entry relies on
 * therefore have to be in place before its catalog is registered.
 */
#include "masterdata/MasterDataTables.h"

#include "masterdata/BodyData.h"
#include "masterdata/BodyBasicParamater.h"
#include "masterdata/BodyMasteryData.h"
#include "masterdata/BodyMasteryGroupData.h"
#include "masterdata/BodySubParamater.h"
#include "masterdata/BodyTag.h"
#include "masterdata/BuffSkill.h"
#include "masterdata/BuffSkillEffect.h"
#include "masterdata/ParamaterGroup.h"
#include "masterdata/PassiveSkill.h"
#include "masterdata/PassiveSkillLottery.h"
#include "masterdata/PassiveSkillNumberLottery.h"
#include "masterdata/Rarity.h"
#include "masterdata/RarityLottery.h"
#include "masterdata/SoulLevelGrowthData.h"
#include "masterdata/SoulLifeGrowthData.h"
#include "masterdata/SoulParamater.h"
#include "masterdata/SoulPossetionGrowthData.h"
#include "masterdata/SoulPurifiGrowthData.h"
#include "masterdata/SoulSkill.h"
#include "masterdata/SoulSkillGrowthData.h"
#include "masterdata/SoulSpChargeGrowthData.h"
#include "masterdata/SoulStaminaGrowthData.h"
#include "masterdata/SoulStrengthGrowthData.h"
#include "masterdata/SoulTrunkGrowthData.h"
#include "masterdata/Combination.h"
#include "masterdata/FoodData.h"
#include "masterdata/ItemData.h"
#include "masterdata/ItemEffectData.h"
#include "masterdata/ItemEffectGroupData.h"
#include "masterdata/MapData.h"
#include "masterdata/MapEventData.h"
#include "masterdata/MapNpcData.h"
#include "masterdata/MapObjectData.h"
#include "masterdata/MapRelationData.h"
#include "masterdata/PossessionGroup.h"
#include "masterdata/QuestChara.h"
#include "masterdata/QuestData.h"
#include "masterdata/QuestEventlist.h"
#include "masterdata/QuestRewardData.h"
#include "masterdata/QuestRewardSoulSkillData.h"
#include "masterdata/ResidualThoughtsQuestChangeEventChara.h"
#include "masterdata/ResidualThoughtsQuestData.h"
#include "masterdata/ResidualThoughtsQuestEventlist.h"
#include "masterdata/ResidualThoughtsQuestRewardData.h"
#include "masterdata/SkillData.h"
#include "masterdata/RepositoryFactory.h"
#include "masterdata/SpecialAttackEffect.h"
#include "masterdata/special_skill.h"
#include "masterdata/special_skill_type_group.h"
#include "masterdata/TIPSData.h"
#include "masterdata/TransformObjectData.h"
#include "masterdata/TransformObject.h"
#include "masterdata/TutorialData.h"
#include "masterdata/TutorialGroupData.h"
#include "masterdata/WaveBattleInfo.h"
#include "masterdata/WeaponComboData.h"
#include "masterdata/WeaponComboGroupData.h"
#include "masterdata/WeaponCommandSkillTableData.h"
#include "masterdata/WeaponCorrectionValueGroup.h"
#include "masterdata/WeaponData.h"
#include "masterdata/WeaponMasteryData.h"
#include "masterdata/WeaponMasteryGrowthData.h"
#include "masterdata/WeaponPassiveSkillTableData.h"
#include "masterdata/WeaponUpgradeData.h"
#include "masterdata/YakuData.h"
#include "masterdata/DropTableGroupData.h"
#include "masterdata/DropItemTableData.h"
#include "masterdata/DropMoneyTableData.h"
#include "masterdata/DropTableData.h"
#include "masterdata/ItemShopData.h"
#include "masterdata/FoodShopData.h"
#include "masterdata/GambleMoneyData.h"
#include "masterdata/GaugeData.h"
#include "masterdata/GaugeTypeData.h"
#include "masterdata/ChartUnitData.h"
#include "masterdata/ChartConnectionData.h"
#include "masterdata/ChartOpeningFlags.h"
#include "masterdata/ChartGlowingFlags.h"
#include "masterdata/ChartCurrentLocationFlags.h"
#include "masterdata/AffectionData.h"
#include "masterdata/AtlasData.h"
#include "masterdata/normal_skill.h"
#include "masterdata/normal_skill_type_group.h"
#include "masterdata/KindWeapon.h"
#include "masterdata/EnemyGroup.h"
#include "masterdata/CommandSkillData.h"

namespace orvane {

// One line per table whose row type is built.
void MasterDataTables::RegisterAll(RepositoryFactory& factory) {
    // The row type is the template argument, so its header must be included above. A new table
    // takes both edits; an include without a Bind call leaves the factory untouched.
    factory.Bind<BodyData>();
    factory.Bind<BodyBasicParamater>();
    factory.Bind<BodyMasteryData>();
    factory.Bind<BodyMasteryGroupData>();
    // The spelling Paramater is part of the C++ identifier, here and in the other types that carry
    // it. Changing it in this list alone would not compile.
    factory.Bind<BodySubParamater>();
    factory.Bind<BodyTag>();
    factory.Bind<BuffSkill>();
    factory.Bind<BuffSkillEffect>();
    factory.Bind<ParamaterGroup>();
    factory.Bind<PassiveSkill>();
    // PassiveSkillLottery::OfPosition reads this row type through the host. DrawForWeapon draws
    // from RarityLottery, then PassiveSkillNumberLottery, then this type, so all three are bound.
    factory.Bind<PassiveSkillLottery>();
    factory.Bind<PassiveSkillNumberLottery>();
    factory.Bind<Rarity>();
    factory.Bind<RarityLottery>();
    factory.Bind<SoulLevelGrowthData>();
    factory.Bind<SoulLifeGrowthData>();
    factory.Bind<SoulParamater>();
    // SoulPossetionGrowthData and the later PossessionGroup are spelled differently; each must
    // match its own declaration.
    factory.Bind<SoulPossetionGrowthData>();
    factory.Bind<SoulPurifiGrowthData>();
    factory.Bind<SoulSkill>();
    factory.Bind<SoulSkillGrowthData>();
    factory.Bind<SoulSpChargeGrowthData>();
    factory.Bind<SoulStaminaGrowthData>();
    factory.Bind<SoulStrengthGrowthData>();
    factory.Bind<SoulTrunkGrowthData>();
    factory.Bind<SpecialAttackEffect>();
    // C++ names are case-sensitive, so these lower-case types with underscores must stay exactly
    // as their headers declare them.
    factory.Bind<special_skill>();
    factory.Bind<special_skill_type_group>();
    factory.Bind<TIPSData>();
    // TransformObjectData and TransformObject are two distinct types with a header each; binding
    // one does not bind the other.
    factory.Bind<TransformObjectData>();
    factory.Bind<TransformObject>();
    factory.Bind<TutorialData>();
    factory.Bind<TutorialGroupData>();
    factory.Bind<WaveBattleInfo>();
    // No file name or key is given in these calls. The file of a table comes from FileName in its
    // catalog entry, so moving data to another file is a catalog matter.
    factory.Bind<WeaponComboData>();
    factory.Bind<WeaponComboGroupData>();
    factory.Bind<WeaponCommandSkillTableData>();
    factory.Bind<WeaponCorrectionValueGroup>();
    factory.Bind<WeaponData>();
    factory.Bind<WeaponMasteryData>();
    factory.Bind<WeaponMasteryGrowthData>();
    factory.Bind<WeaponPassiveSkillTableData>();
    factory.Bind<WeaponUpgradeData>();
    factory.Bind<YakuData>();
    // From here the order departs from that of the includes above. The compiler only needs each
    // header to come before the function that uses its type.
    factory.Bind<Combination>();
    factory.Bind<FoodData>();
    factory.Bind<ItemData>();
    factory.Bind<ItemEffectData>();
    factory.Bind<ItemEffectGroupData>();
    factory.Bind<MapData>();
    factory.Bind<MapEventData>();
    factory.Bind<MapNpcData>();
    factory.Bind<MapObjectData>();
    factory.Bind<MapRelationData>();
    factory.Bind<PossessionGroup>();
    factory.Bind<QuestChara>();
    factory.Bind<QuestData>();
    factory.Bind<QuestEventlist>();
    factory.Bind<QuestRewardData>();
    factory.Bind<QuestRewardSoulSkillData>();
    // The ResidualThoughtsQuest types are bound apart from the Quest types above, since a template
    // argument names exactly one type and similar names do not make them share a binding.
    factory.Bind<ResidualThoughtsQuestChangeEventChara>();
    factory.Bind<ResidualThoughtsQuestData>();
    factory.Bind<ResidualThoughtsQuestEventlist>();
    factory.Bind<ResidualThoughtsQuestRewardData>();
    factory.Bind<SkillData>();
    // The group type and the three Drop types after it are separate row types, so each has its own
    // call.
    factory.Bind<DropTableGroupData>();
    factory.Bind<DropItemTableData>();
    factory.Bind<DropMoneyTableData>();
    factory.Bind<DropTableData>();
    factory.Bind<ItemShopData>();
    factory.Bind<FoodShopData>();
    factory.Bind<GambleMoneyData>();
    factory.Bind<GaugeData>();
    factory.Bind<GaugeTypeData>();
    factory.Bind<ChartUnitData>();
    factory.Bind<ChartConnectionData>();
    // The three Flags types each name their own row type, although their names differ by only one
    // part.
    factory.Bind<ChartOpeningFlags>();
    factory.Bind<ChartGlowingFlags>();
    factory.Bind<ChartCurrentLocationFlags>();
    factory.Bind<AffectionData>();
    factory.Bind<AtlasData>();
    factory.Bind<normal_skill>();
    factory.Bind<normal_skill_type_group>();
    factory.Bind<KindWeapon>();
    factory.Bind<EnemyGroup>();
    // The function returns nothing, so a caller gets no count or success value from it.
    factory.Bind<CommandSkillData>();
}

}  // namespace orvane
