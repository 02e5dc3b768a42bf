/*
 * Hides the quest notice and clears a flag on the current quest. A static initializer hands the
 * same close to QuestNoticeClosing, so it can be run from there.
 */
#include "ui/hud/popups/QuestNoticeClose.h"

#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/QuestProgress.h"
#include "presentation/events/QuestNoticeClosing.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void QuestNoticeClose::Close() {
    gameObject()->SetActive(false);
    // Without a current quest, only the hiding takes effect.
    if (const auto quest = GlobalGameState::CurrentQuest()) quest->SetExtraPendingA(false);
}

namespace {

// An event's skipped notice wait closes the notice through this.
[[maybe_unused]] const bool noticeCloseSet = [] {
    QuestNoticeClosing::Set([](QuestNoticeClose& notice) { notice.Close(); });
    return true;
}();

}  // namespace

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::QuestNoticeClose, QuestNoticeClose)
