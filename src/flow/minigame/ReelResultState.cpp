/*
 * Entry counts the result, then either answers at once or starts the zoom whose end runs the
 * payout; Update turns the win or loss into one answer.
 */
#include "flow/minigame/ReelResultState.h"

#include "flow/minigame/IReelGameView.h"
#include "save/AchievementService.h"

#include "engine/core/Debug.h"

namespace orvane {

void ReelResultState::Enter() {
    ReelGameController& game = Owner();
    engine::Debug::Log(EnterLog);
    AchievementService::Instance()->Unlock55();
    waiting_ = true;
    game.SetMode(ReelGamePhase::Result);
    game.RollCount += 1;
    // RollCount already includes this result: a first scatter sees 1 and goes on to the payout, a
    // second sees 2 and stops here.
    if (game.ChosenKind() == static_cast<std::int32_t>(YakuKind::Scatter) && game.RollCount != 1) {
        engine::Debug::Log(RepeatScatterLog);
        game.AnswerNo = true;
        waiting_ = false;  // answered already
        return;
    }
    const engine::Ref<ReelGameController> self(&game);
    // The callback runs half a second later, so it checks that the controller still exists.
    game.TweenFieldOfView(ZoomFieldOfView, ZoomSeconds, [self] {
        if (self) self->RunPayout();
    });
}

void ReelResultState::Update() {
    ReelGameController& game = Owner();
    if (!waiting_ || (game.Ui && !game.Ui->IsPanelReady())) return;
    if (game.IsWin()) {
        game.AnswerYes = true;
    } else {
        game.AnswerNo = true;
    }
    waiting_ = false;
}

}  // namespace orvane
