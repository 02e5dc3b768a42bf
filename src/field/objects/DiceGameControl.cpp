/*
 * Passes the calls of the dice game's scripts on to the board and the game, keeping no state of
 * its own beyond the two references. SetUp comes before the other calls, as it creates the game's
 * machine.
 */
#include "field/objects/DiceGameControl.h"

#include "field/objects/DiceBoard.h"
#include "field/objects/DiceGambleGame.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::DiceGameControl, DiceGameControl)

namespace orvane {

void DiceGameControl::SetUp() {
    // The board goes up first because Initialize already starts the bet script.
    Board.Checked().Show();
    Game.Checked().Initialize();
}

void DiceGameControl::SetBet(std::int32_t value) { Game.Checked().SetBet(value); }
void DiceGameControl::SendEvent(DiceGameEvent event) { Game.Checked().SendEvent(event); }
std::int32_t DiceGameControl::GetResultNumber() const { return Game.Checked().GetResultNumber(); }
bool DiceGameControl::IsWin() const { return Game.Checked().IsWin(); }
bool DiceGameControl::IsOverLimit() const { return Game.Checked().IsOverLimit(); }
void DiceGameControl::TearDown() { Board.Checked().Hide(); }

}  // namespace orvane
