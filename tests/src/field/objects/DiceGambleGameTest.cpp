// The dice game on the bundled content's five state scripts and board prefab, with a seeded random.
#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "field/objects/DiceBoard.h"
#include "field/objects/DiceGambleGame.h"
#include "field/objects/DiceGameControl.h"
#include "field/objects/DiceGameStates.h"
#include "foundation/state/GameState.h"
#include "presentation/events/EventScriptLauncher.h"

#include "support/GameStateFixture.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <string>

namespace dice_gamble_game_test {

using namespace engine;
using namespace orvane;

// One object carries the game, its board and the control that ties them together. Tests act
// through the control, as its caller would, and read the results from the game and the board.
class DiceGambleGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        // The phase, day and other state are global, so they are reset before the game is built.
        gstest::ResetGameState();
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        auto object = GameObject::Create("Dice");
        game = object->AddComponent<DiceGambleGame>();
        board = object->AddComponent<DiceBoard>();
        board->Parent = object->transform();
        control = object->AddComponent<DiceGameControl>();
        control->Game = game;
        control->Board = board;
    }
    // Lets the current state's script end.
    // Lets the current state's script end; fails the test when it plays on past 10 s.
    static void Settle() {
        // A failed ASSERT here returns from Settle only, not from the test that called it; the
        // test goes on with the failure noted.
        ASSERT_TRUE(Player::RunUntil([] { return !EventScriptPlayer::IsPlaying(); }, 600)) << Playing();
        Player::Step();
    }
    static std::string Playing() {
        const auto& script = EventScriptPlayer::Instance()->CurrentScript();
        return script ? script->Name() : "none";
    }
    template <class State>
    bool In() const {
        // The machine may not exist yet, and then no state is current, so the answer is false
        // instead of a null access.
        return game->Machine && game->Machine->IsCurrentState<State>();
    }

    Ref<DiceGambleGame> game;
    Ref<DiceBoard> board;
    Ref<DiceGameControl> control;
};

TEST_F(DiceGambleGameTest, SetUpShowsTheBoardAndPlaysTheBetScriptAndEventsWithoutATransitionAreIgnored) {
    // A count left from an earlier game: SetUp has to bring it back to 0.
    game->TurnCount = 3;
    control->SetUp();
    EXPECT_TRUE(board->Instance);
    EXPECT_EQ(game->TurnCount, 0);
    EXPECT_TRUE(In<DiceBetState>());
    EXPECT_EQ(Playing(), DiceBetState::ScriptName);
    Settle();
    // Judge leads on from the roll state. The bet state has no transition for it, so the event is
    // dropped and the state stays.
    control->SendEvent(DiceGameEvent::Judge);
    EXPECT_TRUE(In<DiceBetState>());
    control->TearDown();
    // Destruction takes effect at the end of the frame, so the board is gone only after this step.
    Player::Step();
    EXPECT_FALSE(board->Instance);
    control->TearDown();  // nothing shown: nothing to destroy
}

TEST_F(DiceGambleGameTest, ATurnRunsThroughTheStatesAndTheSixthCountedTurnPassesTheLimit) {
    control->SetUp();
    // Each turn goes from bet to roll, judgement and next turn, and Again leads back to the bet.
    // Each script is settled before the next event is sent.
    for (int turn = 1; turn <= 6; ++turn) {
        SCOPED_TRACE(turn);
        Settle();
        control->SendEvent(DiceGameEvent::Roll);
        EXPECT_EQ(Playing(), DiceRollState::ScriptName);
        Settle();
        control->SendEvent(DiceGameEvent::Judge);
        Settle();
        control->SendEvent(DiceGameEvent::Continue);
        EXPECT_TRUE(In<DiceNextTurnState>());
        EXPECT_EQ(game->TurnCount, turn);
        // The count rises on entering the next-turn state. Five turns are within the limit: turn 5
        // gives false and turn 6 gives true.
        EXPECT_EQ(control->IsOverLimit(), turn > 5);
        Settle();
        control->SendEvent(turn < 6 ? DiceGameEvent::Again : DiceGameEvent::Quit);
    }
    EXPECT_TRUE(In<DiceEndState>());
    EXPECT_EQ(Playing(), DiceEndState::ScriptName);
    Settle();
    control->SendEvent(DiceGameEvent::Again);
    EXPECT_TRUE(In<DiceEndState>()) << "no way out of the end state";
    // Every state's script load is given back once the script has played.
    Settle();
    EXPECT_EQ(EventScriptLauncher::HeldCount(), 0);
}

TEST_F(DiceGambleGameTest, TheResultNumberPutsTheSmallerDieFirst) {
    // The smaller die is the tens digit and the larger the units, so 6 and 1 give 16, and 5 and 2
    // give 25 in either order.
    const std::pair<std::pair<int, int>, int> cases[] = {{{6, 1}, 16}, {{3, 3}, 33}, {{5, 2}, 25}, {{2, 5}, 25}};
    for (const auto& [dice, expected] : cases) {
        game->SetDice(dice.first, dice.second);
        EXPECT_EQ(control->GetResultNumber(), expected);
    }
}

TEST_F(DiceGambleGameTest, TheRollDrawsOutcomeFirstDieAndFaceInOrderAndTheSumAgreesWithTheOutcome) {
    // Day 1 makes the stage odd, where the outcome drawn by the roll also becomes the game's
    // outcome.
    GameState::DayNumber = 1;
    control->SetUp();
    for (int seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        // The upper end of an integer Range is left out, so this draws 1 to 3 and one value in
        // three wins. The expected draws must stay in the order the roll makes them.
        const int outcome = Random::Range(1, 4) == 3 ? 1 : 0;
        const int die1 = Random::Range(1, 7);
        Random::Range(0, 3);
        // Reseeding replays the same numbers for the game. Nothing between here and the roll may
        // draw a number, or the expected outcome and first die would no longer match.
        Random::InitState(seed);
        game->Initialize();
        Settle();
        control->SetBet(1);
        control->SendEvent(DiceGameEvent::Roll);
        EXPECT_EQ(game->Outcome, outcome) << "odd stage: the roll's outcome is the game's";
        EXPECT_EQ(game->Die1, die1);
        // A win shows as an even sum. With a first die of 3 and a win, the second die must be 1, 3
        // or 5, which is why a third draw among three faces is enough.
        EXPECT_EQ((game->Die1 + game->Die2) % 2 == 0, outcome == 1);
        EXPECT_EQ(control->IsWin(), outcome == 1);
        // The roll's script plays to its end before the next turn (a script left waiting holds its frame).
        Settle();
    }
}

TEST_F(DiceGambleGameTest, InAnEvenStageTheRollsOwnOutcomePicksTheFacesAndTheGamesOutcomeStays) {
    GameState::DayNumber = 2;
    control->SetUp();
    int wins = 0;
    for (int seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        const int rolled = Random::Range(1, 4) == 3 ? 1 : 0;
        const int die1 = Random::Range(1, 7);
        wins += rolled;
        Random::InitState(seed);
        game->Initialize();
        Settle();
        // Neither 7 nor the dice of 0 can come from a roll, so a 7 afterwards proves that the
        // outcome was left alone, and dice within 1 to 6 prove that the faces were set.
        game->SetOutcome(7);
        game->SetDice(0, 0);
        control->SendEvent(DiceGameEvent::Roll);
        EXPECT_EQ(game->Outcome, 7) << "an even stage keeps the game's outcome";
        EXPECT_EQ(game->Die1, die1);
        EXPECT_TRUE(game->Die2 >= 1 && game->Die2 <= 6) << game->Die2;
        EXPECT_EQ((game->Die1 + game->Die2) % 2 == 0, rolled == 1) << "the shown pair tells the roll's outcome";
        Settle();
    }
    // If all 40 seeds won or all lost, the parity check above would have covered only one of the
    // two outcomes.
    EXPECT_GT(wins, 0) << "the seeds reach both outcomes";
    EXPECT_LT(wins, 40);
}

TEST_F(DiceGambleGameTest, ASecondShowReplacesTheBoard) {
    control->SetUp();
    // This handle follows the first board and turns null once that board is destroyed, which the
    // step after the second SetUp lets happen.
    const auto first = board->Instance;
    control->SetUp();
    Player::Step();
    EXPECT_FALSE(first) << "a second show replaces the board";
    EXPECT_TRUE(board->Instance);
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(DiceBoard::BoardAddress), 1) << "the prefab is loaded once";
    // Only the board component is destroyed, not its object; the component gives back the prefab
    // it loaded when it goes.
    Object::Destroy(board);
    Player::Step();
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(DiceBoard::BoardAddress), 0) << "and released with the board";
}

}  // namespace dice_gamble_game_test
