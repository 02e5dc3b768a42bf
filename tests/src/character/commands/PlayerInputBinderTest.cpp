/*
 * Drives a scripted gamepad and checks what reaches the characters. A press or stick value goes
 * through the input hub to the binder, which passes commands and moves to the forwarder of the
 * body it currently drives; the switch and interaction buttons act through the controller and the
 * relay. Moves arrive in the frame of the input, commands one frame later, so most tests use Tap,
 * which steps two frames. The fixture leaves the hero driven and its records empty, and tests
 * clear the records again between steps.
 */
#include "CommandsFixture.h"

#include "character/commands/ScriptedCommandSource.h"
#include "flow/battle/BattleContext.h"
#include "foundation/character/AsyncParticleController.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/ItemService.h"
#include "input/GameplayActions.h"

#include "engine/serialization/Serialization.h"

#include <functional>

namespace cmdtest {
namespace {

using Commands = std::vector<int32_t>;
using Moves = std::vector<Vector2>;

TEST_F(PlayerInputTest, TheLastCommandOfAFrameArrivesOneFrameLaterAndMovesArriveAtOnce) {
    pad->buttonEast().Press();   // dodge, 13
    pad->buttonSouth().Press();  // jump, 12
    pad->leftStick().QueueValue(Vector2(0.5f, 0.8f));
    Frame();
    EXPECT_TRUE(hero.character->commands.empty()) << "commands wait a frame";
    EXPECT_EQ(hero.character->moves, (Moves{Vector2(0.5f, 0.8f)})) << "moves arrive in the frame";
    Frame();
    EXPECT_EQ(hero.character->commands, (Commands{12})) << "only the second press of the frame";
    // Both buttons are still held here: a held button does not send its command again.
    Frame(3);
    EXPECT_EQ(hero.character->commands, (Commands{12}));
    // The table below presses these two again, and a button has to be up before it can give a new
    // press.
    pad->buttonEast().Release();
    pad->buttonSouth().Release();
    Frame();

    // Each button of the map gives its command.
    struct Case {
        inputsys::ButtonControl& button;
        int32_t command;
    };
    for (const Case& c : {Case{pad->buttonEast(), 13}, Case{pad->leftShoulder(), 64}, Case{pad->buttonWest(), 17},
                          Case{pad->buttonNorth(), 20}, Case{pad->rightStickButton(), 29},
                          Case{pad->buttonSouth(), 12}, Case{pad->startButton(), 62}}) {
        hero.Clear();
        Tap(c.button);
        EXPECT_EQ(hero.character->commands, (Commands{c.command}));
    }
}

// The binder follows the controller: a body taken gets its commands and moves, a switch to another body
// moves them on, and leaving a body for the partner gives them back to the partner.
TEST_F(PlayerInputTest, TheInputFollowsTheBodyTakenAndReturnsToThePartnerOnRelease) {
    Body other("Other", true);
    // The hero is bound to the binder by the fixture and the partner here, while the other body
    // gets no source at all: the binder itself has to bind it in the second step.
    partner.Drive(binder);
    Frame();
    partner.Clear();
    hero.Clear();
    const auto checkOf = [](const Body& body) { return body.object->GetComponent<ICharacterCheck>(); };
    const auto attackAndMove = [this] {
        // The tap comes while the stick rests, and the stick goes back to rest at the end, so each
        // round starts alike.
        Tap(pad->buttonWest());  // 17
        pad->leftStick().QueueValue(Vector2(1.0f, 0.0f));
        Frame();
        pad->leftStick().QueueValue(Vector2(0.0f, 0.0f));
        Frame();
    };
    struct Step {
        const char* what;
        std::function<void()> publish;
        const Body* driven;
    };
    // The steps build on each other: each starts with the body that the one before left driven. A
    // switch publishes the release of the old body before the new one is taken.
    const Step steps[] = {
        {"take-over",
         [&] { controller->ControlledChanged.OnNext(CharacterData{hero.object->transform(), checkOf(hero)}); },
         &hero},
        {"switch to another body",
         [&] {
             controller->ReleasedCheck.OnNext(checkOf(hero));
             controller->ControlledChanged.OnNext(CharacterData{other.object->transform(), checkOf(other)});
         },
         &other},
        {"release", [&] { controller->ReleasedCheck.OnNext(checkOf(other)); }, &partner},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.publish();
        // Drops what the change of body itself may have delivered, so that the checks see just the
        // input that follows.
        for (const Body* body : {&partner, &hero, &other}) body->Clear();
        attackAndMove();
        for (const Body* body : {&partner, &hero, &other}) {
            const bool driven = body == step.driven;
            EXPECT_EQ(body->character->commands, driven ? Commands{17} : Commands{}) << body->object->name();
            EXPECT_EQ(body->character->moves.empty(), !driven) << body->object->name();
        }
    }
}

// A body the controller already drives when the binder starts (the active body a loaded save spawns)
// gets the input on the binder's first update, though the partner's own start bound it first.
TEST_F(PlayerInputTest, ABodyTakenBeforeTheBinderStartsGetsTheInputOnItsFirstUpdate) {
    Body other("Other", true);
    // Set directly, with nothing published on ControlledChanged: the late binder has to read the
    // controller's present state, since no event will tell it about this body.
    controller->ControlledCheck = other.object->GetComponent<ICharacterCheck>();
    const Ref<PlayerInputBinder> late = GameObject::Create("LateInput")->AddComponent<PlayerInputBinder>();
    late->Relay = relay;
    partner.Drive(late);
    Frame();
    partner.Clear();
    other.Clear();
    Tap(pad->buttonWest());  // 17
    EXPECT_EQ(other.character->commands, Commands{17});
    EXPECT_TRUE(partner.character->commands.empty());
}

TEST_F(PlayerInputTest, TheStickIsDeadZonedPerAxisAndAStickAtRestPublishesOnce) {
    const float m = inputsys::InputSystem::settings().defaultDeadzoneMin();
    // Half the minimum is inside the dead zone but not at rest, so the stick publishes a zero move
    // in each of the three frames.
    pad->leftStick().QueueValue(Vector2(m * 0.5f, -m * 0.5f));
    Frame(3);
    EXPECT_EQ(hero.character->moves, (Moves(3, Vector2::zero()))) << "inside the dead zone: (0, 0) every frame";

    hero.Clear();
    // Each axis is cut on its own: y at half the minimum becomes 0 although x is far outside, and
    // x stays 0.6. A dead zone on the stick's length would let that y through.
    pad->leftStick().QueueValue(Vector2(0.6f, m * 0.5f));
    Frame();
    pad->leftStick().QueueValue(Vector2(-m, 0.0f));
    Frame();
    pad->leftStick().QueueValue(Vector2::zero());
    Frame(3);
    EXPECT_EQ(hero.character->moves, (Moves{Vector2(0.6f, 0.0f), Vector2(-m, 0.0f), Vector2::zero()}))
        << "no rescaling; the edge of the dead zone passes; a resting stick publishes its first (0, 0) only";
    EXPECT_EQ(binder->CurrentMove(), Vector2::zero());

    hero.Clear();
    // Mind the direction: AddLock in the fixture turns the gameplay map on, and taking the lock
    // away turns it off.
    InputHub::RemoveLock(InputLock::Gameplay);
    pad->leftStick().QueueValue(Vector2(1.0f, 0.0f));
    Frame(2);
    EXPECT_TRUE(hero.character->moves.empty()) << "a locked map publishes nothing";
}

TEST_F(PlayerInputTest, TheModifierAtRestTurnsBothAttacksInto63) {
    // The shoulder stays down through both halves of the test, so the stick alone makes the
    // difference between 63 and the plain 17 and 20.
    pad->rightShoulder().Press();
    Frame();
    EXPECT_TRUE(hero.character->Flag16()) << "the modifier is the controlled body's second latch";
    Tap(pad->buttonWest());
    Tap(pad->buttonNorth());
    EXPECT_EQ(hero.character->commands, (Commands{63, 63}));

    hero.Clear();
    pad->leftStick().QueueValue(Vector2(0.7f, 0.0f));
    Frame();
    Tap(pad->buttonWest());
    Tap(pad->buttonNorth());
    EXPECT_EQ(hero.character->commands, (Commands{17, 20})) << "with the stick moved";

    hero.Clear();
    pad->leftStick().QueueValue(Vector2::zero());
    pad->rightShoulder().Release();
    Frame();
    EXPECT_FALSE(hero.character->Flag16());
    Tap(pad->buttonWest());
    EXPECT_EQ(hero.character->commands, (Commands{17})) << "at rest without the modifier";
}

TEST_F(PlayerInputTest, TheHoldButtonLatchesThroughTheForwarderAndItsReleaseClearsThroughTheController) {
    pad->leftShoulder().Press();
    Frame(2);
    EXPECT_EQ(hero.character->commands, (Commands{64}));
    EXPECT_TRUE(hero.character->CommandLatch());
    // The press needs two frames to arrive as command 64, but the release clears the latch within
    // one, as it does not wait in the command queue.
    pad->leftShoulder().Release();
    Frame();
    EXPECT_FALSE(hero.character->CommandLatch());
}

TEST_F(PlayerInputTest, DisablingTheBinderWithTheSwitchHeldLeavesNoSwitchReleaseHandler) {
    inputsys::InputAction& switchAction = *InputHub::Actions()->Gameplay().Action09();
    // Other handlers may hang on these events too, so the test compares handler counts with those
    // from before the press. The binder adds its release handler on the press and not earlier.
    const size_t released = switchAction.canceled.size();
    const size_t pressed = switchAction.performed.size();
    pad->leftTrigger().Press();
    Frame(2);
    EXPECT_TRUE(binder->HoldsSwitchRelease());
    EXPECT_EQ(switchAction.canceled.size(), released + 1);
    EXPECT_TRUE(controller->SwitchLocked());
    EXPECT_EQ(hero.character->commands, (Commands{PlayerController::ReturnEvent}))
        << "a press on a controlled body without a target asks to go back";

    binder->set_enabled(false);
    EXPECT_FALSE(binder->HoldsSwitchRelease());
    EXPECT_EQ(switchAction.canceled.size(), released);
    EXPECT_EQ(switchAction.performed.size(), pressed - 1);
    // With the handlers gone this release goes unheard, and the lock taken by the press stays on
    // until a later press and release end it.
    pad->leftTrigger().Release();
    Frame();
    EXPECT_TRUE(controller->SwitchLocked()) << "the release reached nobody";

    binder->set_enabled(true);
    pad->leftTrigger().Press();
    Frame();
    pad->leftTrigger().Release();
    Frame();
    EXPECT_FALSE(controller->SwitchLocked()) << "enabled again, a release ends the switch";
    EXPECT_FALSE(binder->HoldsSwitchRelease());
}

TEST_F(PlayerInputTest, DuringAQuestOutsideABattleTheSwitchPressIsIgnored) {
    auto battle = GameObject::Create("Battle")->AddComponent<BattleContext>();
    GlobalGameState::SetBattle(battle);
    // An active quest blocks the switch as long as the battle's Busy is false; setting it to true
    // further down lets the press through with the quest still active.
    GameState::IsQuestActive = true;
    pad->leftTrigger().Press();
    Frame(2);
    EXPECT_FALSE(binder->HoldsSwitchRelease());
    EXPECT_FALSE(controller->SwitchLocked());

    // Lets go of the trigger first, since the second half needs a fresh press.
    pad->leftTrigger().Release();
    Frame();
    battle->Busy.SetValue(true);
    pad->leftTrigger().Press();
    Frame();
    EXPECT_TRUE(controller->SwitchLocked()) << "in a battle the press counts";
}

TEST_F(PlayerInputTest, TheInteractionArmsTheHubRegisteredNowAndWithoutOneDoesNothing) {
    // The player wakes before the scene's exit hub exists: the press looks the hub up each time.
    directory->Registry->ClearObjects();
    const auto before = Player::exceptionsCaught();
    Tap(pad->rightTrigger());
    EXPECT_EQ(Player::exceptionsCaught(), before) << "no hub: the press does nothing";
    EXPECT_TRUE(list->presses.empty());

    directory->Registry->RegisterObject(list->gameObject(), IGameObjectList::HubObjectName);
    Tap(pad->rightTrigger());
    EXPECT_EQ(list->presses, (std::vector<bool>{true}));

    // The hub is destroyed but not taken out of the registry, so the lookup meets an entry whose
    // object is gone. The list must not be read after this.
    Object::DestroyImmediate(list->gameObject().get());
    Tap(pad->rightTrigger());
    EXPECT_EQ(Player::exceptionsCaught(), before) << "a destroyed hub reads as none";
}

class InventoryActionTest : public PlayerInputTest {
protected:
    void SetUp() override {
        PlayerInputTest::SetUp();
        items = GlobalGameState::Items();
        items->Inventory().Clear();
        // AddTo ties the subscription to the relay, so it ends when the relay is destroyed.
        GameState::TextNotices.Subscribe([this](const std::string& text) { notices.push_back(text); }).AddTo(relay.get());
    }
    void AddReadyPickup() {
        auto pickup = GameObject::Create("Pickup")->AddComponent<AsyncParticleController>();
        ReadContext context("test");
        // Flag is what makes the pickup ready; it is set by reading it as a serialized field.
        Serialization::ReadFields(*pickup, Json::parse(R"({"Flag": true})"), context);
        items->AddPickup(pickup);
    }

    std::shared_ptr<ItemService> items;
    std::vector<std::string> notices;
};

TEST_F(InventoryActionTest, NineEntriesWithAReadyPickupPublishTheNoticeAndSendNoItemUse) {
    // Nine entries count as full. With a ready pickup a full inventory gives the notice in place
    // of command 2; without one neither comes.
    for (int i = 0; i < 9; ++i) items->Inventory().Items().Add(100 + i);
    Tap(pad->rightTrigger());
    EXPECT_TRUE(notices.empty()) << "no ready pickup: nothing";
    EXPECT_TRUE(hero.character->commands.empty());
    EXPECT_EQ(list->presses, (std::vector<bool>{true})) << "the list object is pressed all the same";

    AddReadyPickup();
    Tap(pad->rightTrigger());
    EXPECT_EQ(notices, (std::vector<std::string>{""}));
    EXPECT_TRUE(hero.character->commands.empty()) << "no command 2";

    // The pickup from before is still there, so going from nine entries to eight is the one
    // change, and it turns the notice into command 2.
    items->Inventory().Items().RemoveAt(0);
    Tap(pad->rightTrigger());
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_EQ(hero.character->commands, (Commands{2})) << "eight entries: the controlled body uses the item";
}

TEST_F(InventoryActionTest, AFailingInteractionHandlerLeavesTheOthersWorking) {
    // The inventory is empty and a pickup is ready, so the same press also calls for the item use.
    // Its command must arrive although the hub's handler throws, which means that one handler's
    // exception does not end the round.
    list->fail = true;
    AddReadyPickup();
    const auto before = Player::exceptionsCaught();
    Tap(pad->rightTrigger());
    EXPECT_EQ(Player::exceptionsCaught(), before + 1) << "the hub's press throws";
    EXPECT_EQ(hero.character->commands, (Commands{2})) << "the item use still runs";
}

}  // namespace
}  // namespace cmdtest
