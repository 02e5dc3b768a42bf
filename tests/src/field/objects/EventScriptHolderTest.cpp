/*
 * Checks how a field character picks and plays one of its event scripts. SetScripts hands the
 * holder a list of candidates; SelectScript walks it in order and takes the first whose conditions
 * hold, and Play starts that script on the shared EventScriptPlayer and turns the character while
 * the event runs. The conditions read the global flags and collection, and a busy battle refuses
 * every candidate. Handlers on the player's events link holder and player, so they must go when
 * the event ends or the holder is destroyed.
 */
#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "field/objects/EventScriptHolder.h"
#include "flow/battle/BattleContext.h"

#include "support/CharacterStubs.h"
#include "support/GameStateFixture.h"
#include "src/foundation/KindAStub.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>
#include "support/Expectations.h"

namespace {

using namespace engine;
using namespace orvane;

// The name does more than label the script: the flags use it as the key that tells whether the
// script has been read.
Ref<EventScriptAsset> Script(const std::string& name, bool repeatable = false) {
    auto script = ScriptableObject::CreateInstance<EventScriptAsset>();
    script->SetName(name);
    script->Repeatable = repeatable;
    // Without its default line (an EmptyCommandA) a script plays within one frame.
    script->Lines.clear();
    return script;
}

using support::Errors;

// A field character at the origin facing +Z, its holder on a child object.
class HolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        gstest::ResetGameState();
        Debug::ClearCaptured();
        auto object = GameObject::Create("Villager");
        character = object->AddComponent<testsupport::RecordingCharacter>();
        auto child = GameObject::Create("Talk");
        // The holder's object is a child of the character's, so the tests check the rotation on
        // the character, the object that has to turn.
        child->transform()->SetParent(object->transform().get(), false);
        holder = child->AddComponent<EventScriptHolder>();
        holder->Character = character;
    }
    // The battle is global; if it stayed set, a later test's holder could be refused its scripts.
    void TearDown() override { GlobalGameState::SetBattle({}); }
    // The name of the script SelectScript picks, or "none".
    std::string Selected(int32_t number = 0, std::string_view name = {}) const {
        Ref<EventScriptAsset> script;
        // The script's name is read only after SelectScript has reported success, since a failed
        // search leaves no script to ask.
        return holder->SelectScript(number, name, script, true) ? script->Name() : "none";
    }

    Ref<testsupport::RecordingCharacter> character;
    Ref<EventScriptHolder> holder;
};

TEST_F(HolderTest, TheFirstCandidateWhoseConditionsAllHoldIsSelected) {
    using Setup = std::function<void(CharacterScriptEntry&)>;
    // A passing case selects the first candidate, and a failing one falls through to the second,
    // which has no conditions.
    struct Case {
        const char* name;
        Setup spoil;  // makes the first candidate fail (or, with passes, keeps it passing)
        bool passes;
        int32_t number = 0;
        std::string_view caller = {};
    };
    // Counts and totals are separate stores: Met has only a count and Seen only a total, so Met
    // fails when it is listed in TextList3.
    GameState::Flags.SetCount("Met", 1, true);
    GameState::Flags.SetTotal("Seen", 1);
    // Id 7 is both registered and marked cleared, while 8 and 9 are neither, so they serve as the
    // failing ids.
    GameState::Collection.Register(7, false);
    GameState::Collection.MarkCleared(7, false);
    // A count under a script's own name marks it as read, which rules the script out unless it is
    // repeatable.
    GameState::Flags.SetCount("ReadOnce", 1, true);
    // Every entry of a list has to hold: Met and Other together fail, because Other was never
    // counted. A number must match exactly, so 3 passes for 3 and fails for 4. A call without a
    // name is tested as if it gave DefaultName.
    const std::vector<Case> cases{
        {"no conditions", [](CharacterScriptEntry&) {}, true},
        {"read and not repeatable", [](CharacterScriptEntry& e) { e.Script = Script("ReadOnce"); }, false},
        {"read but repeatable", [](CharacterScriptEntry& e) { e.Script = Script("ReadOnce", true); }, true},
        {"counter set", [](CharacterScriptEntry& e) { e.TextList2 = {"Met"}; }, true},
        {"counter missing", [](CharacterScriptEntry& e) { e.TextList2 = {"Met", "Other"}; }, false},
        {"secondary count set", [](CharacterScriptEntry& e) { e.TextList3 = {"Seen"}; }, true},
        {"secondary count missing", [](CharacterScriptEntry& e) { e.TextList3 = {"Met"}; }, false},
        {"id in the list", [](CharacterScriptEntry& e) { e.IntList1 = {7}; }, true},
        {"id not in the list", [](CharacterScriptEntry& e) { e.IntList1 = {8}; }, false},
        {"forbidden id present", [](CharacterScriptEntry& e) { e.IntList2 = {7}; }, false},
        {"forbidden id absent", [](CharacterScriptEntry& e) { e.IntList2 = {8}; }, true},
        {"registered ids", [](CharacterScriptEntry& e) { e.IntList3 = {7}; e.IntList4 = {7}; }, true},
        {"unregistered id", [](CharacterScriptEntry& e) { e.IntList4 = {9}; }, false},
        {"number given", [](CharacterScriptEntry& e) { e.Number = 3; }, true, 3},
        {"other number", [](CharacterScriptEntry& e) { e.Number = 3; }, false, 4},
        {"allowed name", [](CharacterScriptEntry& e) { e.Names = {"Kite"}; }, true, 0, "Kite"},
        {"other name", [](CharacterScriptEntry& e) { e.Names = {"Kite"}; }, false, 0, "Rook"},
        {"no name tests the default", [](CharacterScriptEntry& e) { e.Names = {std::string(EventScriptHolder::DefaultName)}; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterScriptEntry first;
        first.Script = Script("First");
        c.spoil(first);
        CharacterScriptEntry second;
        second.Script = Script("Second");
        // The vector copies both candidates, so the case has to change the first one before this
        // line.
        const std::vector<CharacterScriptEntry> entries{first, second};
        holder->SetScripts(&entries);
        EXPECT_EQ(Selected(c.number, c.caller), c.passes ? first.Script->Name() : "Second");
    }
}

TEST_F(HolderTest, NoMatchLogsAndABattleRefusesQuietly) {
    EXPECT_FALSE(holder->HasScripts());
    EXPECT_EQ(Selected(), "none") << "never filled";
    // Null and an emptied list differ: null leaves Scripts unset, while ClearScripts further down
    // keeps a list with nothing in it. HasScripts is false for both.
    holder->SetScripts(nullptr);
    EXPECT_FALSE(holder->Scripts) << "null keeps it unfilled";
    CharacterScriptEntry entry;
    entry.Script = Script("Only");
    entry.Number = 5;
    const std::vector<CharacterScriptEntry> entries{entry};
    holder->SetScripts(&entries);
    // The search on the unfilled holder may have logged too, so the capture is emptied to count
    // this search alone.
    Debug::ClearCaptured();
    EXPECT_EQ(Selected(1), "none");
    EXPECT_EQ(Errors(EventScriptHolder::NoScriptLog), 1u);

    auto battle = GameObject::Create("Battle")->AddComponent<BattleContext>();
    // While the battle is busy, number 5 is refused although it matches the only candidate, and it
    // is selected again as soon as Busy is off.
    GlobalGameState::SetBattle(battle);
    battle->Busy.SetValue(true);
    Debug::ClearCaptured();
    EXPECT_EQ(Selected(5), "none");
    EXPECT_EQ(Errors(EventScriptHolder::NoScriptLog), 0u) << "refused without a log";
    battle->Busy.SetValue(false);
    EXPECT_EQ(Selected(5), "Only");

    holder->ClearScripts();
    EXPECT_TRUE(holder->Scripts) << "the list stays";
    EXPECT_FALSE(holder->HasScripts());
}

TEST_F(HolderTest, APassingCandidateWithoutAScriptEndsTheSearch) {
    // The conditions decide where the search stops, not whether a script is set. This entry has
    // none and passes, so the usable one behind it is not reached.
    CharacterScriptEntry empty;  // no conditions, no script
    CharacterScriptEntry later;
    later.Script = Script("Later", true);
    const std::vector<CharacterScriptEntry> entries{empty, later};
    holder->SetScripts(&entries);
    Debug::ClearCaptured();
    EXPECT_EQ(Selected(), "none") << "the later candidate would pass too";
    EXPECT_EQ(Errors(EventScriptHolder::NoScriptLog), 1u);
    holder->Play(0, {}, true);
    EXPECT_FALSE(EventScriptPlayer::IsPlaying());
    // The capture was not cleared in between, so the second error comes from Play, which runs the
    // same search and then starts nothing.
    EXPECT_EQ(Errors(EventScriptHolder::NoScriptLog), 2u);
    EXPECT_NEAR(character->transform()->eulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(HolderTest, PlayTurnsTheCharacterTowardsThePlayerWhileTheEventRuns) {
    CharacterScriptEntry entry;
    // The script is repeatable, so having been read in the first round cannot rule it out in the
    // second.
    entry.Script = Script("Greeting", true);
    const std::vector<CharacterScriptEntry> entries{entry};
    holder->SetScripts(&entries);
    for (const bool faceRight : {true, false}) {
        SCOPED_TRACE(faceRight);
        holder->Play(0, {}, faceRight);
        ASSERT_TRUE(EventScriptPlayer::IsPlaying());
        // The character begins facing +Z at 0 degrees; 90 turns it towards +X and 270 towards -X.
        EXPECT_NEAR(character->transform()->eulerAngles().y, faceRight ? 90.0f : 270.0f, 1e-3f);
        // A script without lines ends within this frame, and its end event is what turns the
        // character back to 0.
        Player::Step();
        EXPECT_FALSE(EventScriptPlayer::IsPlaying());
        EXPECT_NEAR(character->transform()->eulerAngles().y, 0.0f, 1e-3f) << "turned back when it ends";
    }
    // A kind-A character is inactive while the event plays.
    auto kindA = GameObject::Create("Kind A")->AddComponent<chartest::TestKindA>();
    holder->Character = kindA;
    holder->Play(0, {}, true);
    EXPECT_FALSE(kindA->ActiveFlag);
    Player::Step();
    EXPECT_TRUE(kindA->ActiveFlag);
    // The first character returns to the holder, because the check that follows is about its
    // rotation.
    holder->Character = character;
    // A refused play leaves no handler behind: another script's event does not turn the character.
    holder->ClearScripts();
    // The list is empty, so this play is refused. Had it still added its handlers, the script
    // started next would turn the character by 90 degrees.
    holder->Play(0, {}, true);
    EventScriptPlayer::Instance()->Play(Script("Elsewhere"), false);
    EXPECT_NEAR(character->transform()->eulerAngles().y, 0.0f, 1e-3f);
    // Lets the script end before the test does, so that the shared player is idle again.
    Player::Step();
}

}  // namespace

namespace {

TEST_F(HolderTest, ADestroyedHolderLeavesNoHandlerOnThePlayersEvents) {
    CharacterScriptEntry entry;
    entry.Script = Script("Farewell", true);
    const std::vector<CharacterScriptEntry> entries{entry};
    holder->SetScripts(&entries);
    holder->Play(0, {}, true);
    ASSERT_TRUE(EventScriptPlayer::IsPlaying());
    // Other listeners may be present, so the test compares against the count before: exactly one
    // handler, the holder's, has to go.
    const size_t before = EventScriptPlayer::EventFinished().size();
    // Only the holder component is destroyed, in the middle of the event; the character and the
    // running script go on without it.
    Object::DestroyImmediate(holder.get());
    EXPECT_EQ(EventScriptPlayer::EventFinished().size(), before - 1);
    Player::Step();  // the end event finds no handler of the destroyed holder
    EXPECT_FALSE(EventScriptPlayer::IsPlaying());
}

}  // namespace
