// The stage builder's start-up routines: the area definition waits for the boot, and the area
// music falls back to asset slot 0, over the bundled audio content and areas.
#include "field/stage/StageBuilder.h"

#include "boot/BootComponent.h"
#include "field/area/AreaDefinitionAsset.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/sound/SoundHelper.h"
#include "src/presentation/AudioFixture.h"

#include "engine/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ScriptableObject.h"

#include <gtest/gtest.h>

namespace stage_startup_waits_test {

using namespace engine;
using namespace orvane;

struct StartupScene : orvane::testing::AudioContent {
    Ref<StageBuilder> builder;

    StartupScene() {
        builder = GameObject::Create("Stage")->AddComponent<StageBuilder>();
    }
    ~StartupScene() {
        GlobalGameState::SetCurrentArea({});
        BootComponent::SetBooted(false);
    }
};

TEST(StageStartupWaits, TheAreaDefinitionWaitsForTheBoot) {
    StartupScene s;
    // Scenes outlive a test: an earlier test in the process may have made this one.
    Scene village = SceneManager::GetSceneByName("Village_Day");
    if (!village.IsValid()) village = SceneManager::CreateScene("Village_Day");
    SceneManager::SetActiveScene(village);
    BootComponent::SetBooted(false);
    auto load = s.builder->LoadAreaDefinitionAsync();
    Player::Step(5);
    EXPECT_FALSE(load.IsCompleted());
    EXPECT_FALSE(GlobalGameState::CurrentArea());
    BootComponent::SetBooted(true);
    ASSERT_TRUE(Player::RunUntil([&] { return load.IsCompleted(); }, 30));
    ASSERT_TRUE(GlobalGameState::CurrentArea());
    EXPECT_EQ(GlobalGameState::CurrentArea()->name(), "Village");
    EXPECT_EQ(s.builder->Area, GlobalGameState::CurrentArea());
}

// The music the builder plays for an area, with or without a music reference that cannot register.
void ExpectSlotZeroFor(bool withReference) {
    StartupScene s;
    const auto manager = s.MakeReadyManager(s.CopyOfBundledCatalog(), s.BundledMixer());
    ASSERT_TRUE(manager->GetAssetSlot00());
    auto area = ScriptableObject::CreateInstance<AreaDefinitionAsset>();
    if (withReference) area->Music = addressables::AssetReference("00000000000000000000000000000bad");
    s.builder->Area = area;
    s.builder->PlayAreaMusic();
    const std::string slotZero = manager->GetAssetSlot00()->GetName();
    EXPECT_TRUE(Player::RunUntil([&] { return SoundHelper::CurrentMusicName() == slotZero; }, 60)) << withReference;
}

TEST(StageStartupWaits, AnAreaWithoutMusicPlaysSlotZero) { ExpectSlotZeroFor(false); }

TEST(StageStartupWaits, MusicThatCannotRegisterAlsoPlaysSlotZero) { ExpectSlotZeroFor(true); }

}  // namespace stage_startup_waits_test
