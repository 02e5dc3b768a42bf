#include "masterdata/MasterDataTables.h"

#include "masterdata/BodyData.h"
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

namespace orvane {

// One line per table whose row type is built.
void MasterDataTables::RegisterAll(RepositoryFactory& factory) {
    factory.Bind<BodyData>();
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
    factory.Bind<ResidualThoughtsQuestData>();
    factory.Bind<ResidualThoughtsQuestEventlist>();
    factory.Bind<ResidualThoughtsQuestRewardData>();
    factory.Bind<SkillData>();
}

}  // namespace orvane
