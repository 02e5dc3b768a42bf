/*
 * Checks what CommandForwarder does between a command source and a character: rewriting or
 * dropping certain commands, choosing a driver and replacing subscriptions. Moves reach the
 * character at once, but commands pass a throttle, so the tests run two frames before reading
 * them. A source serves one receiver at a time, and binding it to another takes it away from the
 * first. The final test sends gamepad input down the same path to a kind-A character.
 */
#include "CommandsFixture.h"

#include "character/ai/BehaviourTreeSwitch.h"
#include "gameplay/stats/CharacterStats.h"
#include "character/commands/ScriptedCommandSource.h"
#include "gameplay/LinkGauge.h"
#include "foundation/character/CharacterComponentBundle.h"
#include "foundation/character/CharacterComponent.h"
#include "src/states/kinda/KindAFixture.h"

#include <memory>

namespace cmdtest {
namespace {

using Commands = std::vector<int32_t>;
using Moves = std::vector<Vector2>;

class ForwarderTest : public CommandTest {
protected:
    template <class Source>
    Ref<Source> MakeSource(const std::string& name) {
        // Each source gets an object of its own, so it can be destroyed or handed to another
        // receiver without touching the character.
        return GameObject::Create(name)->AddComponent<Source>();
    }
};

TEST_F(ForwarderTest, CommandRewrites) {
    Body hero("Hero");
    auto source = MakeSource<DriverComponentB>("Source");
    hero.Drive(source);
    // The partner's character component holds the link gauge.
    Body owner("GaugeOwner");
    // The bundle and its component have to be there before the gauge is requested, because the
    // gauge is kept on the partner's character component.
    owner.character->Components = std::make_shared<CharacterComponentBundle>();
    owner.character->Components->Component = owner.object->AddComponent<CharacterComponent>();
    ASSERT_TRUE(LinkGauge::EnsureFor(owner.character));
    IIntRange& gauge = *LinkGauge::Of(owner.character);
    hero.character->LinkedCharacter = owner.character;
    Frame();  // the forwarders start

    struct Case {
        const char* what;
        int32_t command;
        bool selectable, mode68;
        int32_t gauge;
        Commands received;
        bool latched;
    };
    // The 68 mode changes 17 and leaves 20 alone. Command 29 looks at the gauge only for a
    // selectable character: 99 drops it, 100 lets it through, and without selection 40 is no
    // obstacle.
    const Case cases[] = {
        {"17 as it is", 17, false, false, 40, {17}, false},
        {"17 in 68 mode", 17, false, true, 40, {68}, false},
        {"20 in 68 mode", 20, false, true, 40, {20}, false},
        {"64 latches and passes", 64, false, false, 40, {64}, true},
        {"29 while not selectable", 29, false, false, 40, {29}, false},
        {"29 selectable, gauge short", 29, true, false, 99, {}, false},
        {"29 selectable, gauge full", 29, true, false, 100, {29}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero.Clear();
        // The latch stays set once 64 has passed, so it is cleared for each case; otherwise the
        // cases after that one would report it too.
        hero.character->SetCommandLatch(false);
        hero.character->SetSelectable(c.selectable);
        hero.character->SetFlag26(c.mode68);
        gauge.SetValue(c.gauge);
        source->Publish(c.command);
        Frame(2);
        EXPECT_EQ(hero.character->commands, c.received);
        EXPECT_EQ(hero.character->CommandLatch(), c.latched);
    }

    // Without a partner, or a partner without a gauge, a selectable character's 29 is dropped
    // (without an error); not selectable, the partner is never read.
    for (const bool partnerWithoutGauge : {false, true}) {
        SCOPED_TRACE(partnerWithoutGauge);
        hero.character->LinkedCharacter = {};
        if (partnerWithoutGauge) {
            Body bare("Bare");
            hero.character->LinkedCharacter = bare.character;
        }
        hero.character->SetSelectable(false);
        hero.Clear();
        source->Publish(29);
        Frame(2);
        EXPECT_EQ(hero.character->commands, (Commands{29}));
        hero.Clear();
        hero.character->SetSelectable(true);
        // Comparing the count of caught exceptions tells a deliberate drop from a command that was
        // lost because reading the missing partner threw.
        const auto before = Player::exceptionsCaught();
        source->Publish(29);
        Frame(2);
        EXPECT_EQ(Player::exceptionsCaught(), before);
        EXPECT_TRUE(hero.character->commands.empty());
    }
}

TEST_F(ForwarderTest, ADestroyedSourceGivesWayOnlyToAStandardDefault) {
    Body scripted("Scripted");
    auto script = scripted.object->AddComponent<ScriptedCommandSource>();
    // The driver is set directly and before the first frame, so the forwarder finds it as it
    // starts and keeps it as its default.
    scripted.forwarder->Driver = script;
    Body standard("Standard", true);
    auto own = standard.object->AddComponent<DriverComponentB>();
    Body plain("Plain");
    Frame();
    EXPECT_EQ(scripted.forwarder->DefaultDriver, script);
    EXPECT_EQ(standard.forwarder->Driver, own) << "a player-side object takes its own standard source";
    EXPECT_FALSE(plain.forwarder->Driver);
    EXPECT_TRUE(plain.forwarder->HasStandardDriver()) << "no driver counts as standard";
    EXPECT_FALSE(plain.forwarder->Rebind());
    EXPECT_FALSE(scripted.forwarder->HasStandardDriver());
    EXPECT_TRUE(standard.forwarder->HasStandardDriver());

    auto gone = MakeSource<BehaviourTreeSwitch>("Gone");
    const Ref<CharacterCommandSource> goneRef = gone;
    // Immediate destruction leaves goneRef pointing at a dead object, which is a different case
    // from an empty reference.
    Object::DestroyImmediate(gone->gameObject().get());
    scripted.forwarder->SetDriver(goneRef);
    // The default here is a scripted source, which does not count as standard, so the forwarder
    // does not fall back to it. Comparing liveness shows that the driver is the dead source
    // itself.
    EXPECT_EQ(scripted.forwarder->Driver.liveness(), goneRef.liveness()) << "the destroyed source stays";
    EXPECT_FALSE(scripted.forwarder->Rebind());
    // A destroyed driver is treated like no driver: it cannot be bound, yet it counts as standard.
    EXPECT_TRUE(scripted.forwarder->HasStandardDriver());
    standard.forwarder->SetDriver(goneRef);
    EXPECT_EQ(standard.forwarder->Driver, own) << "back to the standard default";
    EXPECT_TRUE(standard.forwarder->Rebind());

    auto tree = MakeSource<BehaviourTreeSwitch>("Tree");
    auto binder = MakeSource<ScriptedCommandSource>("Other");
    standard.forwarder->SetDriver(tree);
    EXPECT_TRUE(standard.forwarder->HasStandardDriver());
    standard.forwarder->SetDriver(binder);
    EXPECT_FALSE(standard.forwarder->HasStandardDriver()) << "only the exact standard classes count";
}

TEST_F(ForwarderTest, ANewBindingZeroesTheMoveAndDropsTheOldSubscriptions) {
    Body hero("Hero");
    Body other("Other");
    auto first = MakeSource<DriverComponentB>("First");
    auto second = MakeSource<DriverComponentB>("Second");
    Frame();  // the forwarders start without a driver
    hero.Drive(first);
    EXPECT_EQ(hero.character->moves, (Moves{Vector2::zero()})) << "a binding starts by zeroing the move";
    first->MoveInput.OnNext(Vector2(1.0f, 0.0f));
    // No frame runs before the next binding, so this 12 is still waiting in the throttle when its
    // subscription is dropped.
    first->Publish(12);
    hero.Drive(second);
    first->MoveInput.OnNext(Vector2(0.0f, 1.0f));
    first->Publish(13);
    second->MoveInput.OnNext(Vector2(-1.0f, 0.0f));
    Frame(2);
    // Each binding adds a zero and each live source one move. The (0, 1) is absent because the
    // first source sent it after the hero had left.
    EXPECT_EQ(hero.character->moves, (Moves{Vector2::zero(), Vector2(1.0f, 0.0f), Vector2::zero(), Vector2(-1.0f, 0.0f)}));
    EXPECT_TRUE(hero.character->commands.empty()) << "a command still held by the throttle goes with the binding";

    // The second source moves on to another receiver: the hero no longer hears it.
    other.Drive(second);
    second->Publish(17);
    Frame(2);
    EXPECT_TRUE(hero.character->commands.empty());
    EXPECT_EQ(other.character->commands, (Commands{17}));

    // The hero, still holding the second source's binding, binds to the first again: the other
    // receiver keeps its subscriptions.
    hero.Drive(first);
    other.Clear();
    second->Publish(20);
    first->Publish(62);
    Frame(2);
    EXPECT_EQ(other.character->commands, (Commands{20}));
    EXPECT_EQ(hero.character->commands, (Commands{62}));

    // A destroyed receiver's subscriptions end with it.
    Object::Destroy(other.object.get());
    // Destroy takes effect during the frame, so the check for observers has to come after it.
    Frame();
    second->Publish(20);
    second->MoveInput.OnNext(Vector2(1.0f, 1.0f));
    Frame(2);
    EXPECT_FALSE(second->Commands.HasObservers());
}

TEST_F(ForwarderTest, AScriptedSourcePublishesTheHeldCommandEverySecondFrameAndItsMoveUntilItRests) {
    Body hero("Hero");
    auto script = MakeSource<ScriptedCommandSource>("Script");
    Frame();
    hero.Drive(script);
    // Binding has already sent a zero move, which is removed here so that the list holds only what
    // the script sends.
    hero.Clear();
    script->Held = true;
    script->Move = Vector2(0.5f, 0.0f);
    Frame(4);
    script->Held = false;
    script->Move = Vector2::zero();
    // Three frames at rest add a single zero move: the stop is sent once and then nothing more.
    // Four held frames gave four moves but two commands.
    Frame(3);
    EXPECT_EQ(hero.character->moves, (Moves{Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f),
                                            Vector2(0.5f, 0.0f), Vector2::zero()}));
    EXPECT_EQ(hero.character->commands, (Commands{17, 17})) << "published every second frame, each one arriving";
}

// A kind-A player on the gamepad, bound to the binder: the commands reach its state machine.
TEST_F(PlayerInputTest, AKindAPlayerReceivesTheBindersCommandsThroughItsForwarder) {
    kindatest::KindARig rig(1, 1);
    // The tag is in place before the forwarder is added, as the forwarder treats player-side
    // objects differently when it looks for a source.
    rig.root->set_tag(CharacterBase::kPlayerSideTag);
    auto forwarder = rig.root->AddComponent<CommandForwarder>();
    forwarder->Character = rig.character;
    forwarder->SetDriver(binder);
    ASSERT_TRUE(forwarder->Rebind());
    // With this flag on, a 17 is turned into 68, so the first tap arrives as 68 while the 12 of
    // the second is unchanged.
    rig.character->SetFlag26(true);
    Frame();
    rig.character->commands.clear();
    Tap(pad->buttonWest());
    Tap(pad->buttonSouth());
    EXPECT_EQ(rig.character->commands, (Commands{68, 12}));
    EXPECT_TRUE(hero.character->commands.empty()) << "the binder serves one receiver";
}

}  // namespace
}  // namespace cmdtest
