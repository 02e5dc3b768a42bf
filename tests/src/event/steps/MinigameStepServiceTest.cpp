// The minigame service: the dice game's results as the service stores them, the stake and money
// checks over the wallet and the stake table, and the reel start behind the HUD's sequence.
#include "event/steps/MinigameStepService.h"

#include "src/masterdata/tables9/Fixture.h"

#include "foundation/scripting/EmptyEventStep.h"
#include "field/objects/DiceBoard.h"
#include "field/objects/DiceGambleGame.h"
#include "field/objects/DiceGameControl.h"
#include "flow/minigame/ReelGameController.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/ItemService.h"
#include "ui/hud/HudRoot.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace minigame_step_service_test {

using namespace engine;
using namespace orvane;

// Matches by substring over the captured log, so the number covers the time since the last
// ClearCaptured call, which SetUp makes.
size_t Warnings(std::string_view what) {
    size_t count = 0;
    for (const auto& entry : Debug::Captured())
        count += entry.type == LogType::Warning && entry.message.find(what) != std::string::npos;
    return count;
}

class MinigameStepServiceTest : public ::testing::Test {
protected:
    // The control is built but not handed to the service, so a test that needs dice calls
    // SetDiceGame itself. The log is cleared last so that nothing logged while the objects are
    // built enters the counts.
    void SetUp() override {
        Player::SetFrameRate(60);
        service = GameObject::Create("Services")->AddComponent<MinigameStepService>();
        game = GameObject::Create("Dice")->AddComponent<DiceGambleGame>();
        control = game->gameObject()->AddComponent<DiceGameControl>();
        control->Game = game;
        GameState::DayNumber = 1;
        GameState::MilestoneLevel = 1;
        Debug::ClearCaptured();
    }
    // These values are static and outlive the test, so they go back to 1 for whichever test runs
    // next in the process.
    void TearDown() override {
        GameState::DayNumber = 1;
        GameState::MilestoneLevel = 1;
    }

    Ref<MinigameStepService> service;
    Ref<DiceGambleGame> game;
    Ref<DiceGameControl> control;
};

// The total is the smaller die times ten plus the larger one: 6 and 2 give 2 * 10 + 6 = 26,
// whatever order they were thrown in.
TEST_F(MinigameStepServiceTest, TheDiceResultsAreStoredWhenEvaluatedWithTheSmallerDieAsTheTens) {
    service->SetDiceGame(control);
    const struct {
        int a, b, total;
    } cases[] = {{3, 5, 35}, {6, 2, 26}, {4, 4, 44}};
    for (const auto& c : cases) {
        game->SetDice(c.a, c.b);
        service->EvaluateDiceTotal();
        EXPECT_EQ(service->DiceTotal(), c.total) << c.a << " " << c.b;
    }
    // Dice of 1 and 1 would give 11, but the getter returns the stored 44 until EvaluateDiceTotal
    // runs again.
    game->SetDice(1, 1);
    EXPECT_EQ(service->DiceTotal(), 44) << "kept until evaluated again";

    // The bet is the flag; a match is the roll's outcome equal to the bet.
    game->SetOutcome(1);
    // Setting the flag has nothing to wait for, so it returns the shared empty step, compared here
    // by address.
    EXPECT_EQ(service->SetDiceFlag(true).get(), EmptyEventStep::Instance().get());
    service->EvaluateDiceMatch();
    EXPECT_TRUE(service->DiceMatch());
    service->SetDiceFlag(false);
    EXPECT_TRUE(service->DiceMatch()) << "kept until evaluated again";
    service->EvaluateDiceMatch();
    EXPECT_FALSE(service->DiceMatch());

    // Six turns are one past the limit of five. Like the other results, the answer is stored by an
    // Evaluate call and then read.
    for (int turns = 0; turns < 6; ++turns) game->AddTurn();
    service->EvaluateRollLimit();
    EXPECT_TRUE(service->RollLimitReached()) << "past five turns";
}

TEST_F(MinigameStepServiceTest, WithoutADiceGameTheDiceCallsWarnAndAnswerNothing) {
    service->SpawnDice();
    service->ThrowDice(DiceGameEvent::Roll);
    service->EvaluateDiceTotal();
    service->EvaluateDiceMatch();
    service->EvaluateRollLimit();
    EXPECT_EQ(service->DiceTotal(), 0);
    EXPECT_FALSE(service->DiceMatch());
    EXPECT_FALSE(service->RollLimitReached());
    // One warning for each of the five calls above; reading the results adds none, and they stay
    // at their defaults.
    EXPECT_EQ(Warnings("dice game"), 5u);
}

TEST_F(MinigameStepServiceTest, TheStakeCheckTakesTheRowOfTheMilestoneAndDayAndTheWallet) {
    t9::Tables tables;
    // A row is found by milestone and day together. Ids 1 and 2 share a day and ids 1 and 3 share
    // a milestone, so matching on one column alone would pick a wrong stake.
    tables.Add("GambleMoneyData", R"([{"Id": 1, "MilestoneLevel": 1, "Day": 2, "Stake": 300},
                                      {"Id": 2, "MilestoneLevel": 2, "Day": 2, "Stake": 900},
                                      {"Id": 3, "MilestoneLevel": 1, "Day": 3, "Stake": 100}])");
    tables.Host();
    GlobalGameState::Items()->Wallet().Clear();
    // 500 lies between the stakes 300 and 900, so the wallet decides the answer. The wallet is
    // reached through a global, hence the Clear before the Add.
    GlobalGameState::Items()->Wallet().Add(500);
    // The two answers are independent: milestone 1 on day 3 is affordable but not the first stage.
    // A missing row counts as not affordable, not as a stake of zero.
    const struct {
        int milestone, day;
        bool affordable, firstStage;
    } cases[] = {
        {1, 2, true, true},    // stake 300
        {2, 2, false, false},  // stake 900
        {1, 3, true, false},   // stake 100
        {2, 3, false, false},  // no row
        {3, 1, false, false},  // no row
    };
    for (const auto& c : cases) {
        GameState::MilestoneLevel = c.milestone;
        GameState::DayNumber = c.day;
        EXPECT_EQ(service->CanAffordGamble(), c.affordable) << c.milestone << " " << c.day;
        EXPECT_EQ(service->IsFirstGambleStage(), c.firstStage) << c.milestone << " " << c.day;
    }
    // The comparison is inclusive: exactly the held amount is enough.
    EXPECT_TRUE(service->HasMoney(500));
    EXPECT_FALSE(service->HasMoney(501));

    // Milestone 1 on day 3 was affordable above, so the false answer now comes from the absent
    // item service. Even an amount of 0 is refused, and each of the two calls warns once.
    GlobalGameState::SetItems(nullptr);
    GameState::MilestoneLevel = 1;
    GameState::DayNumber = 3;
    EXPECT_FALSE(service->CanAffordGamble());
    EXPECT_FALSE(service->HasMoney(0));
    EXPECT_EQ(Warnings("item service"), 2u);
}

TEST_F(MinigameStepServiceTest, TheReelGameBeginsOnlyOnceTheHudSequenceHasPlayed) {
    Application::SetDataPath(ORVANE_TEST_CONTENT);
    addressables::Addressables::InitializeAsync().WaitForCompletion();
    const Ref<GameObject> hudObject = addressables::Addressables::InstantiateAsync("Field/Prefab/Hud").WaitForCompletion();
    ASSERT_TRUE(hudObject);
    const Ref<ReelGameController> reel = GameObject::Create("Reel")->AddComponent<ReelGameController>();
    // Adding the component is enough to register the controller globally; the service is never
    // handed it directly.
    ASSERT_EQ(GlobalGameState::ReelGame(), reel);

    // The key passed here reaches the controller as its TableKey once the step has ended.
    const auto step = service->StartReelGame(7);
    step->Tick();
    step->Advance();
    EXPECT_FALSE(step->IsFinished()) << "the sequence still plays; a skip does not end it";
    EXPECT_FALSE(reel->Machine);
    // The step is not driven by the player loop, so the predicate ticks it while the engine
    // advances the HUD sequence.
    ASSERT_TRUE(Player::RunUntil([&] {
        step->Tick();
        return step->IsFinished();
    }, 120));
    EXPECT_EQ(reel->TableKey, 7);
    EXPECT_TRUE(reel->Machine) << "begun when the step ended";

    // Events reach the registered game; without one they are warned about.
    service->SendReelEvent(ReelGamePhase::Exit);
    // Destroying the controller also ends its registration. The single warning counted below
    // therefore belongs to the second event, and the first one was delivered.
    Object::DestroyImmediate(reel->gameObject());
    service->SendReelEvent(ReelGamePhase::Exit);
    EXPECT_EQ(Warnings("reel game"), 1u);
}

TEST_F(MinigameStepServiceTest, WithoutAHudTheReelStartWarnsAndEndsAtOnce) {
    // A missing sequence does not block the step: it goes straight on to beginning the reel game,
    // which is missing as well, so one start leaves two different warnings.
    const auto step = service->StartReelGame(2);
    step->Tick();
    EXPECT_TRUE(step->IsFinished());
    EXPECT_EQ(Warnings("HUD sequence"), 1u);
    EXPECT_EQ(Warnings("reel game"), 1u) << "and no reel game to begin";
}

}  // namespace minigame_step_service_test
