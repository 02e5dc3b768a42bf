/*
 * Delays the end of the battle by a time taken from the controller's PhaseName, which
 * BattleSetupState stored. Enter starts the timer and holds the player and the party, Update waits
 * for it to run out and then sends the final event, and Exit gives the timer back and clears the
 * latch for another entry.
 */
#include "flow/battle/states/TimedWaitState.h"

#include "flow/IFlowContext.h"
#include "flow/battle/PartyGroup.h"
#include "flow/battle/states/BattleFlowTerms.h"
#include "flow/battle/states/BattlePhaseState.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/text/ParseUtil.h"
#include "input/InputHub.h"
#include "foundation/time/GameTimer.h"
#include "presentation/time/TimerManager.h"

namespace orvane {

void TimedWaitState::Enter() {
    BattleFlowController& owner = Owner();
    IFlowContext& context = *owner.Context;
    const auto timers = GlobalGameState::Timers();
    Timer = timers ? timers->CreateTimer() : std::make_shared<GameTimer>();
    float seconds = 0.0f;
    // A name of "2.5" waits two and a half seconds; one that is not a number falls back to 0.
    ParseUtil::TryParseFloat(owner.PhaseName, seconds, 0.0f);
    Timer->Start(seconds);
    if (const auto& player = context.GetPlayerUnit()) player->HoldFlag = true;
    // Loops over a copy, so a change to the group's members during the holding cannot upset the
    // iteration.
    for (const auto& member : std::vector(context.GetPartyGroup().Members)) BattleFlowTerms::HoldUnit(member);
}

void TimedWaitState::Update() {
    if (Timer && Timer->Remaining() > 0.0f) return;
    IFlowContext& context = *Owner().Context;
    const engine::Ref<CharacterBase>& player = context.GetPlayerUnit();
    if (!PlayerStopped) {
        InputHub::RemoveLock(InputLock::Gameplay);
        if (player) BattleFlowTerms::StopUnit(*player);
        PlayerStopped = true;
    }
    BattlePhaseState::SendFinalEvent(Machine(), context);
}

void TimedWaitState::Exit() {
    PlayerStopped = false;
    if (!Timer) return;
    // Released from the manager as well as disposed, so that it does not stay listed.
    if (const auto timers = GlobalGameState::Timers()) timers->ReleaseTimer(*Timer);
    else Timer->Dispose();
    Timer.reset();
}

}  // namespace orvane
