/*
 * Binds each row type of the master data to the repository factory, one call per table, with the
 * header of each row type included for it. RepositoryFactory::Bound runs the list once, on the
 * first lookup by name, and the resulting map is what turns a catalog entry's type or file name
 * into a row type. The 86 calls cover each of the names in MasterDataTables::Names exactly once,
 * though in a different order. A new table therefore needs its header, its call here, its name in
 * that array and a larger array size.
 */
#include "masterdata/framework/MasterDataTables.h"

#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/BodyBasicParamater.h"
#include "masterdata/tables/BodyMasteryData.h"
#include "masterdata/tables/BodyMasteryGroupData.h"
#include "masterdata/tables/BodySubParamater.h"
#include "masterdata/tables/BodyTag.h"
#include "masterdata/tables/BuffSkill.h"
#include "masterdata/tables/BuffSkillEffect.h"
#include "masterdata/tables/ParamaterGroup.h"
#include "masterdata/tables/PassiveSkill.h"
#include "masterdata/tables/PassiveSkillLottery.h"
#include "masterdata/tables/PassiveSkillNumberLottery.h"
#include "masterdata/tables/Rarity.h"
#include "masterdata/tables/RarityLottery.h"
#include "masterdata/tables/SoulLevelGrowthData.h"
#include "masterdata/tables/SoulLifeGrowthData.h"
#include "masterdata/tables/SoulParamater.h"
#include "masterdata/tables/SoulPossetionGrowthData.h"
#include "masterdata/tables/SoulPurifiGrowthData.h"
#include "masterdata/tables/SoulSkill.h"
#include "masterdata/tables/SoulSkillGrowthData.h"
#include "masterdata/tables/SoulSpChargeGrowthData.h"
#include "masterdata/tables/SoulStaminaGrowthData.h"
#include "masterdata/tables/SoulStrengthGrowthData.h"
#include "masterdata/tables/SoulTrunkGrowthData.h"
#include "masterdata/tables/Combination.h"
#include "masterdata/tables/FoodData.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/tables/ItemEffectData.h"
#include "masterdata/tables/ItemEffectGroupData.h"
#include "masterdata/tables/MapData.h"
#include "masterdata/tables/MapEventData.h"
#include "masterdata/tables/MapNpcData.h"
#include "masterdata/tables/MapObjectData.h"
#include "masterdata/tables/MapRelationData.h"
#include "masterdata/tables/PossessionGroup.h"
#include "masterdata/tables/QuestChara.h"
#include "masterdata/tables/QuestData.h"
#include "masterdata/tables/QuestEventlist.h"
#include "masterdata/tables/QuestRewardData.h"
#include "masterdata/tables/QuestRewardSoulSkillData.h"
#include "masterdata/tables/ResidualThoughtsQuestChangeEventChara.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"
#include "masterdata/tables/ResidualThoughtsQuestEventlist.h"
#include "masterdata/tables/ResidualThoughtsQuestRewardData.h"
#include "masterdata/tables/SkillData.h"
#include "masterdata/framework/RepositoryFactory.h"
#include "masterdata/tables/SpecialAttackEffect.h"
#include "masterdata/tables/special_skill.h"
#include "masterdata/tables/special_skill_type_group.h"
#include "masterdata/tables/TIPSData.h"
#include "masterdata/tables/TransformObjectData.h"
#include "masterdata/tables/TransformObject.h"
#include "masterdata/tables/TutorialData.h"
#include "masterdata/tables/TutorialGroupData.h"
#include "masterdata/tables/WaveBattleInfo.h"
#include "masterdata/tables/WeaponComboData.h"
#include "masterdata/tables/WeaponComboGroupData.h"
#include "masterdata/tables/WeaponCommandSkillTableData.h"
#include "masterdata/tables/WeaponCorrectionValueGroup.h"
#include "masterdata/tables/WeaponData.h"
#include "masterdata/tables/WeaponMasteryData.h"
#include "masterdata/tables/WeaponMasteryGrowthData.h"
#include "masterdata/tables/WeaponPassiveSkillTableData.h"
#include "masterdata/tables/WeaponUpgradeData.h"
#include "masterdata/tables/YakuData.h"
#include "masterdata/tables/DropTableGroupData.h"
#include "masterdata/tables/DropItemTableData.h"
#include "masterdata/tables/DropMoneyTableData.h"
#include "masterdata/tables/DropTableData.h"
#include "masterdata/tables/ItemShopData.h"
#include "masterdata/tables/FoodShopData.h"
#include "masterdata/tables/GambleMoneyData.h"
#include "masterdata/tables/GaugeData.h"
#include "masterdata/tables/GaugeTypeData.h"
#include "masterdata/tables/ChartUnitData.h"
#include "masterdata/tables/ChartConnectionData.h"
#include "masterdata/tables/ChartOpeningFlags.h"
#include "masterdata/tables/ChartGlowingFlags.h"
#include "masterdata/tables/ChartCurrentLocationFlags.h"
#include "masterdata/tables/AffectionData.h"
#include "masterdata/tables/AtlasData.h"
#include "masterdata/tables/normal_skill.h"
#include "masterdata/tables/normal_skill_type_group.h"
#include "masterdata/tables/KindWeapon.h"
#include "masterdata/tables/EnemyGroup.h"
#include "masterdata/tables/CommandSkillData.h"

namespace orvane {

// One line per table whose row type is built.
void MasterDataTables::RegisterAll(RepositoryFactory& factory) {
    // An entry with the file name "BodyData.bytes" in a catalog whose namespace is "orvane" is
    // looked up as "orvane.BodyData", and its repository as "orvane.BodyDataRepository". Without a
    // binding under the row name, GetRowType logs a warning and the registry skips the entry.
    factory.Bind<BodyData>();
    factory.Bind<BodyBasicParamater>();
    factory.Bind<BodyMasteryData>();
    factory.Bind<BodyMasteryGroupData>();
    factory.Bind<BodySubParamater>();
    factory.Bind<BodyTag>();
    factory.Bind<BuffSkill>();
    factory.Bind<BuffSkillEffect>();
    factory.Bind<ParamaterGroup>();
    // Names that begin alike, such as this one and the two after it, do not get in each other's
    // way here: the factory looks up the whole name, never a prefix.
    factory.Bind<PassiveSkill>();
    factory.Bind<PassiveSkillLottery>();
    factory.Bind<PassiveSkillNumberLottery>();
    factory.Bind<Rarity>();
    factory.Bind<RarityLottery>();
    factory.Bind<SoulLevelGrowthData>();
    factory.Bind<SoulLifeGrowthData>();
    factory.Bind<SoulParamater>();
    factory.Bind<SoulPossetionGrowthData>();
    factory.Bind<SoulPurifiGrowthData>();
    factory.Bind<SoulSkill>();
    factory.Bind<SoulSkillGrowthData>();
    factory.Bind<SoulSpChargeGrowthData>();
    factory.Bind<SoulStaminaGrowthData>();
    factory.Bind<SoulStrengthGrowthData>();
    factory.Bind<SoulTrunkGrowthData>();
    factory.Bind<SpecialAttackEffect>();
    // IsTable compares names character by character, including case and underscores, so the
    // spelling of a table in Names must follow its row type exactly, however unusual it looks next
    // to the others.
    factory.Bind<special_skill>();
    factory.Bind<special_skill_type_group>();
    factory.Bind<TIPSData>();
    factory.Bind<TransformObjectData>();
    // LoadByName("TransformObject") searches name keys for "TransformObjectList", which
    // "TransformObjectDataList" does not contain, so the two tables can be loaded separately by
    // name.
    factory.Bind<TransformObject>();
    factory.Bind<TutorialData>();
    factory.Bind<TutorialGroupData>();
    factory.Bind<WaveBattleInfo>();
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
    // Binding a table creates no repository. The factory stores a function that makes one, and the
    // registry has it called when the first entry of that row type is registered, so unused tables
    // cost only their map entries.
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
    factory.Bind<ResidualThoughtsQuestChangeEventChara>();
    // Name searches in the registry are looser than the lookup here: LoadByName("QuestData") looks
    // for "QuestDataList", which is also part of "ResidualThoughtsQuestDataList", so a key like
    // that loads along with the plain one.
    factory.Bind<ResidualThoughtsQuestData>();
    factory.Bind<ResidualThoughtsQuestEventlist>();
    factory.Bind<ResidualThoughtsQuestRewardData>();
    factory.Bind<SkillData>();
    // The position of a line has no effect on lookups by name, since they go through maps keyed by
    // full name. Binding the same full name twice keeps the later binding and reports nothing.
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
    factory.Bind<ChartOpeningFlags>();
    factory.Bind<ChartGlowingFlags>();
    factory.Bind<ChartCurrentLocationFlags>();
    factory.Bind<AffectionData>();
    factory.Bind<AtlasData>();
    factory.Bind<normal_skill>();
    factory.Bind<normal_skill_type_group>();
    factory.Bind<KindWeapon>();
    factory.Bind<EnemyGroup>();
    // Lookups must not be made from within this list. They go through RepositoryFactory::Bound,
    // whose static is still being initialised while the list runs, and entering it again on the
    // same thread is undefined behaviour. If a call throws partway, the static stays uninitialised
    // and the next lookup runs the whole list again, overwriting the bindings already made.
    factory.Bind<CommandSkillData>();
}

}  // namespace orvane
