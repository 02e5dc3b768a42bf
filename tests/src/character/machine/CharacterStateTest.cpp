/*
 * Steps a character's state machine by hand and checks the journal that its recording states and
 * modules write, then the direction tests, hit reactions, defeat bookkeeping and sound choice
 * built on those states. A test makes one or more Rigs, moves them on with Machine().Update() and
 * compares the journal, the current state id or the changed parameters. Commands and events take
 * effect at the next update, so a test sends first, updates, then looks. The first update enters
 * the start state, and it has to come before anything that asks for CurrentActionState. Journal
 * and game state are shared by the whole program, so SetUp clears both.
 */
#include "src/character/FsmFixture.h"

#include "character/status/StatusSetup2.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "presentation/assets/AssetKeys.h"
#include "src/save/records/RecordsFixture.h"
#include "src/masterdata/tables8/Fixtures.h"

#include "gameplay/ItemService.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/tables/ItemEffectData.h"

#include "engine/math/Random.h"
#include "sound/SoundEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fsmtest {
namespace {

using Lines = std::vector<std::string>;

// An attack without a cue from the attacker.
std::shared_ptr<AttackSpec> AttackFrom(Ref<CharacterBase> attacker) {
    return AttackSpec::FromValues(0, 0, 0.0f, 0, 0, std::move(attacker));
}

// Returns what was recorded since the last call and empties the shared journal, so an expectation
// covers just the steps right before it. A bare Take() drops the lines of a step that is mere
// preparation.
Lines Take() {
    Lines lines = Journal();
    Journal().clear();
    return lines;
}

class CharacterStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        gstest::ResetGameState();
        Journal().clear();
    }
};

TEST_F(CharacterStateTest, ModulesRunBeforeEveryHookInArrayOrder) {
    Rig rig("Hero");
    rig.Machine().Update();
    EXPECT_EQ(Take(), (Lines{"m0.Enter", "m1.Enter", "9.Enter", "m0.Animator", "m1.Animator", "9.Animator"}));
    EXPECT_EQ(rig.relay->HitCueListeners().Items().size(), 1u);
    EXPECT_EQ(rig.log->Listeners().size(), 1u);

    rig.Machine().Update();
    EXPECT_EQ(Take(), (Lines{"m0.Update", "m1.Update", "9.Update", "m0.Animator", "m1.Animator", "9.Animator"}))
        << "the start state's first update follows another id (0): not a continuation";
    // By now the id seen before is 9 itself, so the update opens with Continued. Comparing the
    // front line is enough, and Take has emptied the rest as well.
    rig.Machine().Update();
    EXPECT_EQ(Take().front(), "m0.Continued");

    // With the filter on, state 9 receives commands without leaving, so a repeated id and a new
    // one can be compared within the same state. Id 9 gives only the Command lines; id 5 gives a
    // full round of NewCommand first, modules before the hook, and then the Command round.
    rig.character->filterCommands = true;
    rig.character->ReceiveCommand(9);
    EXPECT_EQ(Take(), (Lines{"m0.Command9", "m1.Command9", "9.Command9"})) << "the current id: no new command";
    rig.character->ReceiveCommand(5);
    EXPECT_EQ(Take(), (Lines{"m0.NewCommand5", "m1.NewCommand5", "9.NewCommand5", "m0.Command5", "m1.Command5",
                             "9.Command5"}));
    rig.character->ReceiveMoveInput(Vector2(1.0f, 0.0f));
    EXPECT_EQ(Take(), (Lines{"m0.MoveInput", "m1.MoveInput", "9.MoveInput"}));

    // The relay's two signals and the hit log go through the same order of modules first, state
    // last. A logged hit reaches the modules as Relay5, while the state's own hook records it as
    // Hit.
    rig.relay->NotifyHitCue(std::make_shared<HitDefinition>());
    rig.relay->RaiseSignalB();
    EXPECT_EQ(Take(), (Lines{"m0.Relay1", "m1.Relay1", "9.Relay1", "m0.Tick2", "m1.Tick2", "9.Tick2"}));
    rig.log->OnHit(AttackSpec::FromValues(0, 0, 0.0f, 0, 0, {}), rig.root);
    EXPECT_EQ(Take(), (Lines{"m0.Relay5", "m1.Relay5", "9.Hit"}));

    // The command does not switch the state at once. Take drops the lines of the command itself,
    // so the list after the update starts with the exits.
    rig.character->filterCommands = false;
    rig.character->ReceiveCommand(30);
    Take();
    rig.Machine().Update();
    EXPECT_EQ(Take(), (Lines{"m0.Exit", "m1.Exit", "9.Exit", "30.Enter", "30.Animator"}))
        << "a state without modules runs only its hooks";
    EXPECT_EQ(rig.character->PreviousStateId(), 9);
    EXPECT_TRUE(rig.character->GetMachine()->CurrentActionState()->GetModules().empty());
    EXPECT_EQ(rig.relay->HitCueListeners().Items().size(), 1u) << "the old state left, the new one joined";
    // The count of one listener does not tell whose it is. A single line from state 30 shows that
    // state 9 no longer hears the relay.
    rig.relay->NotifyHitCue(std::make_shared<HitDefinition>());
    EXPECT_EQ(Take(), (Lines{"30.Relay1"}));
}

TEST_F(CharacterStateTest, OnlyASwitchBetweenStatesOfOneIdIsAContinuation) {
    Rig rig("Hero");
    rig.Machine().Update();
    rig.Machine().Update();
    // State 22 is entered from 9 in the update below, so its own first update compares 22 with 9
    // and records no Continued.
    rig.character->ReceiveCommand(22);
    rig.Machine().Update();
    Take();
    rig.Machine().Update();
    EXPECT_EQ(Take(), (Lines{"22.Update", "22.Animator"})) << "9 -> 22";
    // Event 31 leads to a second state that also carries id 22, recorded as 22v1. The ids match
    // across the switch, so its first update does begin with Continued, although the state object
    // is another one.
    rig.Machine().SendEvent(31);
    rig.Machine().Update();
    Take();
    rig.Machine().Update();
    EXPECT_EQ(Take(), (Lines{"22v1.Continued", "22v1.Update", "22v1.Animator"})) << "22 -> 22";
    EXPECT_EQ(rig.character->LastSeenStateId(), 22);
}

TEST_F(CharacterStateTest, FrontTestsCompareWithTheOwnersBackOverTheGround) {
    struct Case {
        float yaw;
        Vector3 other;
        bool front;
    };
    // A point is in front unless its direction lies close to the owner's back. At yaw 90 the back
    // points to -x: (-3, 0, 1) is about 18 degrees off it and counts as behind, (-1, 0, 3) is
    // about 72 degrees off and counts as in front. The owner's own position has no direction and
    // counts as in front.
    const Case cases[] = {
        {90.0f, Vector3(-3, 0, 0), false},  // straight behind a character facing +x
        {90.0f, Vector3(3, 5, 0), true},
        {90.0f, Vector3(0, 0, 0), true},    // the same position
        {90.0f, Vector3(0, 0, 4), true},    // the side
        {90.0f, Vector3(-3, 0, 1), false},  // within 45 degrees of behind
        {90.0f, Vector3(-1, 0, 3), true},
        {0.0f, Vector3(0, 0, -2), false},   // straight behind a character facing +z
        {0.0f, Vector3(0, 0, 2), true},
        {270.0f, Vector3(2, 0, 0), false},
    };
    Rig rig("Hero");
    auto other = GameObject::Create("Other");
    for (const Case& c : cases) {
        rig.root->transform()->set_rotation(Quaternion::Euler(0.0f, c.yaw, 0.0f));
        other->transform()->set_position(c.other);
        EXPECT_EQ(CharacterStateSupport::IsPointFromFront(*rig.character, c.other, CharacterStateSupport::FrontThreshold),
                  c.front)
            << "yaw " << c.yaw << " at " << c.other.x << "," << c.other.z;
    }
    rig.Machine().Update();
    auto* state = rig.character->GetMachine()->CurrentActionState();
    // Without an object there is nothing to measure, and the answer is "not in front" instead of a
    // crash.
    EXPECT_FALSE(state->IsHitObjectFromFront(nullptr));
    rig.root->transform()->set_rotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // The owner now faces +x, so an attacker at x = -2 is behind it. The attack and the attacker's
    // hit log have to give the same answer, and moving the attacker to x = 2 has to turn it round.
    Rig attacker("Attacker", Vector3(-2, 0, 0));
    EXPECT_FALSE(state->IsHitFromFront(*AttackFrom(attacker.character)));
    EXPECT_TRUE(state->IsHitObjectFromFront(attacker.log.get()) == false);
    attacker.root->transform()->set_position(Vector3(2, 0, 0));
    EXPECT_TRUE(state->IsHitObjectFromFront(attacker.log.get()));
}

// 47/48 and 52/53 lead to states 24/23 and 25/22 from anywhere; 75 to state 25.
void ReactionTransitions(TestKind& kind) {
    // Any-state transitions make the outcome independent of the current state, so a test can read
    // the chosen event from the state reached. Events 52 and 75 both end in state 25; where that
    // matters, LastEvent tells them apart.
    kind.extraTransitions = [](TestKind::Machine& machine) {
        machine.AddAnyTransition<Attack24>(ToEvent(47));
        machine.AddAnyTransition<Attack23>(ToEvent(48));
        machine.AddAnyTransition<Attack25>(ToEvent(52));
        machine.AddAnyTransition<Attack22>(ToEvent(53));
        machine.AddAnyTransition<Attack25>(ToEvent(75));
    };
}

TEST_F(CharacterStateTest, HitReactionsGoToTheStatesOwnMachineByDirection) {
    Rig rig("Hero", Vector3::zero(), false, ReactionTransitions);
    rig.Machine().Update();
    Rig other("Other", Vector3(-2, 0, 0));
    const auto fromBehind = AttackFrom(other.character);
    // From behind, the reaction goes out as 48 and not 47, which is why the state reached is 23.
    // From the front, further down, 52 is sent as it is and leads to 25.
    rig.character->GetMachine()->CurrentActionState()->SendHitReaction47(*fromBehind);
    rig.Machine().Update();
    EXPECT_EQ(rig.character->CurrentStateId(), 23);
    // The same attack is used again after its attacker has moved. The direction comes from where
    // the attacker stands at the call, so the attack now counts as coming from the front.
    other.root->transform()->set_position(Vector3(2, 0, 0));
    rig.character->GetMachine()->CurrentActionState()->SendHitReaction52(*fromBehind);
    rig.Machine().Update();
    EXPECT_EQ(rig.character->CurrentStateId(), 25);
}

// Killing-blow bookkeeping: only on a depleted life; the player side's switch value pays the impact.
class ApplyDamageTest : public CharacterStateTest {
protected:
    void SetUp() override {
        // This has to come first: it resets the global state in which the soul is registered
        // below.
        CharacterStateTest::SetUp();
        auto soulObject = GameObject::Create("Soul");
        soul = soulObject->AddComponent<StatusSetup2>();
        // The 10 is what the cost sums below take off the impact value of 50, leaving 40 percent.
        soul->WearStat = std::make_shared<PurificationStat>(0, 999999, 10);
        // The soul as its registration leaves it, without the growth tables its full set-up reads.
        GlobalGameState::SetStatusSetup(soul);
        soul->Gauge = std::make_shared<SoulGaugeStat>(0, 100, GameState::SoulPercent);
        victim.Machine().Update();
        victim.parameters->Profile.ImpactValue = 50.0f;
        attacker.parameters->Profile.SwitchValue = 100.0f;
        attacker.parameters->RewardAmount = 7;
    }
    // Builds a new attack for each call and returns whether the victim counted as defeated. It
    // needs the update in SetUp, which gives the victim a current state.
    bool Apply() {
        auto* state = victim.character->GetMachine()->CurrentActionState();
        return state->ApplyDamage(*AttackFrom(attacker.character));
    }

    Ref<StatusSetup2> soul;
    Rig victim{"Victim", Vector3::zero(), false, ReactionTransitions};
    // Built on the player's side, since it is that side's switch value that pays, and placed at x
    // = -2, behind the victim.
    Rig attacker{"Attacker", Vector3(-2, 0, 0), true};
};

// With life left, the call has to return false before it charges the switch value or pays the
// reward.
TEST_F(ApplyDamageTest, ALiveReceiverIsLeftAlone) {
    EXPECT_FALSE(Apply());
    EXPECT_FLOAT_EQ(attacker.parameters->Profile.SwitchValue, 100.0f);
    EXPECT_EQ(attacker.parameters->RewardRange->CurrentValue(), 0);
}

TEST_F(ApplyDamageTest, ADefeatCostsTheSwitchValueSendsTheBackReactionAndRewards) {
    victim.life->Add(-100);
    EXPECT_TRUE(Apply());
    EXPECT_FLOAT_EQ(attacker.parameters->Profile.SwitchValue, 60.0f) << "(100 - 0) x (50 - 10) / 100";
    EXPECT_EQ(attacker.parameters->RewardRange->CurrentValue(), 7);
    EXPECT_EQ(victim.Machine().LastEvent(), ToEvent(75)) << "the attacker is behind";
    // Until this update the reaction is only a sent event; the any-state transition for 75 then
    // takes the victim to state 25.
    victim.Machine().Update();
    EXPECT_EQ(victim.character->CurrentStateId(), 25);

    // The victim's life stays empty, so each further Apply is a defeat again and the cases differ
    // only in what the attacker pays.
    GameState::IsQuestActive = true;
    EXPECT_TRUE(Apply());
    EXPECT_FLOAT_EQ(attacker.parameters->Profile.SwitchValue, 60.0f) << "no wear during a quest";
    GameState::IsQuestActive = false;
    // The cost is still 40, so 30 - 40 would give -10 and the value is held at 0.
    attacker.parameters->Profile.SwitchValue = 30.0f;
    EXPECT_TRUE(Apply());
    EXPECT_FLOAT_EQ(attacker.parameters->Profile.SwitchValue, 0.0f) << "never below 0";

    // An attacker without a reward range earns nothing, and the defeat still stands.
    attacker.parameters->RewardRange.reset();
    EXPECT_TRUE(Apply());
    EXPECT_EQ(victim.Machine().LastEvent(), ToEvent(75));
}

TEST_F(ApplyDamageTest, BothListsOfOwnedEffectItemsLowerTheSwitchCost) {
    // Item 1 grants 10 + 5 from its group, item 2 grants 20.
    const auto effect = [](int32_t id, int32_t group, int32_t amount) {
        t8::Native<ItemEffectData> e;
        e.Id = id, e.GroupId = group, e.Amount = amount;
        return e;
    };
    const auto item = [](int32_t id, int32_t group) {
        t8::Native<ItemData> i;
        i.Id = id, i.EffectId = group;
        return i;
    };
    const auto dir = mdtest::DataFolder();
    // An item leads through its EffectId to every effect row with that GroupId. Group 1 has two
    // rows, so the sum must not stop at the first match.
    const auto host = mdtest::Host(mdtest::Set({mdtest::Catalog(
        "tables", {t8::Table<ItemData>(dir, {item(1, 1), item(2, 2)}),
                   t8::Table<ItemEffectData>(dir, {effect(1, 1, 10), effect(2, 1, 5), effect(3, 2, 20)})})}));
    const auto items = GlobalGameState::Items();
    items->ActiveEffectsA().Add(1);
    items->ActiveEffectsB().Add(2);
    victim.life->Add(-100);
    EXPECT_TRUE(Apply());
    // The items take 15 + 20 = 35 off the 100, and 65 x 40 / 100 = 26 is charged. Leaving out one
    // list, or the second row of group 1, would give another result.
    EXPECT_FLOAT_EQ(attacker.parameters->Profile.SwitchValue, 74.0f) << "100 - (100 - 15 - 20) x (50 - 10) / 100";
    // The item service is reached through global state, so the lists are emptied to keep these
    // items out of later cost sums.
    items->ActiveEffectsA().LoadFrom({});
    items->ActiveEffectsB().LoadFrom({});
}

TEST_F(CharacterStateTest, ARandomCharacterSoundTriesEachKeyOnceFromItsStartUntilOnePlays) {
    Rig rig("Hero");
    rectest::Tables tables;
    tables.bodies[0].SoundSetName = "hero";
    ASSERT_TRUE(rectest::Host(tables));
    Application::SetDataPath(ORVANE_TEST_CONTENT);
    const std::vector<std::string> keys{"voice_a", "voice_b", "voice_c"};
    auto third = ScriptableObject::CreateInstance<sound::SoundEvent>();
    third->set_name(AssetKeys::JoinWithSuffix("hero", "voice_c"));
    // Only voice_c can play, so a start at voice_a or voice_b has to walk on to it. The seeds vary
    // the start; none may end without a sound.
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        Random::InitState(static_cast<int32_t>(seed));
        auto& player = rig.view->Sound;
        // A new player for each seed, so that Current cannot still hold the sound of the round
        // before.
        player = SoundEffectPlayer(rig.root->transform());
        player.Cache.push_back(third);
        CharacterStateSupport::PlayRandomCharacterSound(*rig.character, 100, keys);
        EXPECT_EQ(player.Current, third) << "seed " << seed;
        EXPECT_EQ(player.Cache.size(), 1u);
        Player::Step();
    }
    auto& player = rig.view->Sound;
    // The cache still holds voice_c from the last seed, so silence here comes from the missing
    // body row and not from a missing sound.
    player.Current = {};
    CharacterStateSupport::PlayRandomCharacterSound(*rig.character, 999, keys);
    EXPECT_FALSE(player.Current) << "no body row";
    EXPECT_FALSE(CharacterStateSupport::PlayCharacterSound(*rig.character, 100, "voice", "none", -1, 1.0f));
    EXPECT_TRUE(CharacterStateSupport::PlayCharacterSoundKey(*rig.character, 100, "voice_c", -1, 1.0f));
}

}  // namespace
}  // namespace fsmtest
