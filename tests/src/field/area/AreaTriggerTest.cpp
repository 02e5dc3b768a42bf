/*
 * Checks the decision whether an area trigger may fire for a given collider by asking the trigger
 * directly, with no frames stepped in the tests. A table starts from a point that fires, changes
 * its circumstances row by row and puts the shared state back before the next row. Further tests
 * cover absent parts and the physics query, which reports the point only to a body that could fire
 * it. CanFireWith and the query leave the body free to move, whereas CanFire also locks its
 * horizontal motion, so the query has to be checked first.
 */
#include "src/character/ai/AiFixture.h"

#include "character/player/PlayerController.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "field/area/AreaTrigger.h"
#include "field/stage/PhysicsQuery.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "motor/RootMotionBridge.h"

#include "engine/physics/BoxCollider.h"

#include <functional>
#include "support/Expectations.h"

namespace {

using namespace aitest;

using support::Errors;

// An event point with one empty condition and the player's body standing in it.
class AreaTriggerTest : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        Debug::ClearCaptured();
        auto object = GameObject::Create("EventPoint");
        object->AddComponent<BoxCollider>()->set_isTrigger(true);
        trigger = object->AddComponent<AreaTrigger>();
        trigger->Box = object->GetComponent<BoxCollider>();
        script = ScriptableObject::CreateInstance<EventScriptAsset>();
        script->SetName("PointEvent");
        AreaEventEntry entry;
        entry.Size = Vector3(2, 3, 4);
        entry.Script = script;
        entry.Conditions.emplace_back();
        trigger->SetEntry(&entry);
        // The body already stands inside the box, and its id 77 is the one the character
        // conditions in the table are compared with.
        body = std::make_unique<Npc>("Body", Vector3(0, 0, 0), 77, false);
        body->object->set_tag(CharacterBase::kPlayerSideTag);
        collider = body->object->AddComponent<BoxCollider>();
    }
    void TearDown() override {
        CharacterStatusRegistry::Instance()->Clear();
        AiTest::TearDown();
    }

    Ref<AreaTrigger> trigger;
    Ref<EventScriptAsset> script;
    std::unique_ptr<Npc> body;
    Ref<BoxCollider> collider;
};

TEST_F(AreaTriggerTest, TheFiringCheckRefusesInItsOrder) {
    EXPECT_EQ(trigger->Box->size(), Vector3(2, 3, 4)) << "the entry sizes the box";
    // A null entry is rejected by an exception, and the entry set before it stays in use for the
    // table below.
    EXPECT_THROW(trigger->SetEntry(nullptr), std::invalid_argument);
    using Change = std::function<void()>;
    struct Case {
        const char* name;
        Change change;
        bool fires;
    };
    AreaEventCondition& condition = trigger->Entry->Conditions[0];
    // The first row is the firing baseline, and the others depart from it just enough to show one
    // rule. Lists differ in how they combine: with AnySecondary {"A", "B"} a total of 1 for "B"
    // alone fires, while a single counted key in NoCounters refuses.
    const std::vector<Case> cases{
        {"empty lists fire", [] {}, true},
        {"a repeated read of a repeatable script", [&] { script->Repeatable = true; GameState::Flags.SetCount("PointEvent", 1, true); }, true},
        {"read once", [&] { GameState::Flags.SetCount("PointEvent", 1, true); }, false},
        {"another tag", [&] { body->object->set_tag("Untagged"); }, false},
        {"the driven body's tag", [&] { body->object->set_tag(AreaTrigger::DrivenBodyTag); }, true},
        {"the name is listed", [&] { GameState::Flags.AddMark("PointEvent"); }, false},
        {"a battle", [&] { MakeBattle()->Busy.SetValue(true); }, false},
        {"a script plays", [] { EventScriptPlayer::Instance()->SetPlaying(true); }, false},
        {"the point is inactive", [&] { trigger->gameObject()->SetActive(false); }, false},
        {"no conditions", [&] { trigger->Entry->Conditions.clear(); }, false},
        {"a required counter missing", [&] { condition.AllCounters = {"Gate"}; }, false},
        {"the required counter set", [&] { condition.AllCounters = {"Gate"}; GameState::Flags.SetCount("Gate", 1, true); }, true},
        {"a blocking counter set", [&] { condition.NoCounters = {"Gate"}; GameState::Flags.SetCount("Gate", 1, true); }, false},
        {"one of the secondary counts", [&] { condition.AnySecondary = {"A", "B"}; GameState::Flags.SetTotal("B", 1); }, true},
        {"none of the secondary counts", [&] { condition.AnySecondary = {"A", "B"}; }, false},
        {"another character's condition", [&] { condition.CharacterId = 78; }, false},
        {"this character's condition", [&] { condition.CharacterId = 77; }, true},
        {"names without a body", [&] { condition.Names = {AreaTrigger::NoBodyName}; }, true},
        {"a body name", [&] { condition.Names = {"Kite"}; }, false},
        {"a kept character", [&] {
             // The refusal needs a record whose KeepsPosition is set under the id the entry names.
             // The next row names id 91, which has no record, and fires.
             auto status = std::make_shared<CharacterStatus>();
             status->KeepsPosition = true;
             CharacterStatusRegistry::Instance()->RegisterStatus(90, status);
             trigger->Entry->CharacterId = 90;
         }, false},
        {"no status record of the point's character", [&] { trigger->Entry->CharacterId = 91; }, true},
        {"a reserved script for a kind-26 body", [&] {
             // Both halves are needed to refuse: the two rows after this one keep only the
             // reserved prefix or only kind 26, and both fire.
             body->unit->PassiveEffects->Init(body->character, {26, 0, 0});
             script->SetName(std::string(EventScriptAsset::ReservedPrefix) + "Point");
         }, false},
        {"a reserved script for another body", [&] { script->SetName(std::string(EventScriptAsset::ReservedPrefix) + "Point"); }, true},
        {"a kind-26 body and another script", [&] { body->unit->PassiveEffects->Init(body->character, {26, 0, 0}); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counters and marks of the previous row go here; what lies outside the game state is
        // restored by hand at the end of the loop.
        gstest::ResetGameState();
        // Taken by value before the change, so that edits to conditions and character ids can be
        // undone from it.
        const AreaEventEntry saved = *trigger->Entry;
        c.change();
        EXPECT_EQ(trigger->CanFireWith(collider.get()), c.fires);
        trigger->SetEntry(&saved);
        trigger->gameObject()->SetActive(true);
        body->object->set_tag(CharacterBase::kPlayerSideTag);
        script->Repeatable = false;
        // Reads are counted under the script's name, so a reserved name left in place would make
        // later read-count rows look up the wrong key.
        script->SetName("PointEvent");
        body->unit->PassiveEffects->Init(body->character, {0, 0, 0});
        EventScriptPlayer::Instance()->SetPlaying(false);
        GlobalGameState::SetBattle({});
        CharacterStatusRegistry::Instance()->Clear();
    }
}

TEST_F(AreaTriggerTest, MissingPartsRefuse) {
    EXPECT_FALSE(trigger->CanFireWith(nullptr));
    auto bare = GameObject::Create("Bare")->AddComponent<AreaTrigger>();
    EXPECT_FALSE(bare->CanFireWith(collider.get())) << "no entry";
    // Without an entry the check ends before it looks for a script, so nothing is logged. The
    // entry added next has a condition but no script, which refuses and logs one error.
    EXPECT_EQ(Errors(AreaTrigger::MissingScriptLog), 0u);
    AreaEventEntry entry;
    entry.Conditions.emplace_back();
    bare->SetEntry(&entry);
    EXPECT_FALSE(bare->CanFireWith(collider.get()));
    EXPECT_EQ(Errors(AreaTrigger::MissingScriptLog), 1u);
    // The tag alone is not enough: this object passes as player side but has no character behind
    // its collider.
    auto stranger = GameObject::Create("Crate");
    stranger->set_tag(CharacterBase::kPlayerSideTag);
    EXPECT_FALSE(trigger->CanFireWith(stranger->AddComponent<BoxCollider>().get())) << "no character";
}

TEST_F(AreaTriggerTest, AnEventPointIsSeenOnlyWhenTheQueryingBodyCouldFireIt) {
    const auto classify = [&](const GameObject* self) {
        return static_cast<int32_t>(PhysicsQuery::ClassifyCollider(self, *trigger->Box));
    };
    auto bridge = body->object->AddComponent<RootMotionBridge>();
    body->character->Components->Motor = bridge;
    // The query comes before CanFire because CanFire sets the horizontal lock, after which nobody
    // could tell whether the query had set it too.
    EXPECT_EQ(classify(body->object.get()), 1024);
    EXPECT_FALSE(bridge->IsHorizontalLocked()) << "a query does not hold the body still";
    EXPECT_TRUE(trigger->CanFire(collider.get()));
    EXPECT_TRUE(bridge->IsHorizontalLocked()) << "firing does";
    EXPECT_EQ(classify(nullptr), 0) << "no querying collider";
    // The same body that was answered with 1024 now gets 0, because the query follows the firing
    // check and an empty condition list refuses.
    trigger->Entry->Conditions.clear();
    EXPECT_EQ(classify(body->object.get()), 0);
}

}  // namespace
