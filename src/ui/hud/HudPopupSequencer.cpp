#include "ui/hud/HudPopupSequencer.h"

#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/QuestProgress.h"
#include "ui/hud/QuestNoticeClose.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

task::Task<void> HudPopupSequencer::ShowQuestNoticeAsync() {
    const auto quest = GlobalGameState::CurrentQuest();
    if (quest && quest->NoticeView) quest->NoticeView->gameObject()->SetActive(true);
    return task::CompletedTask();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::HudPopupSequencer, HudPopupSequencer)
