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
#include "masterdata/RepositoryFactory.h"

namespace orvane {

// One line per table whose row type is built.
void MasterDataTables::RegisterAll(RepositoryFactory& factory) {
    factory.Bind<BodyData>();
    factory.Bind<BodyBasicParamater>();
    factory.Bind<BodyMasteryData>();
    factory.Bind<BodyMasteryGroupData>();
    factory.Bind<BodySubParamater>();
    factory.Bind<BodyTag>();
    factory.Bind<BuffSkill>();
    factory.Bind<BuffSkillEffect>();
    factory.Bind<ParamaterGroup>();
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
}

}  // namespace orvane
