/*
 * Checks that a DecalSpawner makes projectors from a prefab, gives them a material and fades a
 * mark in after its projection has finished. Each test starts from the fixture's spawner, calls
 * Spawn, steps the player and reads the fade value from the projector's material. The effects
 * setting and the supply of cached materials can both make Spawn return nothing.
 */
#include "gameplay/presentation/DecalSpawner.h"

#include "boot/settings/SystemSettingsModel.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/effects/MaterialCache.h"

#include "decal/DecalProjector.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace orvane {
namespace {

using namespace engine;
using decal::DecalProjector;

class DecalSpawnerTest : public ::testing::Test {
protected:
    Ref<DecalSpawner> spawner;
    Ref<GameObject> ground;
    const std::string fade{DecalSpawner::FadeProperty};

    void SetUp() override {
        // The fixed rate turns steps into time: 90 steps are 1.5 seconds and 240 steps are 4
        // seconds.
        Player::SetFrameRate(60);
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        ground = GameObject::Create("Ground");
        auto prefab = GameObject::Create("DecalPrefab");
        auto projector = prefab->AddComponent<DecalProjector>();
        projector->width = projector->height = 0.25f;
        spawner = GameObject::Create("Decals")->AddComponent<DecalSpawner>();
        spawner->Prefab = projector;
        spawner->Receivers = {ground};
        Player::Step();
    }

    // The prefab carries a projector too and is counted, so the tests compare with an earlier
    // count, not with zero.
    static size_t Projectors() { return Object::FindObjectsOfType<DecalProjector>(true).size(); }
};

TEST_F(DecalSpawnerTest, AnImmediateMarkShowsAtOnceAndNeverFades) {
    EXPECT_EQ(GlobalGameState::Decals(), spawner) << "registered when it wakes";
    const auto projector = spawner->Spawn(Vector3(2, 0, 3), true);
    ASSERT_TRUE(projector);
    const auto material = projector->decalMaterial;
    ASSERT_TRUE(material);
    EXPECT_FLOAT_EQ(material->GetFloat(fade), 1.0f);
    EXPECT_FLOAT_EQ(projector->width, 0.25f) << "the prefab's size";
    EXPECT_EQ(projector->receiverObjects, std::vector<Ref<GameObject>>{ground});
    EXPECT_TRUE(projector->transform()->position() == Vector3(2, 1, 3)) << "one unit above the point";
    const Vector3 euler = projector->transform()->eulerAngles();
    // A pitch of 90 degrees turns the projector's forward axis straight down, towards the ground.
    EXPECT_NEAR(euler.x, 90.0f, 1e-3f);
    EXPECT_EQ(projector->state(), DecalProjector::State::Launched);

    // A running fade would overwrite this value. The 240 steps below outlast a three-second fade,
    // so the untouched 0.25 shows that none is active.
    material->SetFloat(fade, 0.25f);
    Player::Step(240);
    EXPECT_EQ(projector->state(), DecalProjector::State::Succeeded);
    EXPECT_FLOAT_EQ(material->GetFloat(fade), 0.25f) << "no fade routine runs for an immediate mark";
}

TEST_F(DecalSpawnerTest, AFadedMarkAppearsOverThreeSecondsOnceProjected) {
    const auto projector = spawner->Spawn(Vector3(0, 0, 0), false);
    ASSERT_TRUE(projector);
    const auto material = projector->decalMaterial;
    EXPECT_FLOAT_EQ(material->GetFloat(fade), DecalSpawner::FadeStart);
    EXPECT_FLOAT_EQ(projector->width, projector->height);
    // Exact comparison of floats works here because the size is taken from the list unchanged.
    EXPECT_NE(std::find(spawner->Sizes.begin(), spawner->Sizes.end(), projector->width), spawner->Sizes.end());

    Player::Step(90);
    const float halfWay = material->GetFloat(fade);
    EXPECT_GT(halfWay, DecalSpawner::FadeStart);
    EXPECT_LT(halfWay, 1.0f);
    // 90 and 100 steps make 190, about 3.17 seconds. That leaves some 10 frames for the projection
    // that comes before the three-second fade.
    Player::Step(100);
    EXPECT_FLOAT_EQ(material->GetFloat(fade), 1.0f);
}

TEST_F(DecalSpawnerTest, ASpawnerDestroyedBeforeTheProjectionStartsNoFade) {
    const auto projector = spawner->Spawn(Vector3(0, 0, 0), false);
    const auto material = projector->decalMaterial;
    // No frame has passed since Spawn, so the projection is still pending. The projector outlives
    // the spawner and completes, but the fade value must stay at its start.
    Object::DestroyImmediate(spawner->gameObject().get());
    Player::Step(240);
    EXPECT_TRUE(projector->isCompleted());
    EXPECT_FLOAT_EQ(material->GetFloat(fade), DecalSpawner::FadeStart);
}

TEST_F(DecalSpawnerTest, StoppingPlayBeforeTheProjectionStartsNoFade) {
    const auto projector = spawner->Spawn(Vector3(0, 0, 0), false);
    const auto material = projector->decalMaterial;
    Application::SetPlaying(false);
    Player::Step(240);
    // Play resumes only after the steps in which the projection completes, so its end falls into
    // the stopped time.
    Application::SetPlaying(true);
    EXPECT_TRUE(projector->isCompleted());
    EXPECT_FLOAT_EQ(material->GetFloat(fade), DecalSpawner::FadeStart);
}

TEST_F(DecalSpawnerTest, NothingIsMadeWithEffectsOffOrWithoutAMaterial) {
    SystemSettingsModel::Instance()->EffectsEnabled->SetValue(false);
    const size_t before = Projectors();
    EXPECT_FALSE(spawner->Spawn(Vector3(0, 0, 0), true));
    EXPECT_EQ(Projectors(), before);
    // The setting lives in a shared instance and must be on again for the spawns below to succeed.
    SystemSettingsModel::Instance()->EffectsEnabled->SetValue(true);

    // These marks take up all the cached material copies, so the next requests find none.
    for (int32_t i = 0; i < MaterialCache::CopyCount; ++i) ASSERT_TRUE(spawner->Spawn(Vector3(0, 0, 0), true));
    const size_t made = Projectors();
    // Emptying the captured log ensures that the error found below comes from the failing spawns.
    Debug::ClearCaptured();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(spawner->Spawn(Vector3(0, 0, 0), true));
    EXPECT_TRUE(Debug::Contains(LogType::Error, DecalSpawner::NoMaterialLog));
    EXPECT_EQ(Projectors(), made) << "a spawn without material leaves no projector behind";
}

}  // namespace
}  // namespace orvane
