// The forest's hound battle on a small battle scene on the virtual clock: the bundled hound prefab
// and its ambush tree, the bundled battle table 9, a stand-in for the player's body.
#include "src/character/ai/AiFixture.h"
#include "src/masterdata/Catalogs.h"

#include "character/animation/GroundSurfaceEffects.h"
#include "character/player/PlayerController.h"
#include "field/stage/StageBuilder.h"
#include "flow/battle/BattleFlowController.h"
#include "flow/battle/BattleUnitRegistry.h"
#include "flow/battle/ConditionCheck.h"
#include "flow/battle/GameSettingsAsset.h"
#include "flow/battle/states/BattleClosedState.h"
#include "flow/battle/states/BattleEndState.h"
#include "flow/battle/states/BattleFlowTerms.h"
#include "flow/battle/states/BattlePhaseState.h"
#include "flow/battle/states/BattleSetupState.h"
#include "character/animation/CueReader.h"
#include "foundation/hits/AttackSpec.h"
#include "foundation/hits/CharacterExtraData.h"
#include "foundation/hits/HitTargetLog.h"
#include "foundation/character/HitDefinition.h"
#include "foundation/state/GameState.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "presentation/hud/QuestTrackerHud.h"
#include "presentation/time/TimerManager.h"
#include "states/kindc/KindCCharacter.h"

#include "addressables/Addressables.h"
#include "bt/ExternalBehaviorTree.h"
#include "engine/audio/MediaAssets.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/serialization/PrefabFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace hound_battle_test {

using namespace aitest;
using namespace engine;
using namespace orvane;

// The same number twice: the integer sets up the status and appears among the battle's spawned
// keys, the text is the name the hound is registered under. Change both together.
constexpr int64_t HoundId = 20000000001;
constexpr const char* HoundName = "20000000001";
constexpr int32_t HoundBattle = 9;
// A delayed hit takes its life when its timer has run out (10 s at 60 frames a second).
constexpr int DelayedHitFrames = 601;

// Builds the whole scene anew for each test: settings, timers, battle, player body, ground and
// hound. The helpers below move the body, advance frames and read the hound's life, so the tests
// themselves set no clock.
class HoundBattleTest : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        engine::MediaAssets::RegisterKinds();  // the model's sprite, as the boot registers it
        host = mdtest::BundledHost();
        GameObject::Create(TimerCheck::SceneAnchorName);
        // The settings and the timers go into process-wide slots, so TearDown has to empty both
        // again. They are filled before the battle and the hound are made.
        settings = ScriptableObject::CreateInstance<GameSettingsAsset>();
        GameSettingsAsset::SetInstance(settings);
        GlobalGameState::SetTimers(std::make_shared<TimerManager>());
        battle = MakeBattle();
        battle->QuestTracker = battle->gameObject()->AddComponent<QuestTrackerHud>();
        body = std::make_unique<Npc>("Body", Vector3(0, 0, 0), 900, false);
        // The battle reaches its phase state with the body in state 9; the second test relies on
        // this and later changes the value to let the battle close.
        body->character->stateId = 9;
        // The registry, the player controller and the body must all name the same character and
        // object. If one of them pointed elsewhere, moving the body would not be the same as
        // moving the player.
        CharacterStatusRegistry::Instance()->ActiveBodyComponent = body->unit;
        CharacterStatusRegistry::Instance()->ActiveBody = body->object;
        controller = GameObject::Create("PlayerController")->AddComponent<PlayerController>();
        Registry().RegisterObject(controller, PlayerController::ObjectName);
        controller->ControlledCharacter = body->character;
        controller->ControlledBody = body->object->transform();
        // The ground the hound stands on (its body falls without one).
        auto ground = GameObject::Create("Ground");
        ground->set_tag(GroundSurfaceEffects::GroundTag);
        // The box is 1 high and centred at -0.5, so its top lies at y 0, the height at which both
        // the body and the hound are placed.
        ground->transform()->set_position(Vector3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider>()->set_size(Vector3(40, 1, 40));
        // Comes last because the hound's set-up uses the battle, the registries and the ground
        // made above.
        SpawnHound();
    }
    // The hound goes first, while the settings, the timers and the base fixture are still there.
    // It may be empty when SpawnHound stopped early, hence the check.
    void TearDown() override {
        if (hound) Object::DestroyImmediate(hound.get());
        GameSettingsAsset::SetInstance({});
        GlobalGameState::SetTimers(nullptr);
        AiTest::TearDown();
    }
    // The prefab's copy at x 4 as the stage places it: its status set up by its body id, its machine
    // built, registered under its id and running the ambush tree.
    void SpawnHound() {
        std::ifstream file(std::string(ORVANE_SOURCE_DIR) + "/content/field/MossHound.json");
        // A failed assertion here leaves SpawnHound but not the test, so the hound stays empty or
        // half set up and the test body still runs.
        ASSERT_TRUE(file);
        auto parsed = PrefabFile::Parse(
            std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()), "MossHound.json");
        ASSERT_TRUE(parsed.prefab && parsed.report.ok());
        // Kept in the fixture because the copy is made from a bare pointer to the parsed prefab.
        prefab = parsed.prefab;
        hound = Object::Instantiate(Ref<GameObject>(prefab.get()));
        hound->transform()->SetPositionAndRotation(Vector3(4, 0, 0), Quaternion::Euler(0, 270, 0));
        // Brings the physics side up to the new pose before the status and the machine are set up.
        Physics::SyncTransforms();
        StageBuilder::BindStatusComponent(hound);
        // Gives the hound the status that Life() reads; without it there is no value to compare.
        // The machine is set up after it.
        hound->GetComponent<StatusSetup>()->SetUp(HoundId, 0);
        StageBuilder::SetUpPlacedMachine(hound);
        character = hound->GetComponent<KindCCharacter>();
        Registry().RegisterCharacter(character, HoundName);
        const auto tree = addressables::Addressables::LoadAssetAsync<bt::ExternalBehaviorTree>(
                              "BehaviourTree/Ai/HoundAmbush")
                              .WaitForCompletion();
        // The tree is loaded to completion, so it can be checked here and handed to the navigation
        // controller in the same frame.
        ASSERT_TRUE(tree);
        AiNavigationController& navigation = *hound->GetComponent<AiNavigationController>();
        // The tree is configured first, then loaded as the default behaviour, and the control
        // flags are switched on last, when there is something to run.
        navigation.Configure(tree, {});
        navigation.LoadDefaultBehaviour({});
        navigation.SetControlFlags(true);
    }
    BattleFlowController& Flow() { return *battle->FlowController; }
    // Answers false while the battle has no flow controller or no machine, so the tests can poll
    // it at any frame. Flow() alone makes no such check and needs a controller.
    template <class T>
    bool In() {
        return battle->FlowController && Flow().FlowMachine && Flow().FlowMachine->IsCurrentState<T>();
    }
    int32_t Life() const { return hound->GetComponent<StatusSetup>()->Status->CurrentValue(); }
    // Places the body at x and lets three frames pass so that the ambush tree can react. The hound
    // was put at x 4, so the distance is 4 - x: Walk(2.5) means 1.5 away.
    void Walk(float x) {
        body->object->transform()->set_position(Vector3(x, 0, 0));
        Frame(3);
    }
    // Delayed hits of 20 until the hound has no life left; the number of hits.
    int StrikeDown() {
        const Ref<HitTargetLog> log = hound->GetComponent<HitTargetLog>();
        const auto claw = GameObject::Create("Claw");
        claw->transform()->set_position(Vector3(3, 1, 0));
        int hits = 0;
        // The cap of 50 ends the loop when hits take no life, so a broken hit shows up as a wrong
        // count instead of a test that hangs.
        while (Life() > 0 && hits < 50) {
            auto definition = std::make_shared<HitDefinition>();
            definition->Amount = 20.0f;
            // This flag asks for the delayed effect; a hit without it would leave the life
            // unchanged.
            definition->Flag24 = true;
            log->RecordHit(std::make_shared<AttackSpec>(definition, 0, 30, 1.0f, Ref<CharacterBase>(), nullptr), claw);
            // The same claw strikes again in the next round, so it is cleared from the log after
            // each hit.
            log->Clear(claw);
            ++hits;
            // The full delay has to pass before Life() is read again. Otherwise the loop would
            // still see the old life and count too many hits.
            Frame(DelayedHitFrames);
        }
        Object::DestroyImmediate(claw.get());
        return hits;
    }

    Ref<MasterDataHost> host;
    Ref<GameSettingsAsset> settings;
    Ref<BattleContext> battle;
    std::unique_ptr<Npc> body;
    Ref<PlayerController> controller;
    std::shared_ptr<GameObject> prefab;
    Ref<GameObject> hound;
    Ref<KindCCharacter> character;
};

TEST_F(HoundBattleTest, TheHoundBeginsItsBattleOnlyOnceBattlesAreAllowedAndThePlayerIsNear) {
    // The body stands 1.5 away, inside the range, so the missing permission is what holds the
    // battle back.
    Walk(2.5f);
    EXPECT_FALSE(battle->Busy.Value()) << "no battle before the elder allows them";
    GameState::Flags.SetTotal("BattleAllowed", 1);
    Walk(0.0f);
    // Thirty frames on top of the three in Walk, so that a battle starting late would still be
    // noticed.
    Frame(30);
    EXPECT_FALSE(battle->Busy.Value()) << "the player 4 away (at the gambler)";
    Walk(1.5f);
    EXPECT_FALSE(battle->Busy.Value()) << "2.5 away (where the body stands)";
    // Exactly on the limit: 4 - 2.0 = 2 does not start the battle, while 2.1 below leaves 1.9 and
    // does. The comparison is strict.
    Walk(2.0f);
    EXPECT_FALSE(battle->Busy.Value()) << "2 away";
    Walk(2.1f);
    ASSERT_TRUE(battle->Busy.Value()) << "within 2";
    EXPECT_EQ(battle->GetUnits(), (std::vector<Ref<CharacterBase>>{Ref<CharacterBase>(character)}))
        << "the placed hound is the battle's one unit";
    // The key of the hound is listed and the count is 1 although it already stood in the scene:
    // the battle takes over the placed character under its id.
    EXPECT_EQ(battle->GetUnitRegistry().SpawnedKeys, (std::vector<int64_t>{HoundId})) << "reused, not spawned";
    EXPECT_EQ(battle->SpawnCount, 1);
}

TEST_F(HoundBattleTest, DowningTheHoundRunsTheBattleToItsClose) {
    // The permission is set before the walk, so the battle is already running when Walk returns.
    GameState::Flags.SetTotal("BattleAllowed", 1);
    Walk(2.5f);
    ASSERT_TRUE(battle->Busy.Value());
    Frame(3);
    ASSERT_TRUE(In<BattlePhaseState>()) << "the player stands in posture 9";
    ASSERT_EQ(battle->GetRequestQueue().ClearRequests().size(), 1u) << "the clear objective";
    // The Moss Hound's life from its bundled rows; each delayed hit takes its amount of 20 whole.
    EXPECT_EQ(Life(), 122);
    // 122 - 6 * 20 = 2, so the sixth hit leaves it standing and the seventh takes the rest. A
    // changed life in the bundled rows alters both this count and the line above.
    EXPECT_EQ(StrikeDown(), 7) << "six hits leave 2, the seventh downs it";
    // Polls frame by frame up to a bound of 600, since the end state comes some frames after the
    // last hit. The assertion below tells a timeout from success.
    for (int frame = 0; frame < 600 && !In<BattleEndState>(); ++frame) Frame();
    ASSERT_TRUE(In<BattleEndState>()) << "the downed hound leaves no unit: the clear objective is met";
    EXPECT_EQ(character->CurrentStateId(), 77);
    // The end state is left once the body is at rest. The test sets that state by hand, because
    // nothing here animates the body, and then allows up to 180 frames for the close.
    body->character->stateId = BattleEndState::RestState;
    for (int frame = 0; frame < 180 && battle->Busy.Value(); ++frame) Frame();
    EXPECT_TRUE(In<BattleClosedState>());
    EXPECT_FALSE(battle->Busy.Value()) << "EndBattle ran";
}

// The body's first hit cue as bundled, one of its delayed attacks.
std::shared_ptr<HitDefinition> BodysFirstHitCue() {
    std::ifstream file(std::string(ORVANE_SOURCE_DIR) + "/content/animators/KindABody.json");
    if (!file) return nullptr;
    const auto json = nlohmann::json::parse(file);
    for (const auto& layer : json.at("layers"))
        for (const auto& state : layer.at("states")) {
            const auto clip = state.find("clip");
            // A state may lack a clip, and a clip may lack events. Both are skipped here because
            // at("events") below would throw; the end check must come before the clip is
            // dereferenced.
            if (clip == state.end() || !clip->contains("events")) continue;
            for (const auto& event : clip->at("events"))
                if (event.value("function", "") == "OnHitCueEvent") {
                    std::string error;
                    // The error text is dropped: a cue that cannot be read is expected to fail the
                    // caller's check for null, and no later cue is tried in its place.
                    return CueReader::Read<HitDefinition>(event.at("string").get<std::string>(), error);
                }
        }
    return nullptr;
}

// A hit takes life only through its delayed effect: the curve's damage is recorded at once, the
// cue's power (rounded) leaves the life when the delay has run out; a cue that asks for no delay
// takes nothing.
TEST_F(HoundBattleTest, TheBodysAttackTakesTheHoundsLifeByItsPowerWhenItsDelayEnds) {
    const std::shared_ptr<HitDefinition> cue = BodysFirstHitCue();
    ASSERT_TRUE(cue);
    ASSERT_TRUE(cue->Flag24) << "the bundled attack asks for the delayed hit";
    GameState::Flags.SetTotal("BattleAllowed", 1);
    Walk(2.5f);
    ASSERT_TRUE(battle->Busy.Value()) << "the hound stands in its battle";
    const Ref<HitTargetLog> log = hound->GetComponent<HitTargetLog>();
    const auto claw = GameObject::Create("Claw");
    claw->transform()->set_position(Vector3(3, 1, 0));
    const int32_t life = Life();
    ASSERT_GT(life, 0);

    // A copy, so that clearing the flag leaves the shared cue untouched for the second half of the
    // test.
    auto undelayed = std::make_shared<HitDefinition>(*cue);
    undelayed->Flag24 = false;
    log->RecordHit(std::make_shared<AttackSpec>(undelayed, 0, 30, 1.0f, Ref<CharacterBase>(body->character), nullptr), claw);
    log->Clear(claw);
    // Waits as long as a delayed hit would need. A shorter wait would prove nothing, as the life
    // would be unchanged either way.
    Frame(DelayedHitFrames);
    EXPECT_GT(character->ExtraData()->LastDamage, 0) << "the damage is recorded";
    EXPECT_EQ(Life(), life) << "a hit without the delay takes no life";

    log->RecordHit(std::make_shared<AttackSpec>(cue, 0, 30, 1.0f, Ref<CharacterBase>(body->character), nullptr), claw);
    log->Clear(claw);
    // 599 frames are just short of 10 s (600 at 60 a second), so the life must still be whole; the
    // next two bring the total to 601, past the end of the delay.
    Frame(DelayedHitFrames - 2);
    EXPECT_EQ(Life(), life) << "not before the delay has run out";
    Frame(2);
    // The amount is rounded to a whole number first, and the life stops at 0 when the amount is
    // larger than what is left.
    EXPECT_EQ(Life(), std::max(0, life - Mathf::RoundToInt(cue->Amount)));
}

}  // namespace hound_battle_test
