#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/QuestRewardData.h"
#include "masterdata/tables/QuestRewardSoulSkillData.h"

namespace orvane {

// Clears a quest and, once it counts as cleared, grants its item rewards and then its soul-skill
// rewards, each in table order: quest id.
class GrantQuestReward final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::int32_t quest = Args.NextInt(0);
        const auto& quests = Context->Service583;
        if (!quests) return;
        quests->AddIdSecond(quest);
        if (!quests->IsContainedOrSecond(quest, false) || !MasterDataHost::HasInstance()) return;
        const auto host = MasterDataHost::Instance();
        if (const auto items = host->GetAll<QuestRewardData>(); items && Context->Service579)
            for (const QuestRewardData& reward : QuestRewardData::OfQuest(*items, quest))
                Context->Service579->Give(reward->ItemId(), reward->Count());
        if (const auto skills = host->GetAll<QuestRewardSoulSkillData>(); skills && Context->FlowService)
            for (const QuestRewardSoulSkillData& reward : QuestRewardSoulSkillData::OfQuest(*skills, quest))
                Context->FlowService->SetCounterBits(reward->SkillKind());
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(GrantQuestReward)

}  // namespace orvane
