/*
 * Entry takes the bet and starts the money counter; Update polls that counter and then starts the
 * delayed clean-up once, as a task that runs on independently of the state.
 */
#include "flow/minigame/ReelStakeState.h"

#include "flow/minigame/IReelGameView.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/ItemService.h"

#include "engine/core/Debug.h"
#include "task/Waits.h"

namespace orvane {

namespace {

// Not cancelled when the state is left; nothing once the controller is gone.
task::Task<void> PublishStakeLater(engine::Ref<ReelGameController> game, int milliseconds) {
    co_await task::Delay(milliseconds);
    if (!game) co_return;
    game->SetMode(ReelGamePhase::Stake);
    game->ResetDiceAnimator();
}

}  // namespace

void ReelStakeState::Enter() {
    ReelGameController& game = Owner();
    engine::Debug::Log(EnterLog);
    // The bet is added negated: a bet of 300 changes the wallet by -300, while the capped total
    // below is given +300.
    if (const auto items = GlobalGameState::Items()) items->Wallet().Add(-game.Bet);
    if (game.Ui) game.Ui->StartTimedPanel(-game.Bet, CountSeconds);
    GameState::AddCappedTotal(game.Bet);
    waiting_ = false;
}

void ReelStakeState::Update() {
    ReelGameController& game = Owner();
    if (waiting_ || (game.Ui && game.Ui->IsSubPanelBusy())) return;
    // Set before the task starts, so later updates return early and the clean-up is scheduled once
    // per entry.
    waiting_ = true;
    PublishStakeLater(engine::Ref<ReelGameController>(&game), CleanupDelayMilliseconds).Forget();
}

}  // namespace orvane
