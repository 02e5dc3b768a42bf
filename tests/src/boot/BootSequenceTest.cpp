// The boot sequence on the bundled content: its steps, the system-save migrations, the has-save flag,
// the locale fix-up, failures and the engine settings it leaves.
#include "src/boot/BootFixture.h"

#include "boot/scenes/SceneDirector.h"
#include "boot/settings/SystemSettingsModel.h"
#include "event/player/EventScriptPlayer.h"
#include "field/stage/RenderScaleFitter.h"
#include "flow/battle/GameSettingsAsset.h"
#include "foundation/state/GameState.h"
#include "input/GlyphProviderRegistry.h"
#include "input/InputHub.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/focus/SelectableNavigation.h"
#include "presentation/focus/UiInputModuleBinder.h"
#include "save/AchievementService.h"
#include "save/GameSaveData.h"

#include "engine/content/AssetBundle.h"
#include "localization/LocalizationSettings.h"

namespace {

using namespace engine;
using orvane::BootComponent;
using orvane::BootSequence;
using orvane::SystemSaveData;
using orvane::SystemSaveDataBufferT;
using boottest::BootTest;

TEST_F(BootTest, AFullBootOnTheBundledContentBringsUpEveryService) {
    // Low differs from the High used while booting, so the check for Low after the boot can pass
    // only if the old value was put back.
    Application::set_backgroundLoadingPriority(ThreadPriority::Low);
    Boot();
    EXPECT_TRUE(orvane::RenderScaleFitter::HasInstance());
    EXPECT_EQ(AssetBundle::memoryBudgetKB(), 16777216u);
    EXPECT_EQ(QualitySettings::maxQueuedFrames(), 0);
    ASSERT_TRUE(orvane::ServiceSingleton<orvane::SelectableNavigation>::HasInstance());
    EXPECT_TRUE(orvane::ServiceSingleton<orvane::SelectableNavigation>::Instance()->IsActive());
    EXPECT_NE(orvane::InputHub::Actions(), nullptr);
    EXPECT_EQ(orvane::GlyphProviderRegistry::Providers().size(), 4u);
    EXPECT_TRUE(orvane::GameSettingsAsset::Instance());
    EXPECT_TRUE(orvane::AssetManager::HasInstance());
    EXPECT_TRUE(orvane::SystemSettingsModel::HasInstance());
    ASSERT_TRUE(orvane::EventScriptPlayer::HasInstance());
    EXPECT_TRUE(orvane::EventScriptPlayer::Instance()->IsInitialized());
    const auto binder = Object::FindObjectOfType<orvane::UiInputModuleBinder>();
    ASSERT_TRUE(binder);
    EXPECT_TRUE(binder->Bound());
    EXPECT_TRUE(orvane::ServiceSingleton<orvane::AchievementService>::HasInstance());
    EXPECT_TRUE(orvane::SceneDirector::HasInstance());
    // The user data folder is new for this test and holds no saved game;
    // OneSavedSlotSetsTheHasSaveFlag covers the other outcome.
    EXPECT_FALSE(orvane::GameState::SaveExists);
    EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::Low) << "restored";
    EXPECT_EQ(Application::targetFrameRate(), 60);  // the defaults' frame rate, applied
    EXPECT_EQ(localization::LocalizationSettings::SelectedLocale()->Identifier().Code(), "en");
    EXPECT_EQ(Debug::CountOf(LogType::Error) + Debug::CountOf(LogType::Exception), 0u);

    // The lines of the routine, in the order of its steps (the preload's and the three parallel
    // steps' lines interleave with them).
    const std::vector<std::string> order{"Boot: sequence started", "Boot: engine settings set",
                                         "Boot: asset system ready", "Boot: system save ready",
                                         "Boot: save slots read", "Boot: settings bound", "Boot: localization ready",
                                         "Boot: event player initialised", "Boot: booted at"};
    const auto lines = BootLines();
    // The index of the next expected line. It moves on only when that line turns up, so other
    // lines in between are skipped, but a step logged too early leaves the index stuck on it and
    // the failure message names it.
    size_t at = 0;
    for (const std::string& line : lines)
        if (at < order.size() && line.starts_with(order[at])) ++at;
    EXPECT_EQ(at, order.size()) << "stopped before " << (at < order.size() ? order[at] : "");
    EXPECT_TRUE(lines.back().starts_with("Boot: booted at ") && lines.back().ends_with(" ms, locale English (en)"))
        << lines.back();
}

// The cases store a system save of a given version, load it through the boot's own step without
// the rest of the boot, and check the state, the file bytes, the returned save and the save read
// back from disk. Taking version 5 with frame rate 144: resolution 1, windowed mode and message
// speed 3 survive, while the frame rate becomes 60 and vertical sync goes off.
TEST_F(BootTest, TheSystemSaveIsCreatedOrMigratedByItsVersionAndWrittenOnlyWhenItChanged) {
    orvane::SaveManager::Initialize();
    // A stored save unlike the defaults in every display setting.
    SystemSaveDataBufferT stored = orvane::testing::FullSystemSave();
    stored.ResolutionIndex = 1;
    stored.FullScreen = false;
    stored.OptionChoice16 = 3;
    stored.VSyncEnabled = true;
    struct Case {
        int version;  // 0: no file
        int frameRate;
        // Whether the file's bytes must differ after the load; creating the file counts as a
        // difference.
        bool written;
        int resolution, messageSpeed, expectedFrameRate;
        bool fullScreen, vsync;
    };
    const Case cases[] = {
        {0, 0, true, 5, 2, 60, true, false},      // created with the defaults
        {3, 144, true, 5, 2, 60, true, false},    // display settings reset
        {5, 144, true, 1, 3, 60, false, false},   // frame rate and vertical sync only
        {8, 25, true, 1, 3, 60, false, true},     // frame rate out of 30..240
        {8, 300, true, 1, 3, 60, false, true},
        {8, 30, false, 1, 3, 30, false, true},    // kept as it is
        {8, 240, false, 1, 3, 240, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version) + ", frame rate " + std::to_string(c.frameRate));
        std::filesystem::remove(SystemFile());
        if (c.version > 0) {
            // A copy, so that the stored form keeps its values for the comparison of untouched
            // fields below.
            SystemSaveDataBufferT form = stored;
            form.FormatVersion = c.version;
            form.TargetFrameRate = c.frameRate;
            WriteSystemSave(form);
        }
        // With no file the stream yields nothing and this is empty, so a newly created file
        // compares as changed.
        const auto before = SystemFileBytes();
        const auto load = BootSequence::LoadSystemSave();
        Finish(load);
        const std::shared_ptr<SystemSaveData> save = load.GetResult();
        ASSERT_NE(save, nullptr);
        const auto& state = BootSequence::State();
        EXPECT_EQ(state.SystemSaveCreated, c.version == 0);
        // The state keeps the version found in the file, such as 3 or 5, even after a migration; a
        // created save reports 8.
        EXPECT_EQ(state.SystemSaveVersion, c.version == 0 ? 8 : c.version);
        // Creation writes the file too but does not count as a migration, hence the extra
        // condition on the version.
        EXPECT_EQ(state.SystemSaveMigrated, c.version > 0 && c.written);
        EXPECT_EQ(SystemFileBytes() != before, c.written);
        // Checking both the returned save and a fresh read from disk catches a change that reached
        // one and not the other.
        for (const auto& checked : {save, ReadSystemSave()}) {
            ASSERT_NE(checked, nullptr);
            EXPECT_EQ(checked->ResolutionIndex, c.resolution);
            EXPECT_EQ(checked->FullScreen, c.fullScreen);
            EXPECT_EQ(checked->OptionChoice16, c.messageSpeed);
            EXPECT_EQ(checked->TargetFrameRate, c.expectedFrameRate);
            EXPECT_EQ(checked->VSyncEnabled, c.vsync);
        }
        if (c.version > 0) {  // what no migration touches
            EXPECT_EQ(save->Channel2Volume, stored.Channel2Volume);
            EXPECT_EQ(save->LocaleCode, stored.LocaleCode);
            EXPECT_EQ(save->KeyBindingOverrides, stored.KeyBindingOverrides);
        } else {
            EXPECT_EQ(save->Channel3Volume, 100);
            EXPECT_EQ(ReadSystemSave()->FormatVersion, 8);
        }
    }
}

TEST_F(BootTest, AnUnreadableSystemSaveIsKeptAsideBeforeTheDefaultsReplaceIt) {
    orvane::SaveManager::Initialize();
    // Plain text instead of the encrypted form that WriteSystemSave produces, so loading fails
    // although the file exists.
    std::ofstream(SystemFile(), std::ios::binary) << "not a system save";
    const auto load = BootSequence::LoadSystemSave();
    Finish(load);
    EXPECT_TRUE(BootSequence::State().SystemSaveCreated);
    // The old content is expected beside the original, at the same path with UnreadableSuffix
    // added, while the original path then holds a version 8 save.
    std::ifstream kept(SystemFile().string() + std::string(BootSequence::UnreadableSuffix));
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "not a system save");
    EXPECT_EQ(Logged("was kept as", LogType::Warning), 1u);
    EXPECT_EQ(ReadSystemSave()->FormatVersion, 8);
}

TEST_F(BootTest, OneSavedSlotSetsTheHasSaveFlag) {
    orvane::SaveManager::Initialize();
    auto save = std::make_shared<orvane::GameSaveData>(3);
    // The save must be on disk before Boot, which sets the flag from what it finds there.
    ASSERT_TRUE(orvane::SaveManager::Save(save));
    Boot();
    EXPECT_TRUE(orvane::GameState::SaveExists);
}

TEST_F(BootTest, TheFrameRateIs60FromTheEngineSettingsUntilTheBindingsApplyTheStoredOne) {
    SystemSaveDataBufferT form = orvane::testing::FullSystemSave();
    form.TargetFrameRate = 144;
    WriteSystemSave(form);
    // A starting value that is neither 60 nor 144, so both values seen later must come from the
    // boot.
    Application::set_targetFrameRate(-1);
    StartEngine();
    bool bound = false;
    bool sawEngineSettings = false;
    for (int frame = 0; frame < 1000 && !BootComponent::IsBooted() && !Failed(); ++frame) {
        Step();
        sawEngineSettings = sawEngineSettings || Logged("Boot: engine settings set") > 0;
        bound = Logged(std::string(BootComponent::BindSettingsLog)) > 0;
        // Checks the frames between the two log lines; if both lines appear in one frame, there is
        // nothing to check.
        if (sawEngineSettings && !bound) {
            EXPECT_EQ(Application::targetFrameRate(), 60);
        }
        // Stopping here checks 144 in the very frame that bound the settings; the check after the
        // boot shows that the remaining steps leave it alone.
        if (bound) break;
    }
    ASSERT_TRUE(bound);
    EXPECT_EQ(Application::targetFrameRate(), 144);
    ASSERT_TRUE(StepUntilBootEnds());
    EXPECT_TRUE(BootComponent::IsBooted());
    EXPECT_EQ(Application::targetFrameRate(), 144);
}

TEST_F(BootTest, TheLoadingPriorityIsHighDuringTheBootAndRestoredAfterIt) {
    // Normal here and Low in the full boot test: together they show that the boot restores the
    // value it found and not a fixed one.
    Application::set_backgroundLoadingPriority(ThreadPriority::Normal);
    StartEngine();
    Player::Step(3);
    EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::High);
    ASSERT_TRUE(StepUntilBootEnds());
    EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::Normal);
}

// A failure in the routine skips the restore of the priority. StepUntilBootEnds also returns true
// for a failed boot, so the test asks Failed and IsBooted separately to tell the two ends apart.
TEST_F(BootTest, AGlyphDatabaseThatDoesNotLoadEndsTheBootWithThePriorityLeftHigh) {
    addressables::Addressables::SetFailingKey("Input/Glyphs/DualShock");
    Application::set_backgroundLoadingPriority(ThreadPriority::Normal);
    StartEngine();
    ASSERT_TRUE(StepUntilBootEnds(2000));
    EXPECT_TRUE(Failed());
    EXPECT_FALSE(BootComponent::IsBooted());
    EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::High);
    EXPECT_EQ(Logged("Boot: input and glyphs ready"), 0u);
    EXPECT_GE(Debug::CountOf(LogType::Exception), 1u) << "the engine logs the routine's error";
    // Another 60 frames show that the boot neither resumes nor reaches the scene director after
    // the error.
    Player::Step(60);
    EXPECT_FALSE(BootComponent::IsBooted());
    EXPECT_FALSE(orvane::SceneDirector::HasInstance());
}

// Supplies localization settings with three locales whose startup selector picks ZXX while the
// project locale is en, so the boot begins on the placeholder. The base SetUp must run first,
// since it creates the test's folder, and the settings must be in place before Boot.
class PlaceholderLocaleTest : public BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        const auto folder = folder_ / "localization";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "settings.json") << R"({"projectLocale": "en",
          "locales": [{"code": "en", "name": "English"}, {"code": "ZXX", "name": "Placeholder"}, {"code": "ja", "name": "Japanese"}],
          "startupSelectors": ["ZXX"]})";
        localization::LocalizationSettings::SetContentFolder(folder.string());
    }
};

TEST_F(PlaceholderLocaleTest, ThePlaceholderGivesWayToTheProjectLocaleBeforeTheLocaleIsLogged) {
    // No stored locale, so the settings' binding keeps whatever the boot selected.
    orvane::SystemSaveDefaults::SetLocaleQuery([] { return std::string(); });
    Boot();
    EXPECT_EQ(localization::LocalizationSettings::SelectedLocale()->Identifier().Code(), "en");
    EXPECT_EQ(Logged("Boot: the placeholder locale is selected"), 1u);
    EXPECT_EQ(Logged("Boot: localization ready at"), 1u);
    EXPECT_TRUE(BootLines().back().ends_with("locale English (en)")) << BootLines().back();

    // The hook stays: a later pick of the placeholder goes back to the project locale.
    const auto& locales = localization::LocalizationSettings::AvailableLocales();
    localization::LocalizationSettings::SetSelectedLocale(locales.GetLocale(localization::LocaleIdentifier("ja")));
    EXPECT_EQ(Logged("Boot: locale changed to Japanese (ja)"), 1u);
    // Japanese was selected just before, so ending on en shows that the pick was redirected; had
    // it merely been ignored, ja would remain.
    localization::LocalizationSettings::SetSelectedLocale(locales.GetLocale(localization::LocaleIdentifier("ZXX")));
    EXPECT_EQ(localization::LocalizationSettings::SelectedLocale()->Identifier().Code(), "en");
}

}  // namespace
