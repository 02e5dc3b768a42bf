// The field music a battle's close plays, on a content folder of its own: two small scenes, the
// area definition of each (one with a music reference, one without), two music events and an
// asset manager whose slot 0 holds the second event.
#include "flow/battle/states/BattleEndState.h"

#include "boot/AssetAddress.h"
#include "boot/scenes/SceneDirector.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/assets/SoundCatalog.h"
#include "presentation/sound/SoundHelper.h"
#include "src/presentation/AudioFixture.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/audio/MediaAssets.h"
#include "engine/serialization/SceneFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace orvane {
namespace {

// The same text stands in the Meadow area's music field and in the catalog entry of bgm_meadow,
// which is how the reference leads to the event. The second constant links slot 0 to bgm_fallback
// in the same way.
constexpr const char* MeadowMusicGuid = "6d0c1f3a5b7e4c2d9a8b7c6d5e4f3a21";
constexpr const char* FallbackMusicGuid = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

// Writes a complete small content folder for each test, points the engine at it and deletes it
// afterwards. The tests enter a scene through the real scene director and then call the battle
// end's music routine directly, without running a battle.
class BattleCloseMusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run side by side out of each
        // other's folders.
        root_ = std::filesystem::temp_directory_path() / ("orvane-close-music-" + std::to_string(::getpid()) + "-" +
                                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended without its teardown may have left a folder under the same name.
        std::filesystem::remove_all(root_);
        const std::filesystem::path bundled = ORVANE_TEST_CONTENT;
        for (const char* file : {"boot/SceneDirector.json", "resources/Boot/SceneDirector.json"}) {
            std::filesystem::create_directories((root_ / file).parent_path());
            std::filesystem::copy_file(bundled / file, root_ / file);
        }
        // Nowhere gets a scene but no area definition and no catalog entry, so it stands for a
        // place whose area cannot be found.
        for (const char* scene : {"Meadow", "Bare", "Nowhere"})
            Write(std::string("scenes/") + scene + ".json", std::string(R"({"objects": [{"name": ")") + scene + R"("}]})");
        Write("area/Meadow.asset", std::string(R"({"type": "AreaDefinitionAsset", "name": "Meadow", "fields": {"Music": {"guid": ")") +
                                       MeadowMusicGuid + R"("}}})");
        Write("area/Bare.asset", R"({"type": "AreaDefinitionAsset", "name": "Bare", "fields": {}})");
        // File, event, container and clip share one name, so the name that SoundHelper reports
        // identifies the event that was chosen.
        for (const char* name : {"bgm_meadow", "bgm_fallback"})
            Write(std::string("sound/") + name + ".asset",
                  std::string(R"({"type": "SoundEvent", "name": ")") + name +
                      R"(", "fields": {"soundContainers": [{"name": ")" + name + R"(", "clipName": ")" + name +
                      R"(", "length": 60.0, "settings": {"loop": true}}]}})");
        // The area addresses come from AssetAddress, so the catalog agrees with the addresses the
        // game code builds.
        Write("catalog.json", std::string(R"({"entries": [
          {"address": "Boot/SceneDirector", "type": "GameObject", "file": "boot/SceneDirector.json"},
          {"address": ")") + AssetAddress::AreaDefinition("Meadow") + R"(", "type": "AreaDefinitionAsset", "file": "area/Meadow.asset"},
          {"address": ")" + AssetAddress::AreaDefinition("Bare") + R"(", "type": "AreaDefinitionAsset", "file": "area/Bare.asset"},
          {"address": "Sound/Music/bgm_meadow", "type": "SoundEvent", "file": "sound/bgm_meadow.asset", "guid": ")" +
                                  MeadowMusicGuid + R"("},
          {"address": "Sound/Music/bgm_fallback", "type": "SoundEvent", "file": "sound/bgm_fallback.asset", "guid": ")" +
                                  FallbackMusicGuid + R"("}
        ]})");
        // The data path has to be set before Addressables initialises, so that the catalog written
        // above is the one it reads.
        engine::Application::SetDataPath(root_);
        engine::Player::SetFrameRate(60);
        engine::SceneFile::Install();
        engine::MediaAssets::RegisterKinds();
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        // The current music is static state that outlives a test, so it is reset both before and
        // after each one.
        SoundHelper::ResetForTests();
    }
    void TearDown() override {
        SoundHelper::ResetForTests();
        std::filesystem::remove_all(root_);
    }

    void Write(const std::string& relative, const std::string& text) const {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before anything reads it.
        std::ofstream(path, std::ios::binary) << text;
    }
    static engine::Ref<AssetManager> Manager() {
        auto catalog = engine::ScriptableObject::CreateInstance<SoundCatalog>();
        // Only slot 0 is filled, and with the fallback event, so hearing bgm_fallback shows that
        // the slot was used and not the area's reference.
        catalog->Slot(0) = addressables::AssetReference(FallbackMusicGuid);
        return testing::AudioContent::MakeReadyManager(catalog);
    }
    // Switches to a scene and runs frames until the director is idle, at most 600, which is 10 s
    // at the 60 frames a second set above. A failed assertion in here leaves only this function;
    // the calling test goes on.
    static void Enter(const std::string& scene) {
        const auto director = SceneDirector::Instance();
        director->SwitchScene(SwitchRequest{scene, {}, "", "", ""});
        ASSERT_TRUE(engine::Player::RunUntil([&] { return !director->IsBusy(); }, 600));
        ASSERT_EQ(director->ActiveSceneName(), scene);
    }

    std::filesystem::path root_;
};

TEST_F(BattleCloseMusicTest, TheAreasOwnMusicElseSlotZero) {
    const auto manager = Manager();
    ASSERT_TRUE(manager->GetAssetSlot00());
    const struct {
        const char* scene;
        const char* music;
    } cases[] = {{"Meadow", "bgm_meadow"}, {"Bare", "bgm_fallback"}, {"Nowhere", "bgm_fallback"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        Enter(c.scene);
        // Clears the name left by the case before. Without this, Nowhere would pass on the
        // bgm_fallback that Bare had already started, even if nothing was played for it.
        SoundHelper::ResetForTests();
        BattleEndState::PlayFieldMusic();
        // No frame runs between the call and this check, so the music has to be chosen and started
        // within the call.
        EXPECT_EQ(SoundHelper::CurrentMusicName(), c.music);
    }
    EXPECT_TRUE(manager->GetLoaded("bgm_meadow", AssetKind::Music, false)) << "the area's music is registered as music";
}

TEST_F(BattleCloseMusicTest, NothingPlaysWithoutAnAssetManager) {
    // Meadow has music of its own, so the silence can only come from the manager that this test
    // does not create.
    Enter("Meadow");
    BattleEndState::PlayFieldMusic();
    EXPECT_EQ(SoundHelper::CurrentMusicName(), "");
}

}  // namespace
}  // namespace orvane
