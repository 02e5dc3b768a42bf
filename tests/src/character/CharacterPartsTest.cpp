/*
 * Checks the soul gauge's registration in the global game state, the timer that follows a
 * character's stamina, and the profile and material handling of the highlight effect. The
 * components are built on new objects, wired by hand and mostly called directly. Only the gauge
 * test steps the player, because its registration happens at start.
 */
#include "character/status/StateFlagTimer.h"
#include "character/status/StatusSetup.h"
#include "character/status/StatusSetup2.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/stats/CharacterStats.h"
#include "rendering/highlight/HighlightEffect.h"
#include "src/rendering/highlight/HighlightFixture.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace engine;
using namespace orvane;

TEST(StatusSetup2, RegistersAtStartWithTheGaugeOfTheGameState) {
    Application::SetDataPath(ORVANE_TEST_CONTENT);
    GameState::SoulPercent = 120;
    auto soul = GameObject::Create("Soul")->AddComponent<StatusSetup2>();
    // Adding the component is not enough to register it; that waits for the first step.
    EXPECT_FALSE(GlobalGameState::StatusSetup());
    Player::Step();
    EXPECT_EQ(GlobalGameState::StatusSetup(), soul);
    ASSERT_TRUE(soul->Gauge);
    // The game state holds 120, and the gauge limits it to its maximum of 100.
    EXPECT_EQ(soul->Gauge->CurrentValue(), 100) << "0 to 100";
    EXPECT_TRUE(soul->GetGaugeStat());
}

TEST(StateFlagTimer, StartTakesTheSlowModeFromTheStaminaAndTheDepletionArmsOnce) {
    auto object = GameObject::Create("Body");
    auto status = object->AddComponent<StatusSetup>();
    auto stamina = std::make_shared<StaminaStat>(0.0f, 10.0f, 0.0f);
    status->Stamina = stamina;
    auto timer = object->AddComponent<StateFlagTimer>();
    timer->OwnerStatus = status;
    // Set before Start, which takes SlowMode from this flag.
    stamina->SetDepleted(true);
    timer->Start(0.5f);
    EXPECT_TRUE(timer->IsRegenerating());
    EXPECT_TRUE(timer->SlowMode);
    EXPECT_FLOAT_EQ(timer->RegenFactor, 0.5f);
    timer->Stop();
    EXPECT_FALSE(timer->IsRegenerating());
    timer->Trigger();
    timer->StartDepletion();
    EXPECT_TRUE(timer->IsDepleting());
    timer->StopDepletion();
    EXPECT_FALSE(timer->IsDepleting());
    // Start reaches the stamina through the owner's status, so clearing that reference makes it
    // throw instead of running without a stamina.
    timer->OwnerStatus = {};
    EXPECT_THROW(timer->Start(1.0f), NullReferenceException);
}

TEST(HighlightEffect, ProfilesLoadWhenGivenAndRefreshAppliesOnlyWhileEnabled) {
    const auto model = highlight_fixture::MeshObject("Model", highlight_fixture::TriangleMesh());
    auto effect = model->AddComponent<HighlightEffect>();
    auto profile = ScriptableObject::CreateInstance<HighlightProfile>();
    profile->glow = 0.5f;
    effect->LoadProfile({});
    EXPECT_FALSE(effect->Profile());
    effect->LoadProfile(profile);
    EXPECT_EQ(effect->Profile(), profile);
    EXPECT_FLOAT_EQ(effect->glow, 0.5f);

    effect->Refresh(true);
    ASSERT_EQ(effect->ModelMaterialCount(), 1) << "collected while enabled";
    // A Ref tests false once its object is destroyed, so keeping this one shows whether the next
    // refresh frees the old processed mesh or leaks it.
    const Ref<Mesh> smoothed = effect->modelMaterials[0].mesh;
    EXPECT_TRUE(effect->modelMaterials[0].glowMaterials[0]);
    effect->Refresh(true);
    EXPECT_FALSE(smoothed) << "the processed mesh was discarded";
    EXPECT_TRUE(effect->modelMaterials[0].mesh);

    // The child joins after the last collection, so it could be included only if the refresh of
    // the disabled effect collected again.
    const auto part = highlight_fixture::MeshObject("Part", highlight_fixture::TriangleMesh(), model->transform().get());
    effect->set_enabled(false);
    effect->Refresh(false);
    EXPECT_FALSE(effect->IncludesTransform(part->transformPtr())) << "nothing collected while disabled";
}

}  // namespace
