#include "masterdata/MasterDataTables.h"

#include "masterdata/BodyData.h"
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

namespace orvane {

// One line per table whose row type is built.
void MasterDataTables::RegisterAll(RepositoryFactory& factory) {
    factory.Bind<BodyData>();
    factory.Bind<SpecialAttackEffect>();
    factory.Bind<special_skill>();
    factory.Bind<special_skill_type_group>();
    factory.Bind<TIPSData>();
    factory.Bind<TransformObjectData>();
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
}

}  // namespace orvane
