#include "ui/hud/popups/QuestNoticeClose.h"

#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/QuestProgress.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void QuestNoticeClose::Close() {
    gameObject()->SetActive(false);
    if (const auto quest = GlobalGameState::CurrentQuest()) quest->SetExtraPendingA(false);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::QuestNoticeClose, QuestNoticeClose)
