#pragma once

#include "field/objects/DiceGambleGame.h"

#include <array>
#include <cstdint>

namespace orvane {

// The dice game's states; each plays its own script when entered.
class DiceBetState : public DiceGambleGame::GameMachine::State {
public:
    static constexpr const char* ScriptName = "DiceBet";
    void Enter() override;
};

class DiceRollState : public DiceGambleGame::GameMachine::State {
public:
    static constexpr const char* ScriptName = "DiceRoll";
    static constexpr const char* RollLog = "DiceRollState: rolling";
    std::int32_t Outcome = 0;
    // Second dice that, with a first die of the same parity, make an even sum (A) or, with one of
    // the other parity, an odd sum (B): outcome 1 is an even sum.
    std::array<std::int32_t, 3> FacesA{1, 3, 5};
    std::array<std::int32_t, 3> FacesB{2, 4, 6};
    void Enter() override;
};

class DiceJudgeState : public DiceGambleGame::GameMachine::State {
public:
    static constexpr const char* ScriptName = "DiceJudge";
    void Enter() override;
};

class DiceNextTurnState : public DiceGambleGame::GameMachine::State {
public:
    static constexpr const char* ScriptName = "DiceNextTurn";
    void Enter() override;
};

class DiceEndState : public DiceGambleGame::GameMachine::State {
public:
    static constexpr const char* ScriptName = "DiceEnd";
    void Enter() override;
};

}  // namespace orvane
