/*
 * Checks the character around the state machine: the route of commands, the count of special-skill
 * uses, the choice of highlight profile, the recovery from a fall, hit feedback, set-up and
 * teardown, and the shake helpers. Tests move time in two ways: Machine().Update() or Tick()
 * advances one character directly, while Player::Step() runs whole frames, which coroutines, the
 * hit stop and the pause listener depend on. Game state, journal and frame rate are shared, so the
 * fixture resets them before its tests; the transform shake test runs without that fixture and
 * sets its own frame rate and random seed.
 */
#include "src/character/FsmFixture.h"
#include "src/rendering/highlight/HighlightFixture.h"

#include "gameplay/GameLayers.h"
#include "character/machine/FsmCharacterRoutines.h"
#include "engine/math/Random.h"
#include "event/player/EventScriptPlayer.h"
#include "field/map/AreaBounds.h"
#include "foundation/scene/ICameraService.h"
#include "support/NullCameraService.h"
#include "field/map/StartMarker.h"
#include "flow/battle/BattleContext.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "presentation/time/WorldPauseController.h"
#include "save/GameSaveData.h"
#include "save/PlayRecords.h"
#include "src/save/records/RecordsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fsmtest {
namespace {

// Records the frame count of each shake and leaves the rest of the camera service to the null
// version. Being a MonoBehaviour as well, it can be added to a game object and registered through
// a Ref.
class FakeCamera : public MonoBehaviour, public NullCameraService {
public:
    std::vector<int32_t> shakes;
    void Shake(int32_t frames, float, float) override { shakes.push_back(frames); }
};

class FsmCharacterTest : public ::testing::Test {
protected:
    void SetUp() override {
        gstest::ResetGameState();
        Journal().clear();
        Player::SetFrameRate(60);
    }
};

TEST_F(FsmCharacterTest, CommandSeventyThreeBypassesTheStateAndOthersGoThroughIt) {
    // Added without a Rig, the component has no machine: the id is -1, there is no name at all,
    // and a command throws instead of being dropped. After set-up the id is still -1 but the name
    // is an empty string, so the two stages can be told apart.
    auto bare = GameObject::Create("Bare")->AddComponent<TestKind>();
    EXPECT_EQ(bare->CurrentStateId(), -1) << "before set-up";
    EXPECT_FALSE(bare->CurrentStateName());
    EXPECT_THROW(bare->ReceiveCommand(1), NullReferenceException);

    Rig rig("Hero");
    EXPECT_EQ(rig.character->CurrentStateId(), -1) << "after set-up, before the first update";
    EXPECT_EQ(rig.character->CurrentStateName(), std::string());
    rig.Machine().Update();
    EXPECT_EQ(rig.character->CurrentStateId(), 9);
    rig.character->filterCommands = true;
    Journal().clear();
    rig.character->ReceiveCommand(22);
    rig.Machine().Update();
    EXPECT_EQ(rig.character->CurrentStateId(), 9) << "the idle state filtered 22";
    EXPECT_EQ(Journal().front(), "m0.NewCommand22");
    Journal().clear();
    // The filter that held back 22 is still on, so reaching state 72 shows that 73 goes to the
    // machine directly and cannot be refused by the current state.
    rig.character->ReceiveCommand(73);
    EXPECT_TRUE(Journal().empty()) << "73 never reaches the state";
    rig.Machine().Update();
    EXPECT_EQ(rig.character->CurrentStateId(), 72);
}

TEST_F(FsmCharacterTest, APlayerCharacterCountsOneSpecialSkillUsePerChain) {
    Rig rig("Hero", Vector3::zero(), true);
    ASSERT_TRUE(rectest::Host());
    Application::SetDataPath(ORVANE_TEST_CONTENT);
    // The play records are global and need a save bound to them before a use can be counted. The
    // counts start from this new save, so the expected numbers are absolute.
    CurrentPlayRecords().Bind(std::make_shared<GameSaveData>(1));
    rig.parameters->Calculator->SetWeaponSpecialSkillId(6);
    // Entry 1 of the skill counts is the one that goes with special skill id 6, set above.
    const auto uses = [] { return (*CurrentPlayRecords().Record()->SkillCounts)[1].Counts->front(); };
    // Runs a whole frame after the command, so that both the state change and the counting that
    // follows it have happened before the next check.
    const auto go = [&](int32_t command) {
        rig.character->ReceiveCommand(command);
        Player::Step();
    };
    Player::Step();
    ASSERT_EQ(rig.character->CurrentStateId(), 9);
    // Three skill states in a row are one chain and add one use. Going back to 9 adds nothing
    // itself but ends the chain, so the next 22 counts again: 1, 1, 2.
    for (int32_t command : {22, 23, 24}) go(command);
    EXPECT_EQ(rig.character->CurrentStateId(), 24);
    EXPECT_EQ(uses(), 1);
    go(9);
    EXPECT_EQ(uses(), 1);
    go(22);
    EXPECT_EQ(uses(), 2) << "a new chain after state 9";
}

TEST_F(FsmCharacterTest, HighlightModesPickTheProfilesAndAQuestKeepsTheFirstOff) {
    Rig rig("Hero");
    const auto part = highlight_fixture::MeshObject("Part", highlight_fixture::TriangleMesh(), rig.root->transform().get());
    // Mode n uses the profile at index n - 1: mode 2 takes profiles[1], and the override 5 further
    // down takes profiles[4].
    rig.character->SetHighlightProfile2();
    EXPECT_EQ(rig.highlight->Profile(), rig.profiles[1]);
    EXPECT_EQ(rig.character->profileChanges, 1);
    EXPECT_EQ(rig.highlight->outlineQuality, HighlightQuality::EightOffsets) << "the profile's look";
    EXPECT_TRUE(rig.highlight->IncludesTransform(part->transformPtr())) << "collected with the new look";
    // Two traces of a second application are laid out: a part added after the renderers were
    // collected, and a glow changed by hand. Applying the profile again would collect the part or
    // overwrite the glow.
    const auto later = highlight_fixture::MeshObject("Later", highlight_fixture::TriangleMesh(), rig.root->transform().get());
    rig.highlight->glow = 3.0f;
    rig.character->SetHighlightProfile2();
    EXPECT_FLOAT_EQ(rig.highlight->glow, 3.0f) << "the same profile is not applied again";
    EXPECT_FALSE(rig.highlight->IncludesTransform(later->transformPtr()));

    // During a quest the request for mode 1 is dropped, not kept for later: mode 2 stays, and the
    // call has to be made again once the quest is over.
    GameState::IsQuestActive = true;
    rig.character->SetHighlightProfile1();
    EXPECT_EQ(rig.character->HighlightMode(), 2);
    GameState::IsQuestActive = false;
    rig.character->SetHighlightProfile1();
    EXPECT_EQ(rig.highlight->Profile(), rig.profiles[0]);

    // The override covers the chosen mode without replacing it, so clearing it brings back the
    // profile of mode 1.
    rig.character->SetHighlightOverride(5);
    EXPECT_EQ(rig.highlight->Profile(), rig.profiles[4]);
    rig.character->ClearHighlightOverride();
    EXPECT_EQ(rig.highlight->Profile(), rig.profiles[0]);
    rig.character->SetHighlightByTag();
    EXPECT_EQ(rig.character->HighlightMode(), 0) << "not player-side";
    EXPECT_FALSE(rig.highlight->enabled()) << "mode 0 has no profile";
    // The character is now on the player's side, but catalogue kind 2 still keeps the mode at 0.
    // After EnableHighlight the same tag and the same kind give mode 1.
    rig.parameters->Calculator->SetCatalogueKind(2);
    rig.root->set_tag(CharacterBase::kPlayerSideTag);
    rig.character->SetHighlightByTag();
    EXPECT_EQ(rig.character->HighlightMode(), 0) << "off for catalogue kind 2";
    rig.character->EnableHighlight();
    rig.character->SetHighlightByTag();
    EXPECT_EQ(rig.character->HighlightMode(), 1);
}

// A ground box on the ground layer: top at y = top, over x in [-5, 5] and z in [zMin, zMax].
Ref<GameObject> GroundSlab(float top = 0.0f, float zMin = -5.0f, float zMax = 5.0f) {
    auto ground = GameObject::Create("Ground");
    ground->set_layer(GameLayers::Ground());
    // A box is centred on its position and this one is 1 high, so the centre lies half a unit
    // below the top. GroundSlab(1, -4, 0) gives a centre at y = 0.5, z = -2 and a depth of 4.
    ground->transform()->set_position(Vector3(0, top - 0.5f, (zMin + zMax) / 2));
    ground->AddComponent<BoxCollider>()->set_size(Vector3(10, 1, zMax - zMin));
    return ground;
}

TEST_F(FsmCharacterTest, ACharacterBelowMinusTenIsPutBackOnTheNextTick) {
    Rig rig("Hero", Vector3(2, 0, 3));
    GroundSlab();
    // The limit is strict: at exactly -10 the tick leaves the character alone, at -10.5 it moves
    // it. The slab lies under x = 2, z = 3, so both are kept and only the height changes.
    rig.root->transform()->set_position(Vector3(2, -10.0f, 3));
    rig.character->Tick();
    EXPECT_FLOAT_EQ(rig.root->transform()->position().y, -10.0f) << "-10 itself is not below";
    rig.root->transform()->set_position(Vector3(2, -10.5f, 3));
    rig.character->Tick();
    const Vector3 back = rig.root->transform()->position();
    EXPECT_FLOAT_EQ(back.x, 2.0f);
    EXPECT_NEAR(back.y, 0.0f, 1e-4f) << "on the ground's top";
    EXPECT_FLOAT_EQ(back.z, 3.0f);
}

TEST_F(FsmCharacterTest, WithoutGroundBelowTheFallRecoveryUsesTheMarkerTheSpawnPointsOrZero) {
    // The ground has its top at 1 and covers only z from -4 to 0. A target at z = -1 therefore
    // gets y = 1, while z = 3 and z = 30 have no ground and get y = 0.
    GroundSlab(1.0f, -4.0f, 0.0f);
    struct Case {
        const char* name;
        std::function<void()> scene;
        Vector3 expected;
    };
    // The order matters: nothing is removed between the cases, so each scene adds to the one
    // before. In the last case the marker has to win over spawn points that are still there.
    const Case cases[] = {
        {"no area bounds registered", [] { GlobalGameState::SetAreaBounds({}); }, Vector3(1, 0, 3)},
        {"area bounds without points", [] { GameObject::Create("Area")->AddComponent<AreaBounds>(); },
         Vector3(1, 0, 3)},
        {"the spawn point with the smallest z, with ground at its depth",
         [] {
             auto area = GameObject::Create("Area")->AddComponent<AreaBounds>();
             // The smallest z stands in the middle, so taking the first or the last point would
             // fail.
             for (float z : {7.0f, -1.0f, 2.0f}) {
                 auto point = GameObject::Create("Point")->AddComponent<SpawnPoint>();
                 point->transform()->set_position(Vector3(0, 0, z));
                 area->Points.push_back(point);
             }
         },
         Vector3(1, 1, -1)},
        {"the start marker wins; no ground at its depth",
         [] {
             GameObject::Create("Marker")->AddComponent<StartMarker>()->transform()->set_position(Vector3(0, 0, 30));
         },
         Vector3(1, 0, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.scene();
        // The x of 1 always comes from the falling character. Its z of 3 is used only when neither
        // a marker nor a spawn point supplies one, and its y of -50 never appears in the result.
        const Vector3 target = FsmCharacterRoutines::FallRecoveryTarget(Vector3(1, -50, 3));
        EXPECT_NEAR(target.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(target.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(target.z, c.expected.z, 1e-4f);
    }
}

TEST_F(FsmCharacterTest, HitFeedbackHalvesEveryWholeAmount) {
    Rig rig("Hero");
    Rig attacker("Attacker", Vector3(3, 0, 0), true);
    auto camera = GameObject::Create("Camera")->AddComponent<FakeCamera>();
    GlobalGameState::SetCameraService(Ref<ICameraService>(camera));
    auto definition = std::make_shared<HitDefinition>();
    // The whole amounts are odd so that the rounding shows: halves are cut down, giving 5 to 2, 3
    // to 1, 9 to 4 and 7 to 3.
    definition->Int17 = 5;   // hit stop
    definition->Int16 = 3;   // shake
    definition->Int14 = 9;   // impulse
    definition->Int15 = 7;   // knockback
    definition->Flag18 = true;
    // These two are not whole amounts and reach the knockback unhalved, the second with its sign.
    definition->Value20 = 1.5f;
    definition->Value21 = -2.0f;
    const auto hit = std::make_shared<AttackSpec>(definition, 0, 0, 0.0f, attacker.character, nullptr);

    rig.character->PlayHitFeedback(hit, true);
    EXPECT_EQ(camera->shakes, (std::vector<int32_t>{1}));
    ASSERT_EQ(rig.character->impulses.size(), 1u);
    EXPECT_EQ(rig.character->impulses[0].attacker, attacker.character);
    EXPECT_EQ(rig.character->impulses[0].amount, 4);
    ASSERT_EQ(rig.character->knockbacks.size(), 1u);
    EXPECT_FALSE(rig.character->knockbacks[0].attacker) << "flag C is clear";
    EXPECT_FLOAT_EQ(rig.character->knockbacks[0].speed, 1.5f);
    EXPECT_FLOAT_EQ(rig.character->knockbacks[0].direction, -2.0f);
    EXPECT_EQ(rig.character->knockbacks[0].amount, 3);

    const auto pause = GlobalGameState::WorldPause();
    int stopped = 0;
    // Twelve frames are far more than the stop lasts, so a count of 2 also shows that the world
    // starts running again by itself.
    for (int frame = 0; frame < 12; ++frame) {
        Player::Step();
        if (!pause->IsRunning()) ++stopped;
    }
    EXPECT_EQ(stopped, 2) << "a hit stop of 5 halved is 2 frames";

    // The attacker becomes the battle's player and loses its whole life. The next call then has to
    // leave the camera alone, so the list keeps its one shake from before.
    auto battle = GameObject::Create("Battle")->AddComponent<BattleContext>();
    GlobalGameState::SetBattle(battle);
    battle->SetPlayerCharacter(attacker.character);
    attacker.life->Add(-100);
    rig.character->PlayHitFeedback(hit, false);
    EXPECT_EQ(camera->shakes.size(), 1u) << "nothing while the battle's player is down";
}

TEST_F(FsmCharacterTest, SetUpMirrorsTheBoxOfACharacterFacingAwayAndTearDownLeavesThePause) {
    Rig facing("Facing");
    EXPECT_FLOAT_EQ(facing.parameters->BoxCollider->center().x, 0.5f);
    // The callback turns the character before set-up looks at its facing. Turned to 270 degrees,
    // it gets its box centre at -0.5 instead of 0.5.
    Rig away("Away", Vector3::zero(), false, [](TestKind& kind) {
        kind.transform()->set_rotation(Quaternion::Euler(0.0f, 270.0f, 0.0f));
    });
    EXPECT_FLOAT_EQ(away.parameters->BoxCollider->center().x, -0.5f);

    Player::Step(3);
    // Taken before the teardown, so the listener may not run during the teardown itself or in the
    // two frames after it.
    const int32_t calls = away.character->pauseCalls;
    EXPECT_GE(calls, 2) << "the pause listener runs every frame while the world runs";
    away.character->Teardown();
    Player::Step(2);
    EXPECT_EQ(away.character->pauseCalls, calls);
}

TEST_F(FsmCharacterTest, AGatedCharacterWaitsWhileItsScriptPlayerIsBusy) {
    Rig rig("Hero");
    auto script = GameObject::Create("Script")->AddComponent<EventScriptPlayer>();
    rig.parameters->ScriptPlayer = script;
    // Gating alone does not hold the character back; the script player must be playing too. Once
    // it stops, the next tick starts the machine although the gate is still set.
    rig.character->SetTickGated(true);
    script->SetPlaying(true);
    rig.character->Tick();
    EXPECT_FALSE(rig.character->IsMachineRunning());
    script->SetPlaying(false);
    rig.character->Tick();
    EXPECT_TRUE(rig.character->IsMachineRunning());
}

TEST_F(FsmCharacterTest, TheRelayIsFoundOnTheModelWhenMissing) {
    // Clears the relay that the Rig provides, so the character comes out of set-up without one.
    // The search then has to find that same relay and not make a new one.
    Rig rig("Hero", Vector3::zero(), false, [](TestKind& kind) {
        CharacterStateSupport::Parameters(kind).EventRelay = {};
    });
    EXPECT_FALSE(rig.character->EventRelay());
    rig.character->EnsureEventRelayThenNotify();
    EXPECT_EQ(rig.character->EventRelay(), rig.relay);
}

TEST(FsmCharacterShake, ClampMagnitudeKeepsTheSignAndZeroGivesMinusTheMinimum) {
    struct Case {
        float value, expected;
    };
    // Sizes are held between 0.5 and 2: 0.1 grows to 0.5, -5 shrinks to -2, and 1 passes
    // unchanged. Zero is not positive, so it takes the negative side and gives -0.5.
    for (const Case& c : {Case{5.0f, 2.0f}, Case{-5.0f, -2.0f}, Case{0.1f, 0.5f}, Case{-0.1f, -0.5f},
                          Case{1.0f, 1.0f}, Case{0.0f, -0.5f}})
        EXPECT_FLOAT_EQ(TestKind::ClampMagnitude(c.value, 0.5f, 2.0f), c.expected) << c.value;
}

// Empty on purpose: a coroutine needs a component to run on.
class TransformShakeHost : public MonoBehaviour {};

// Each step places both transforms at a point of the unit circle scaled by the amplitude over the
// elapsed time, each component held between the minimum and the amplitude; both are back at zero
// once the frames have passed.
TEST(FsmCharacterShake, TheTransformShakeStartsAtTheAmplitudeFallsToTheMinimumAndEndsAtRest) {
    const auto host = GameObject::Create("ShakeHost")->AddComponent<TransformShakeHost>();
    const Ref<Transform> a = GameObject::Create("ShakenA")->transform();
    const Ref<Transform> b = GameObject::Create("ShakenB")->transform();
    // Exact comparison of floats works here because a held component is the bound itself and not
    // the result of a calculation.
    const auto at = [](const Ref<Transform>& t, float size) {
        const Vector3 p = t->localPosition();
        return std::fabs(p.x) == size && std::fabs(p.y) == size && p.z == 0.0f;
    };
    Random::InitState(3);
    Player::SetFrameRate(60);
    Player::Step();
    // The minimum at the amplitude: every component is the amplitude, either way.
    host->StartCoroutine(FsmCharacterRoutines::TransformShake(a, b, 0.3f, 0.3f, 3));
    Player::Step();
    EXPECT_TRUE(at(a, 0.3f));
    EXPECT_TRUE(at(b, 0.3f));
    // The shake lasts 3 frames, so these steps take it past its end and both transforms must be
    // back at zero.
    Player::Step(3);
    EXPECT_EQ(a->localPosition(), Vector3::zero());
    EXPECT_EQ(b->localPosition(), Vector3::zero());

    // A third of a second a step, for a minute: 23 s in, no point of the circle scaled by 0.2 over the
    // elapsed time reaches 0.01, and each component is held at it.
    Player::SetFrameStep(1.0 / 3.0);
    Player::Step();
    host->StartCoroutine(FsmCharacterRoutines::TransformShake(a, b, 0.2f, 0.01f, 3600));
    // 70 steps of a third of a second are about 23.3 s, and 0.2 / 23.3 is about 0.0086, below the
    // minimum of 0.01. So even a component of full size is held at 0.01.
    Player::Step(70);
    EXPECT_TRUE(at(a, 0.01f));
    EXPECT_TRUE(at(b, 0.01f));
    // Destroyed at once in the middle of the shake, so the routine meets a missing transform on
    // its next step. It must go on and still bring the other one back to zero.
    Object::DestroyImmediate(b->gameObject().get());
    // 3600 frames at 60 a second are 60 s, or 180 steps of this length; 70 + 112 = 182 passes that
    // end.
    Player::Step(112);  // past the 180 steps of the minute; the gone transform is skipped
    EXPECT_EQ(a->localPosition(), Vector3::zero());
}

}  // namespace
}  // namespace fsmtest
