#pragma once

#include "character/machine/CharacterStateMachine.h"
#include "field/objects/DiceGameEvent.h"
#include "masterdata/tables/GambleMoneyData.h"

#include "engine/core/MonoBehaviour.h"

#include <cstdint>
#include <memory>

namespace orvane {

// The rules of the two-dice game: a bet, a roll, the judgement and the turn count, on a machine whose
// every state plays its script on entry. The scripts move the game on; it never advances by itself.
class DiceGambleGame : public engine::MonoBehaviour {
public:
    using GameMachine = CharacterStateMachine<DiceGambleGame, DiceGameEvent>;

    // A turn count above this passes the limit.
    static constexpr std::int32_t TurnLimit = 5;

    std::unique_ptr<GameMachine> Machine;
    std::int32_t Bet = 0;
    std::int32_t Die1 = 0;
    std::int32_t Die2 = 0;
    // The winning choice of the turn; written by rolls in odd progress stages only.
    std::int32_t Outcome = 0;
    std::int32_t TurnCount = 0;
    GambleMoneyData StakeRow;

    // Counts from 0 again, takes the stake row of the progress and enters the bet state.
    void Initialize();
    // The state change and the new state's script happen within the call; nothing before Initialize.
    void SendEvent(DiceGameEvent event);
    void SetDice(std::int32_t die1, std::int32_t die2) {
        Die1 = die1;
        Die2 = die2;
    }
    bool IsWin() const { return Outcome == Bet; }
    void AddTurn() { TurnCount += 1; }
    bool IsOverLimit() const { return TurnCount > TurnLimit; }
    // The dice as one number, smaller die first: 5 and 2 give 25.
    std::int32_t GetResultNumber() const;
    std::int32_t GetTurnCount() const { return TurnCount; }
    void SetBet(std::int32_t value) { Bet = value; }
    void SetOutcome(std::int32_t value) { Outcome = value; }

    // Loads the script (held until the player is done with it) and plays it unforced.
    static void PlayScript(const char* name);
};

}  // namespace orvane
