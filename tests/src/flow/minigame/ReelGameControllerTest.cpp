// The reel minigame on a small scene, driven the way its event script drives it: events sent, the
// published phase and the answer flags awaited, the player's input on a gamepad.
#include "flow/minigame/ReelBetEntryState.h"
#include "flow/minigame/ReelGameController.h"
#include "flow/minigame/ReelGaugeState.h"
#include "flow/minigame/ReelIdleState.h"
#include "flow/minigame/ReelTables.h"
#include "flow/minigame/YakuLottery.h"
#include "foundation/state/GameState.h"

#include "src/flow/minigame/ReelFixture.h"

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "render/UniversalAdditionalCameraData.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace orvane {
namespace reel_game_controller_test {

using engine::Player;
using engine::Ref;
using engine::Vector3;
using reel_fixture::Bonus;
using reel_fixture::ReelWorld;
using reel_fixture::Yaku;

// Finds a state by its type and returns nullptr if the machine has none. A game must be running,
// because Machine is empty before Begin and after the exit. The machine owns the state, so the
// pointer must not be used once the game has ended.
template <class S>
S* StateOf(ReelGameController& game) {
    for (const auto& state : game.Machine->States())
        if (auto* found = dynamic_cast<S*>(state.get())) return found;
    return nullptr;
}

bool Frozen(const chartest::CharacterRig& rig) { return rig.motor->Motor()->IsFrozen(); }

// Follows one game from Begin to the exit and into the next. What Begin switches off or hides is
// checked one by one, and the same list is checked again in reverse after the exit.
TEST(ReelGameController, BeginFreezesTheWorldAndTheExitGivesItBack) {
    ReelWorld w;
    w.Start();
    ASSERT_EQ(GlobalGameState::ReelGame(), w.game);
    EXPECT_EQ(w.game->MainCamera, w.mainCamera);

    // The key 3 differs from the 5 used below, so the second call can be seen to change it.
    w.game->Begin(3);
    EXPECT_EQ(w.game->TableKey, 3);
    ASSERT_TRUE(w.game->Machine);
    EXPECT_TRUE(w.game->Machine->IsCurrentState<ReelIdleState>());
    for (const auto* rig : {w.hero.get(), w.bystander.get()}) {
        EXPECT_FALSE(rig->animator->enabled());
        EXPECT_TRUE(Frozen(*rig));
    }
    EXPECT_FALSE(w.mainCamera->gameObject()->activeSelf());
    ASSERT_TRUE(w.game->CameraData);
    EXPECT_EQ(w.game->CameraData->cameraStack(), std::vector<Ref<engine::Camera>>{w.hudCamera}) << "the HUD draws on top";
    EXPECT_FALSE(w.hudExtra->activeSelf());
    EXPECT_EQ(w.game->StageRoot, w.stage);
    EXPECT_TRUE(w.stage->activeSelf());

    // A second Begin while the game runs keeps it and only resets the dice animator.
    const ReelGameMachine* machine = w.game->Machine.get();
    // Set by hand so that the reset in the second Begin has something to clear.
    w.diceAnimator->SetBool(ReelGameController::RollVariantParameters[1], true);
    w.game->Begin(5);
    EXPECT_EQ(w.game->Machine.get(), machine);
    EXPECT_EQ(w.game->TableKey, 5);
    EXPECT_FALSE(w.diceAnimator->GetBool(ReelGameController::RollVariantParameters[1]));
    EXPECT_EQ(w.game->CameraData->cameraStack().size(), 1u);

    // The player leaves from the bet entry: cancel, the leave prompt, yes, the exit.
    w.SendAndShow(ReelGamePhase::BetEntry, ReelGamePhase::BetEntry);
    w.Cancel();
    // Cancel answers no in the bet entry, and the test, in the script's place, turns that into the
    // leave prompt. The game does not move on by itself.
    EXPECT_FALSE(w.AwaitAnswer(ReelGamePhase::BetEntry));
    w.SendAndShow(ReelGamePhase::QuitPrompt, ReelGamePhase::QuitPrompt);
    ASSERT_TRUE(w.prompt->IsOpen());
    w.prompt->ChooseYes();
    EXPECT_TRUE(w.AwaitAnswer(ReelGamePhase::QuitPrompt));
    w.SendAndShow(ReelGamePhase::Exit, ReelGamePhase::Exit);
    // The wait above ends as soon as the exit phase is published. The machine is checked one frame
    // later, when the exit has done its work.
    Player::Step();
    EXPECT_FALSE(w.game->Machine);
    EXPECT_TRUE(w.game->UpdateSubscription.IsDisposed());
    for (const auto* rig : {w.hero.get(), w.bystander.get()}) {
        EXPECT_TRUE(rig->animator->enabled());
        EXPECT_FALSE(Frozen(*rig));
    }
    EXPECT_TRUE(w.mainCamera->gameObject()->activeSelf());
    EXPECT_TRUE(w.hudExtra->activeSelf());
    EXPECT_FALSE(w.stage->activeSelf());
    EXPECT_FALSE(w.diceAnimator->enabled());
    EXPECT_FALSE(w.screen->activeSelf()) << "the screen closes with the exit phase";
    Player::Step(3);

    // The next game finds its stage although it is hidden now, and stacks the HUD camera once.
    w.game->Begin(1);
    ASSERT_TRUE(w.game->Machine);
    EXPECT_TRUE(w.stage->activeSelf());
    EXPECT_TRUE(Frozen(*w.hero));
    // Still one entry: the HUD camera was stacked by the first game, and a second entry would draw
    // the HUD twice.
    EXPECT_EQ(w.game->CameraData->cameraStack().size(), 1u);
    w.SendAndShow(ReelGamePhase::BetEntry, ReelGamePhase::BetEntry);
    EXPECT_EQ(w.game->RollCount, 0);
}

// An event sent before Begin is dropped and not kept, so the new game still starts idle. A roll
// has no transition from idle and leaves the phase at 0.
TEST(ReelGameController, EventsWithoutATransitionAreIgnored) {
    ReelWorld w;
    w.Start();
    w.game->SendEvent(ReelGamePhase::BetEntry);  // no game yet
    w.game->Begin(1);
    w.game->SendEvent(ReelGamePhase::Roll);
    Player::Step(2);
    EXPECT_TRUE(w.game->Machine->IsCurrentState<ReelIdleState>());
    EXPECT_EQ(w.game->Mode(), 0);
}

TEST(ReelBetEntryState, DigitsWrapTheCursorWrapsAndTheBalanceCapsTheBet) {
    ReelWorld w;
    // A balance that is no multiple of 100, so the cap has to round down: the highest possible bet
    // is 12,300.
    w.Start(12345);
    w.game->Begin(1);
    w.SendAndShow(ReelGamePhase::BetEntry, ReelGamePhase::BetEntry);
    ReelBetEntryState* entry = StateOf<ReelBetEntryState>(*w.game);
    ASSERT_NE(entry, nullptr);

    w.Confirm();
    EXPECT_FALSE(w.game->AnswerYes) << "a bet of 0 is not confirmed";

    const float origin = 300.0f;
    const float step = w.menu->strip->rect().width();
    // The rows build on each other: each starts from the cursor and digits the row before left, so
    // they cannot be reordered. Digits are listed hundreds first, which makes {3, 2, 1} equal to
    // 300 + 2,000 + 10,000. Moving right runs through the digits 0, 2, 1 and back to 0.
    const struct {
        const char* what;
        float x, y;
        int32_t cursor;
        std::array<int32_t, 3> digits;
        int32_t bet;
    } steps[] = {
        {"up", 0, 1, 0, {1, 0, 0}, 100},
        {"down", 0, -1, 0, {0, 0, 0}, 0},
        {"down wraps to 9", 0, -1, 0, {9, 0, 0}, 900},
        {"up wraps to 0", 0, 1, 0, {0, 0, 0}, 0},
        {"right from digit 0 goes to digit 2", 1, 0, 2, {0, 0, 0}, 0},
        {"10,000 is within 12,345", 0, 1, 2, {0, 0, 1}, 10000},
        {"left from digit 2 goes to digit 0", -1, 0, 0, {0, 0, 1}, 10000},
        {"left", -1, 0, 1, {0, 0, 1}, 10000},
        {"11,000", 0, 1, 1, {0, 1, 1}, 11000},
        {"12,000", 0, 1, 1, {0, 2, 1}, 12000},
        {"13,000 drops to 12,300", 0, 1, 1, {3, 2, 1}, 12300},
        {"right", 1, 0, 0, {3, 2, 1}, 12300},
        {"12,400 drops to 12,300", 0, 1, 0, {3, 2, 1}, 12300},
    };
    for (const auto& s : steps) {
        w.Press(s.x, s.y);
        EXPECT_EQ(entry->Cursor(), s.cursor) << s.what;
        EXPECT_EQ(entry->Digits(), s.digits) << s.what;
        EXPECT_EQ(w.game->Bet, s.bet) << s.what;
        // The strip moves left by one width for each cursor index, so this also checks that the
        // picture follows the cursor.
        EXPECT_FLOAT_EQ(w.menu->strip->localPosition().x, origin - static_cast<float>(s.cursor) * step) << s.what;
        for (size_t slot = 0; slot < 3; ++slot)
            EXPECT_EQ(w.menu->digits[slot]->sprite(), w.menuDigits[static_cast<size_t>(s.digits[slot])])
                << s.what << ", slot " << slot;
    }

    w.Confirm();
    EXPECT_TRUE(w.game->AnswerYes);
    // The answer is deliberately not taken before these presses. A handler still attached would
    // change the bet or raise the no.
    w.Press(0, 1);
    w.Cancel();
    EXPECT_EQ(w.game->Bet, 12300) << "the handlers are gone once the bet is confirmed";
    EXPECT_FALSE(w.game->AnswerNo);
}

TEST(ReelGaugeState, TheNeedleBelongsToTheInnermostBandThatHoldsIt) {
    ReelWorld w;
    w.Start();
    w.BetAndConfirm(0, 1, 0);
    w.SendAndShow(ReelGamePhase::Stake, ReelGamePhase::Stake);
    w.SendAndShow(ReelGamePhase::Gauge, ReelGamePhase::Gauge);
    Player::Step();  // the gauge has started
    ReelGaugeState* gaugeState = StateOf<ReelGaugeState>(*w.game);
    ASSERT_NE(gaugeState, nullptr);

    // Through the confirm button: the sweep stops near the middle, the answer comes a second later.
    w.game->GaugeZone = 3;
    w.Confirm();
    EXPECT_EQ(w.game->GaugeZone, 0);
    EXPECT_TRUE(w.stopEffect->enabled());
    // With the two frames of the tap this is 57 frames after the press, just short of a second.
    // The next ten bring it to 67, just past it.
    Player::Step(55);
    EXPECT_FALSE(w.game->AnswerYes);
    Player::Step(10);
    EXPECT_TRUE(w.game->AnswerYes);

    // Widths 10, 20, 30, 40 percent of 1020: the bands reach 51, 153, 306 and 510 either side.
    const struct {
        float x;
        int32_t before, zone;
    } stops[] = {{0.0f, 3, 0},    {51.0f, 3, 0},  {-51.0f, 3, 0},  {51.5f, 0, 1}, {-153.0f, 0, 1},
                 {153.5f, 0, 2},  {306.0f, 0, 2}, {-510.0f, 0, 3}, {510.5f, 2, 2}, {-900.0f, 1, 1}};
    for (const auto& s : stops) {
        auto position = w.gauge->needle->transform()->localPosition();
        position.x = s.x;
        w.gauge->needle->transform()->set_localPosition(position);
        // In the rows that hit a band the value set here differs from the expected one, so a stop
        // that wrote nothing would fail.
        w.game->GaugeZone = s.before;
        // Called directly, since the button would stop the needle wherever the sweep has brought
        // it and not at the exact x of the row.
        gaugeState->StopNeedle();
        EXPECT_EQ(w.game->GaugeZone, s.zone) << "x " << s.x;
    }
}

// Every combination through the whole round, each under a table key of its own: key 10 + k draws
// kind k (the needle stops in zone 0, whose bonus is the only weight).
TEST(ReelGameController, EachKindPaysItsMultiplierAndRecordsTheNet) {
    ReelWorld w;
    w.content.yaku = {Yaku(1, 0, 0, 6, 6, 6), Yaku(2, 1, 0, 5, 5, 5), Yaku(3, 2, 0, 4, 4, 4), Yaku(4, 3, 0, 1, 1, 1),
                      Yaku(5, 4, 0, 0, 0, 3), Yaku(6, 5, 0),           Yaku(7, 6, 0)};
    for (int32_t kind = 0; kind <= 6; ++kind) w.content.bonuses.push_back(Bonus(kind + 1, 10 + kind, 0, kind, 1));
    w.Start(10000);
    // A fixed seed makes the dice variants and loose faces repeat from run to run. The kind does
    // not depend on it, as one kind has weight under each key.
    engine::Random::InitState(5);

    // The multiplier applies to the bet after the stake has been taken. A negative one takes money
    // a second time, so kind 3 costs three bets in all.
    const struct {
        int32_t kind, multiplier;
        bool win;
    } kinds[] = {{0, 6, true}, {1, 4, true}, {2, 3, true}, {3, -2, false}, {4, 2, true}, {5, -1, false}, {6, -1, false}};
    for (const auto& k : kinds) {
        SCOPED_TRACE("kind " + std::to_string(k.kind));
        // The values run on through all seven rounds, so each round compares against its own
        // starting point. The record is copied, because the original changes during the round.
        const int32_t balance = w.Balance();
        const RevExpT record = GameState::RevExp;
        const int32_t earned = GameState::PlayRecords.Record()->MoneyEarned;
        const int32_t capped = GameState::CappedTotal;

        if (k.kind == 0) {
            w.BetAndConfirm(0, 1, 0, 10);
        } else {
            // Play again from the prompt: the bet entry starts from 0.
            w.game->TableKey = 10 + k.kind;
            w.SendAndShow(ReelGamePhase::BetEntry, ReelGamePhase::BetEntry);
            w.EnterBet(0, 1, 0);
            EXPECT_TRUE(w.AwaitAnswer(ReelGamePhase::BetEntry));
            w.SendAndShow(ReelGamePhase::BetConfirm, ReelGamePhase::BetConfirm);
            w.menu->ChooseYes();
            EXPECT_TRUE(w.AwaitAnswer(ReelGamePhase::BetConfirm));
        }
        EXPECT_EQ(w.game->Bet, 1000);
        EXPECT_EQ(w.StakeToResult(), k.win);
        EXPECT_EQ(w.game->ChosenKind(), k.kind);
        EXPECT_EQ(w.game->IsWin(), k.win);
        const int32_t payout = k.multiplier * 1000;
        // Kind 0 turns 10,000 into 10,000 - 1,000 + 6,000 = 15,000. Kind 3 starts from 20,000 and
        // ends at 20,000 - 1,000 - 2,000 = 17,000. The balance does not go below 0.
        EXPECT_EQ(w.Balance(), std::max(0, balance - 1000 + payout));
        EXPECT_EQ(GameState::RevExp.Count, record.Count + 1);
        EXPECT_EQ(GameState::RevExp.Total, record.Total + payout - 1000);
        // Earnings grow by the net gain and ignore losses: kind 4 pays 2,000 for a stake of 1,000
        // and adds 1,000, kind 3 adds nothing.
        EXPECT_EQ(GameState::PlayRecords.Record()->MoneyEarned, earned + std::max(0, payout - 1000));
        // Grows by the stake alone, whether the round is won or lost.
        EXPECT_EQ(GameState::CappedTotal, capped + 1000);
        EXPECT_EQ(w.minigameCamera->fieldOfView(), 24.0f) << "zoomed in for the payout";
        // The answer to the result can come while the counter is still running, so the shown
        // numbers are compared once it has stopped, within two and a half seconds.
        EXPECT_TRUE(Player::RunUntil([&] { return !w.counter->IsBusy(); }, 150));
        EXPECT_EQ(w.counter->shownBalance, w.Balance());
        EXPECT_EQ(w.counter->shownTotal, GameState::RevExp.Total);

        // No means that the round is over and the continue prompt follows. A yes would ask for
        // another roll.
        EXPECT_FALSE(w.SendAndAwait(ReelGamePhase::AfterResult, ReelGamePhase::AfterResult));
        w.SendAndShow(ReelGamePhase::ContinuePrompt, ReelGamePhase::ContinuePrompt);
        ASSERT_TRUE(w.prompt->IsOpen());
        w.prompt->ChooseYes();
        EXPECT_TRUE(w.AwaitAnswer(ReelGamePhase::ContinuePrompt));
    }
}

// Kind 5 costs one more bet on the first roll, 10,000 - 1,000 - 1,000 = 8,000. On the second roll
// of the same bet just the new stake goes, which leaves 7,000 and no entry in the payout record.
TEST(ReelGameController, ANoScoreAfterTheFirstResultPaysNothingAndRollsOn) {
    ReelWorld w;
    w.content.yaku = {Yaku(1, 5, 1)};
    w.Start(10000);
    w.BetAndConfirm(0, 1, 0);
    EXPECT_FALSE(w.StakeToResult()) << "the first no-score is a loss";
    EXPECT_EQ(w.Balance(), 8000) << "the stake and once more";
    EXPECT_EQ(w.game->RollCount, 1);
    EXPECT_FALSE(w.SendAndAwait(ReelGamePhase::AfterResult, ReelGamePhase::AfterResult));

    const RevExpT record = GameState::RevExp;
    // Starts with the stake again and without a new bet entry, so RollCount goes on to 2 where a
    // new bet would begin at 0.
    EXPECT_FALSE(w.StakeToResult());
    EXPECT_EQ(w.game->RollCount, 2);
    EXPECT_EQ(w.Balance(), 7000) << "only the stake";
    EXPECT_EQ(GameState::RevExp.Count, record.Count) << "no payout";
    EXPECT_EQ(GameState::RevExp.Total, record.Total);
    EXPECT_TRUE(w.SendAndAwait(ReelGamePhase::AfterResult, ReelGamePhase::AfterResult)) << "roll again";
}

// With no weight anywhere the lottery logs an error and chooses nothing. The roll still has to
// answer, or the script would wait forever.
TEST(ReelRollState, AnswersOncePerRollAndADrawWithoutACombinationPaysNothing) {
    ReelWorld w;
    w.content.yaku = {Yaku(1, 0, 0, 6, 6, 6)};  // no positive weight
    w.Start(10000);
    w.BetAndConfirm(0, 2, 0);
    w.SendAndShow(ReelGamePhase::Stake, ReelGamePhase::Stake);
    w.SendAndShow(ReelGamePhase::Gauge, ReelGamePhase::Gauge);
    w.Confirm();
    EXPECT_TRUE(w.AwaitAnswer(ReelGamePhase::Gauge));
    // Drops earlier log entries, so the error found below must come from this roll.
    engine::Debug::ClearCaptured();
    // Five frames are far fewer than the 54 the roll clip needs to reach its event, so the answer
    // cannot have come from the animation.
    EXPECT_TRUE(w.SendAndAwait(ReelGamePhase::Roll, ReelGamePhase::Roll, 5)) << "the roll ends at once";
    EXPECT_FALSE(w.game->ChosenCombination);
    EXPECT_FALSE(w.game->IsRolling);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, YakuLottery::NoRowLog));
    Player::Step(5);
    EXPECT_FALSE(w.game->AnswerYes) << "the answer taken does not come back";

    EXPECT_TRUE(w.SendAndAwait(ReelGamePhase::Result, ReelGamePhase::Result)) << "counted as no loss";
    EXPECT_EQ(w.Balance(), 8000) << "the stake is lost, nothing more";
    // The record holds the stake of 2,000 as a loss, although no payout followed.
    EXPECT_EQ(GameState::RevExp.Total, -2000);
    EXPECT_EQ(GameState::PlayRecords.Record()->MoneyEarned, 0);
}

// Calls Roll directly, without stake or gauge. Both rows have weight 0, so the bonus for the table
// key decides: key 1 draws kind 0 with the faces 6, 5, 4, and key 2 draws kind 6.
TEST(ReelGameController, TheDiceStandOnTheDrawnFacesAndRestWithTheAnimationEvent) {
    ReelWorld w;
    w.content.yaku = {Yaku(1, 0, 0, 6, 5, 4), Yaku(2, 6, 0)};
    w.content.bonuses = {Bonus(1, 1, 0, 0, 1), Bonus(2, 2, 0, 6, 1)};
    w.Start();
    w.game->Begin(1);
    engine::Random::InitState(9);
    // The rotations of the faces 6, 5 and 4 on dice 1, 2 and 3 in the ordinary variants 0 to 4.
    const std::vector<std::vector<Vector3>> ordinary{
        {{0, 0, 270}, {0, 0, 270}, {270, 0, 0}}, {{0, 0, 270}, {0, 0, 90}, {0, 90, 0}},
        {{0, 0, 270}, {0, 270, 0}, {0, 270, 0}}, {{0, 0, 90}, {0, 0, 270}, {0, 90, 0}},
        {{90, 0, 0}, {0, 0, 270}, {0, 90, 0}}};
    // Variant 5: per die, the rotations of the faces 1 to 6.
    const std::vector<std::vector<Vector3>> loose{
        {{0, 0, 0}, {0, 0, 90}, {90, 0, 0}, {270, 0, 0}, {0, 0, 270}, {0, 0, 180}},
        {{0, 0, 180}, {0, 0, 270}, {270, 0, 0}, {90, 0, 0}, {0, 0, 90}, {0, 0, 0}},
        {{0, 0, 180}, {0, 0, 270}, {270, 0, 0}, {90, 0, 0}, {0, 0, 90}, {0, 0, 0}}};
    // The dice stand at the rotations (compared as rotations: Euler angles read back in one form).
    auto standsAt = [&](const std::vector<Vector3>& angles) {
        for (size_t i = 0; i < w.dice.size(); ++i)
            if (engine::Quaternion::Angle(w.dice[i]->localRotation(), engine::Quaternion::Euler(angles[i])) > 0.01f)
                return false;
        return true;
    };
    // Lists the indexes of the variant switches that are on, so a test sees both which one was
    // chosen and whether more than one is set.
    auto switches = [&] {
        std::vector<int> on;
        for (size_t i = 0; i < ReelGameController::RollVariantParameters.size(); ++i)
            if (w.diceAnimator->GetBool(ReelGameController::RollVariantParameters[i])) on.push_back(static_cast<int>(i));
        return on;
    };

    for (int round = 0; round < 6; ++round) {
        // Clears the switch of the round before; otherwise two variants could be on at once. No
        // frame runs between the rounds, so the dice and the switch must be set by Roll itself.
        w.game->ResetDiceAnimator();
        w.game->Roll();
        ASSERT_EQ(w.game->ChosenKind(), 0);
        const auto on = switches();
        ASSERT_EQ(on.size(), 1u);
        ASSERT_LT(on[0], 5) << "one of the five ordinary variants";
        EXPECT_TRUE(standsAt(ordinary[static_cast<size_t>(on[0])])) << "variant " << on[0];
    }
    EXPECT_TRUE(w.game->IsRolling);
    EXPECT_TRUE(w.diceAnimator->enabled());
    // 40 frames are 0.67 seconds and lie before the clip's event at 0.9. The 25 that follow bring
    // the time to 1.08 seconds, past it.
    Player::Step(40);
    EXPECT_TRUE(w.game->IsRolling);
    Player::Step(25);
    EXPECT_FALSE(w.game->IsRolling) << "the roll animation's event near its end";

    w.game->TableKey = 2;
    w.game->ResetDiceAnimator();
    w.game->Roll();
    ASSERT_EQ(w.game->ChosenKind(), 6);
    EXPECT_EQ(switches(), std::vector<int>{ReelGameController::LooseVariant});
    // Kind 6 has no fixed faces, so any of the 6 * 6 * 6 = 216 triples in the loose table counts
    // as a match. Each die is looked up in its own row.
    bool matched = false;
    for (int a = 1; a <= 6 && !matched; ++a)
        for (int b = 1; b <= 6 && !matched; ++b)
            for (int c = 1; c <= 6 && !matched; ++c) matched = standsAt({loose[0][a - 1], loose[1][b - 1], loose[2][c - 1]});
    EXPECT_TRUE(matched) << "kind 6 stands in variant 5";
}

}  // namespace reel_game_controller_test
}  // namespace orvane
