/*
 * Waits for one confirm, which stops the needle, turns its position into GaugeZone and raises yes
 * after a delay. StopNeedle unsubscribes first, so further presses during the delay do nothing.
 */
#include "flow/minigame/ReelGaugeState.h"

#include "flow/minigame/IReelGameView.h"
#include "flow/minigame/ReelSounds.h"
#include "flow/minigame/ReelUiInput.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/GaugeData.h"

#include "task/Waits.h"

namespace orvane {

namespace {

task::Task<void> AnswerYesLater(engine::Ref<ReelGameController> game, int milliseconds) {
    co_await task::Delay(milliseconds);
    // Tested after the wait, because the controller may be gone by then.
    if (game) game->AnswerYes = true;
}

}  // namespace

ReelGaugeState::~ReelGaugeState() { ReelUiInput::RemoveAll(this); }

void ReelGaugeState::Enter() {
    ReelUiInput::RemoveAll(this);
    ReelUiInput::Add(ReelUiInput::Action::Confirm, this, [this](const inputsys::InputAction::CallbackContext&) { StopNeedle(); });
    Owner().SetMode(ReelGamePhase::Gauge);
}

void ReelGaugeState::Exit() { ReelUiInput::RemoveAll(this); }

void ReelGaugeState::StopNeedle() {
    ReelUiInput::RemoveAll(this);
    ReelGameController& game = Owner();
    // Without a view the needle counts as stopped at 0, and the flow still goes on.
    const float x = game.Ui ? game.Ui->StopGauge() : 0.0f;
    const GaugeData widths =
        MasterDataHost::HasInstance() ? MasterDataHost::Instance()->Get<GaugeData>(GaugeData::RowId) : GaugeData();
    // The zone of the previous stop goes in along with the position, so GaugeZone must not be
    // cleared beforehand.
    game.GaugeZone = widths.ZoneAfterStop(x, game.GaugeZone);
    ReelSounds::PlaySlot04();
    AnswerYesLater(engine::Ref<ReelGameController>(&game), AnswerDelayMilliseconds).Forget();
}

}  // namespace orvane
