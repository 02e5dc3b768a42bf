// The player's defeat on a small field map with its exit hub: revived and walked to the gate of the
// saved map outside a quest, left lying and stood up at the switch during one, and the travel through
// the hub either way.
#include "src/field/map/MapChangeFixture.h"

#include "boot/BootComponent.h"
#include "field/area/FieldOutcomeController.h"
#include "field/stage/LayerUtil.h"
#include "flow/battle/BattleContext.h"
#include "flow/battle/PlayerUnitHolder.h"
#include "gameplay/stats/CharacterStats.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "save/PlayRecordService.h"

#include <algorithm>

namespace orvane {
namespace field_outcome_travel_test {

using map_change_test::Field;
using map_change_test::PointSpec;

// Ties the unit's calculator to the record in the status registry: both are given this id, and the
// switch handler looks the status up by it.
constexpr std::int64_t PlayerId = 501;
constexpr float FullValue = 80.0f;

// The village (map 1) with the gate that leads to the forest (map 3), the map of the last save.
std::vector<PointSpec> VillageWithForestGate() { return {{0, 3, {4, 0, 0}, {6, 0}}, {2, 3, {-4, 0, 0}, {-5, 0}, true}}; }

// Sets the village up so that a defeat can run from knock-down to scene switch. SetUp makes the
// soul the battle's player unit and listens for the switch. A test empties the unit's life with
// KnockDown, then plays the animator's part by writing stateId by hand, because the controller's
// sequence waits on those states. The handler keeps the target scene and the status at that
// moment, so a test can check what had happened before the travel began.
class FieldOutcomeTravelTest : public map_change_test::MapChangeTest {
protected:
    void SetUp() override {
        MapChangeTest::SetUp();
        BootComponent::SetBooted(true);
        // The travel goes to this map. Its row names Forest_Day as the day scene, which is the
        // name the tests expect in switchedTo.
        GameState::SavedMapId = 3;
        village = Build(VillageWithForestGate(), {0, 0, 0});

        // The soul is the battle's player unit, its body spent.
        unit = village.soul->gameObject()->AddComponent<StatusSetup>();
        // Soul and unit refer to each other: the unit through Owner, the soul through the
        // component bundle filled below. Code that starts from either one needs its link.
        unit->Owner = village.soul;
        unit->Calculator->SetCharacterId(PlayerId);
        unit->Status = std::make_shared<LifeStat>(0, 100, 100);
        unit->StatusRecord = std::make_shared<CharacterStatus>();
        // The full value sits in SubParameter1 of the unit's own record, while the tests read
        // SubParameter3 of the registered one. A revive therefore has to turn 80 here into 80
        // there.
        unit->StatusRecord->SubParameter1 = FullValue;
        // This is a separate object from the unit's StatusRecord. The switch handler reads this
        // one, so a change to the unit's record alone would not show in statusAtSwitch.
        CharacterStatusRegistry::Instance()->RegisterStatus(PlayerId, std::make_shared<CharacterStatus>());
        village.soul->Components = std::make_shared<CharacterComponentBundle>();
        village.soul->Components->Component = Ref<CharacterComponent>(unit.get());

        battle = GameObject::Create("Battle")->AddComponent<BattleContext>();
        GlobalGameState::SetBattle(battle);
        battle->PlayerHolder->PlayerCharacter = village.soul;
        // The object's name matters: it equals the day scene of map 1, and the battle-end test
        // expects the map id to be found by it.
        controller = GameObject::Create("Village_Day")->AddComponent<FieldOutcomeController>();
        // Past the waits for the boot and the battle context.
        engine::Player::Step(5);

        // The handler captures this, so it is added with an owner that TearDown can remove it by.
        SceneDirector::Instance()->SwitchStarted.Add(
            [this](const std::string&, const std::string& to) {
                switchedTo = to;
                std::shared_ptr<CharacterStatus> status;
                CharacterStatusRegistry::Instance()->TryGetStatus(PlayerId, status);
                // A missing record gives -1, which keeps it apart from a spent status of 0.
                statusAtSwitch = status ? status->SubParameter3 : -1.0f;
            },
            this);
    }
    void TearDown() override {
        // The removal comes before the fixture is destroyed, since a later switch would otherwise
        // call into a dead object.
        if (SceneDirector::HasInstance()) SceneDirector::Instance()->SwitchStarted.RemoveOwner(this);
        BootComponent::SetBooted(false);
        GlobalGameState::SetBattle({});
        GameState::IsQuestActive = false;
        // The base comes last: it waits for pending saves and then deletes the content folder.
        MapChangeTest::TearDown();
    }
    // Knocks the player down and lets the hit stop pass until the sequence waits for the lying state.
    void KnockDown() {
        // At 60 frames a second the 40 frames are about 0.67 seconds. The lying state is written
        // only after them.
        unit->Status->SetValue(0);
        engine::Player::Step(40);
        village.soul->stateId = FieldOutcomeController::LyingState;
    }
    // Searches the whole list of recorded commands, so it tells that a command was sent at some
    // time, not when or how often.
    bool Sent(std::int32_t command) const {
        const auto& sent = village.soul->commands;
        return std::find(sent.begin(), sent.end(), command) != sent.end();
    }

    Field village;
    Ref<StatusSetup> unit;
    Ref<BattleContext> battle;
    Ref<FieldOutcomeController> controller;
    std::string switchedTo;
    float statusAtSwitch = -1.0f;
};

TEST_F(FieldOutcomeTravelTest, OutsideAQuestThePlayerIsRevivedAndWalkedToTheGateBeforeTheTravel) {
    KnockDown();
    engine::Player::Step(10);
    EXPECT_TRUE(switchedTo.empty()) << "the revive waits for the soul to stand";
    // Standing is what the revive waits for; from here the sequence can go on to the walk and the
    // switch.
    village.soul->stateId = FieldOutcomeController::IdleState;
    ASSERT_TRUE(StepUntil([&] { return !switchedTo.empty(); }));

    EXPECT_EQ(switchedTo, "Forest_Day");
    EXPECT_FLOAT_EQ(statusAtSwitch, FullValue) << "the status is restored before the travel";
    EXPECT_EQ(village.player->gameObject()->layer(), engine::LayerMask::NameToLayer(LayerUtil::PassThroughLayerName));
    const auto& moves = village.soul->moves;
    // The soul starts at the origin and the exit is at (4, 0, 0), so the direction is (1, 0). The
    // arrival point at -4 would give a negative x. One matching input is enough, as others may be
    // recorded along the way.
    EXPECT_TRUE(std::any_of(moves.begin(), moves.end(), [](const Vector2& m) { return m.x > 0.99f; }))
        << "walked towards the forest gate at +X";
    EXPECT_EQ(GameState::PlayRecords.Record()->TransitionCount, 1);
    EXPECT_FLOAT_EQ(GameState::StatMultiplier, 1.0f);
}

TEST_F(FieldOutcomeTravelTest, DuringAQuestNobodyIsRevivedAndTheSwitchStandsTheLyingPlayerUp) {
    // Set before the knock-down, so the whole sequence runs under the quest.
    GameState::IsQuestActive = true;
    KnockDown();
    ASSERT_TRUE(StepUntil([&] { return !switchedTo.empty(); }));
    EXPECT_EQ(switchedTo, "Forest_Day");
    EXPECT_FLOAT_EQ(statusAtSwitch, 0.0f) << "no revive during a quest";
    EXPECT_TRUE(village.soul->moves.empty());

    EXPECT_TRUE(Sent(FieldOutcomeController::StandUpEvent));
    EXPECT_FALSE(Sent(FieldOutcomeController::GetUpEvent));
    // Getting up takes two steps: the switch sends the stand-up event, and the get-up event
    // follows only once the soul reports this state, here within one frame.
    village.soul->stateId = FieldOutcomeController::GetUpState;
    engine::Player::Step();
    EXPECT_TRUE(Sent(FieldOutcomeController::GetUpEvent));
    EXPECT_EQ(GameState::PlayRecords.Record()->TransitionCount, 1);
}

TEST_F(FieldOutcomeTravelTest, ABattleEndWithoutAClearEventSavesAtTheScenesMapUnlessTheActiveBodyIsSpent) {
    const struct {
        float bodyValue;
        bool saves;
    } cases[] = {{5.0f, true}, {0.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bodyValue);
        // A new save for each case, so the position stored by the first case cannot pass for a
        // result of the second.
        GameState::CurrentSave = std::make_shared<GameSaveData>(0);
        auto body = GameObject::Create("Body")->AddComponent<StatusSetup>();
        body->StatusRecord = std::make_shared<CharacterStatus>();
        body->StatusRecord->SubParameter3 = c.bodyValue;
        CharacterStatusRegistry::Instance()->ActiveBodyComponent = Ref<CharacterComponent>(body.get());
        village.soul->transform()->set_position(Vector3(2, 0, 1));
        // The battle's end is the change of Busy from true to false, so it has to be raised first.
        battle->Busy.SetValue(true);
        battle->Busy.SetValue(false);
        engine::Player::Step(2);
        const LastMapInfoT saved = GameState::GetLastMapInfo();
        if (c.saves) {
            EXPECT_EQ(saved.MapIdText, std::optional<std::string>("1")) << "the village's row, found by the object's name";
            EXPECT_EQ(Vector3(saved.PositionX, saved.PositionY, saved.PositionZ), Vector3(2, 0, 1));
        } else {
            EXPECT_EQ(saved.MapIdText, std::nullopt) << "the spent body's return runs instead";
        }
    }
}

}  // namespace field_outcome_travel_test
}  // namespace orvane
