/*
 * Runs a two-dice betting game as a state machine that goes from bet to roll to judgement, then on
 * to another turn or to the end. Entering a state plays its script, and the game then waits for
 * the next SendEvent. Initialize must come first, since it builds the machine and its transitions.
 * The roll picks the outcome before the dice, then chooses dice that fit it.
 */
#include "field/objects/DiceGambleGame.h"

#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "field/objects/DiceGameStates.h"
#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "presentation/events/EventScriptLauncher.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"

#include <algorithm>

ENGINE_REGISTER_TYPE_NAMED(orvane::DiceGambleGame, DiceGambleGame)

namespace orvane {

void DiceGambleGame::Initialize() {
    TurnCount = 0;
    StakeRow = MasterDataHost::HasInstance()
                   ? GambleMoneyData::StakeRow(*MasterDataHost::Instance(), GameState::DayNumber, GameState::GetMilestoneLevel())
                   : GambleMoneyData();
    Machine = std::make_unique<GameMachine>(this);
    Machine->AddTransition<DiceBetState, DiceRollState>(DiceGameEvent::Roll);
    Machine->AddTransition<DiceRollState, DiceJudgeState>(DiceGameEvent::Judge);
    Machine->AddTransition<DiceJudgeState, DiceNextTurnState>(DiceGameEvent::Continue);
    Machine->AddTransition<DiceJudgeState, DiceEndState>(DiceGameEvent::Quit);
    Machine->AddTransition<DiceNextTurnState, DiceBetState>(DiceGameEvent::Again);
    Machine->AddTransition<DiceNextTurnState, DiceEndState>(DiceGameEvent::Quit);
    Machine->SetStartState<DiceBetState>();
    // Enters the start state now, so the bet script is already requested when Initialize returns.
    Machine->Update();
}

void DiceGambleGame::SendEvent(DiceGameEvent event) {
    if (!Machine) return;
    Machine->SendEvent(event);
    Machine->Update();
}

std::int32_t DiceGambleGame::GetResultNumber() const {
    // The order of the dice does not matter: 2 and 5 give 25, as do 5 and 2. Rolled dice give 11
    // to 66.
    return std::min(Die1, Die2) * 10 + std::max(Die1, Die2);
}

void DiceGambleGame::PlayScript(const char* name) {
    const engine::Ref<EventScriptAsset> script = EventScriptLauncher::LoadHeld(name);
    const auto player = EventScriptPlayer::Instance();
    player->EnsureInitialized();
    player->Play(script, false);
}

void DiceBetState::Enter() { DiceGambleGame::PlayScript(ScriptName); }

void DiceRollState::Enter() {
    DiceGambleGame& game = Owner();
    engine::Debug::Log(RollLog);
    // The upper bound is exclusive, so the draw is 1, 2 or 3 and outcome 1 has a chance of one in
    // three.
    Outcome = engine::Random::Range(1, 4) == 3 ? 1 : 0;
    if ((GameState::DayNumber & 1) != 0) game.SetOutcome(Outcome);
    const std::int32_t die1 = engine::Random::Range(1, 7);
    const bool odd = (die1 & 1) != 0;
    // FacesA is odd and FacesB even. With outcome 1 and a first die of 4, the comparison is false,
    // so the second die comes from FacesB and the sum is even. With outcome 0 and a 4, FacesA
    // makes it odd.
    const auto& faces = (Outcome == 1) == odd ? FacesA : FacesB;
    const std::int32_t die2 = faces[static_cast<std::size_t>(engine::Random::Range(0, 3))];
    game.SetDice(die1, die2);
    DiceGambleGame::PlayScript(ScriptName);
}

void DiceJudgeState::Enter() { DiceGambleGame::PlayScript(ScriptName); }

void DiceNextTurnState::Enter() {
    Owner().AddTurn();
    DiceGambleGame::PlayScript(ScriptName);
}

void DiceEndState::Enter() { DiceGambleGame::PlayScript(ScriptName); }

}  // namespace orvane
