#pragma once

#include "field/objects/DiceGameEvent.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "field/objects/DiceBoard.h"
#include "field/objects/DiceGambleGame.h"

#include <cstdint>

namespace orvane {

class DiceBoard;
class DiceGambleGame;

// What the dice game's script service reaches: setting up and tearing down the board and game, the
// bet, the events and the questions about the turn. Each call returns at once.
class DiceGameControl : public engine::MonoBehaviour {
public:
    engine::Ref<DiceGambleGame> Game;
    engine::Ref<DiceBoard> Board;

    void SetUp();
    void SetBet(std::int32_t value);
    void SendEvent(DiceGameEvent event);
    std::int32_t GetResultNumber() const;
    bool IsWin() const;
    bool IsOverLimit() const;
    void TearDown();

    static void DescribeFields(engine::Fields<DiceGameControl>& f) {
        f("Game", &DiceGameControl::Game)("Board", &DiceGameControl::Board);
    }
};

}  // namespace orvane
