// An area trigger in a small physics scene: the player's body, a kinematic box, walks into the
// event point and the frames are stepped on the virtual clock.
#include "src/character/ai/AiFixture.h"

#include "boot/scenes/SceneDirector.h"
#include "boot/scenes/SwitchRequest.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "field/area/AreaTrigger.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "input/InputHub.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include "support/Expectations.h"

namespace area_trigger_scene_test {

using namespace aitest;

// The body waits 10 units from a box 2 units wide, and Enter and Leave only move its transform.
// The trigger answers in the frames stepped afterwards, so a test calls Frame between a move and
// its check.
class AreaTriggerScene : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        Time::set_fixedDeltaTime(1.0f / 60.0f);
        Debug::ClearCaptured();
        auto object = GameObject::Create("EventPoint");
        auto box = object->AddComponent<BoxCollider>();
        box->set_isTrigger(true);
        trigger = object->AddComponent<AreaTrigger>();
        trigger->Box = box;
        script = ScriptableObject::CreateInstance<EventScriptAsset>();
        script->SetName("PointEvent");
        AreaEventEntry entry;
        entry.Size = Vector3(2, 2, 2);
        entry.Script = script;
        // An entry without conditions never fires, so one default condition with empty lists lets
        // the body through.
        entry.Conditions.emplace_back();
        trigger->SetEntry(&entry);
        body = std::make_unique<Npc>("Body", Vector3(10, 0, 0), 77, false);
        body->object->set_tag(CharacterBase::kPlayerSideTag);
        body->object->AddComponent<BoxCollider>();
        body->object->AddComponent<Rigidbody>()->set_isKinematic(true);
        // The += runs first and yields the handler id that TearDown needs. Subscribing before the
        // first frame leaves no start uncounted.
        started = EventScriptPlayer::EventStarted() += [this] { ++starts; };
        Frame();  // the trigger starts
    }
    void TearDown() override {
        // The event is static and outlives the fixture; a handler left behind would write through
        // a dangling this.
        EventScriptPlayer::EventStarted().Remove(started);
        CharacterStatusRegistry::Instance()->Clear();
        AiTest::TearDown();
    }
    void Enter() const { body->object->transform()->set_position(Vector3(0, 0, 0)); }
    void Leave() const { body->object->transform()->set_position(Vector3(10, 0, 0)); }
    bool BoxOn() const { return trigger->Box->enabled(); }

    Ref<AreaTrigger> trigger;
    Ref<EventScriptAsset> script;
    std::unique_ptr<Npc> body;
    int starts = 0;
    engine::Event<>::HandlerId started{};
};

TEST_F(AreaTriggerScene, OneStayStartsOneScript) {
    EXPECT_TRUE(Debug::Contains(LogType::Log, "EventPoint starts, can be enabled: true"));
    EXPECT_TRUE(BoxOn()) << "the first update switches the box on";
    Enter();
    Frame(4);
    EXPECT_EQ(starts, 1) << "the box is off while the script plays";
    EXPECT_EQ(GameState::Flags.GetCount("PointEvent", false), 1) << "read once it ended";
    Frame(5);
    // The body is still inside and the box is on, so the refusal rests on the read count of 1 for
    // a script that is not repeatable.
    EXPECT_EQ(starts, 1) << "a read script does not fire again";
    EXPECT_TRUE(BoxOn()) << "the box stays on; the check refuses";
}

TEST_F(AreaTriggerScene, ARepeatableScriptFiresAgainOnceItHasEnded) {
    script->Repeatable = true;
    Enter();
    Frame(2);
    EXPECT_EQ(starts, 1);
    Leave();
    Frame(3);
    EXPECT_EQ(starts, 1) << "outside nothing fires";
    Enter();
    Frame(2);
    EXPECT_EQ(starts, 2);
}

TEST_F(AreaTriggerScene, AnEmptyConditionListNeverFires) {
    // Conditions decide about firing, not about the box: it stays on with an empty list while the
    // body inside starts nothing.
    trigger->Entry->Conditions.clear();
    Enter();
    Frame(5);
    EXPECT_TRUE(BoxOn());
    EXPECT_EQ(starts, 0);
}

TEST_F(AreaTriggerScene, ABattleSwitchesThePointOffAndAConsumingOneForGood) {
    auto battle = MakeBattle();
    battle->Busy.SetValue(true);
    Frame();
    EXPECT_FALSE(BoxOn());
    EXPECT_FALSE(trigger->IsConsumed());
    // The body moves in while the box is off and then stays put, so the start after the battle
    // needs no new movement.
    Enter();
    Frame(3);
    EXPECT_EQ(starts, 0);
    battle->Busy.SetValue(false);
    Frame(3);
    EXPECT_EQ(starts, 1) << "on again after the battle";

    // Repeatable takes the read count away as a reason to refuse; otherwise an unchanged number of
    // starts would not show that the point was consumed.
    script->Repeatable = true;
    battle->Busy.SetValue(true);
    battle->ConsumesEventPoints = true;
    EXPECT_TRUE(trigger->IsConsumed()) << "while that battle runs";
    // IsConsumed follows the running battle at once, but this frame stores the result in Consumed,
    // which outlasts the two battle flags cleared below.
    Frame();
    EXPECT_TRUE(trigger->Consumed);
    battle->Busy.SetValue(false);
    battle->ConsumesEventPoints = false;
    Frame(3);
    EXPECT_FALSE(BoxOn()) << "off for good";
    EXPECT_FALSE(trigger->CanBeEnabled());
    EXPECT_EQ(starts, 1);
}

TEST_F(AreaTriggerScene, ASceneSwitchOrAnInputLockKeepsTheBoxOff) {
    InputHub::Initialize("");
    InputHub::AddLock(InputLock::Gameplay);  // the field's mode: gameplay actions on
    Frame(2);
    ASSERT_TRUE(BoxOn());
    InputHub::AddLock(InputLock::Block);
    Frame(2);
    EXPECT_FALSE(BoxOn());
    Enter();
    Frame(3);
    EXPECT_EQ(starts, 0);
    InputHub::RemoveLock(InputLock::Block);
    // The body leaves before the next frame; the box coming back on would otherwise fire under it
    // and spoil the zero starts expected in the second half.
    Leave();
    Frame(3);
    ASSERT_TRUE(BoxOn());

    auto director = SceneDirector::Instance();
    director->SwitchScene(SwitchRequest{"NoSuchScene", nullptr, "", "", ""});
    ASSERT_TRUE(director->IsBusy());
    Frame();
    EXPECT_FALSE(BoxOn());
    Enter();
    Frame();
    EXPECT_EQ(starts, 0);
    director->ResetAll();
}

TEST_F(AreaTriggerScene, APointOfACharacterKeepingItsPositionWaits) {
    auto status = std::make_shared<CharacterStatus>();
    status->KeepsPosition = true;
    CharacterStatusRegistry::Instance()->RegisterStatus(90, status);
    trigger->Entry->CharacterId = 90;
    Enter();
    Frame(3);
    EXPECT_EQ(starts, 0);
    // The registry was given this same status object, so changing it in place is enough and the
    // waiting body fires without moving.
    status->KeepsPosition = false;
    Frame(3);
    EXPECT_EQ(starts, 1);
}

TEST_F(AreaTriggerScene, TheBoxFollowsTheEntrysFlagLists) {
    struct Case {
        const char* what;
        std::vector<std::string> required, blocking;
        bool on;
    };
    GameState::Flags.SetCount("a", 1, false);
    // Only "a" has a count. One counted key satisfies the required list, so {"none", "a"} is on,
    // and one counted key in the blocking list switches the box off even when the required list is
    // met. An empty list restricts nothing.
    const std::vector<Case> cases{
        {"no lists", {}, {}, true},
        {"a later required key counted", {"none", "a"}, {}, true},
        {"no required key counted", {"none"}, {}, false},
        {"a blocking key counted", {"a"}, {"none", "a"}, false},
        {"no blocking key counted", {}, {"none"}, true},
    };
    for (const Case& c : cases) {
        trigger->Entry->RequiredCounters = c.required;
        trigger->Entry->BlockingCounters = c.blocking;
        // CanBeEnabled answers directly from the entry, but the box itself changes only when the
        // trigger updates.
        Frame();
        EXPECT_EQ(trigger->CanBeEnabled(), c.on) << c.what;
        EXPECT_EQ(BoxOn(), c.on) << c.what;
    }
    trigger->Entry.reset();
    EXPECT_FALSE(trigger->CanBeEnabled()) << "no entry";
}

}  // namespace area_trigger_scene_test
