#include "src/boot/SettingsFixture.h"

#include "boot/BootComponent.h"

#include <fstream>

namespace settingstest {
namespace {

using orvane::BootComponent;
using orvane::MessageSpeedLevel;

const char* const VolumeParameters[] = {"Channel3Volume", "Channel2Volume", "Channel6Volume",
                                        "Channel8Volume", "Channel1Volume", "Channel9Volume"};

TEST_F(SettingsTest, BindingAppliesTheCreationValuesThenLoadingAppliesTheStoredOnes) {
    rumble_->SetEnabled(true);
    auto model = Model();
    model->BindVolumes(manager_->Settings());
    model->BindLocale();
    model->BindRumble();
    model->BindKeyBindings();
    model->BindResolution();
    model->BindFullScreen();
    model->BindFrameRate();
    model->BindVSync();
    // The creation values: volumes 0, preset 0 windowed, target frame rate 0, vertical sync on.
    for (const char* parameter : VolumeParameters) EXPECT_EQ(Written(parameter), std::vector<int32_t>{0}) << parameter;
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_EQ(Application::targetFrameRate(), 0);
    EXPECT_EQ(QualitySettings::vSyncCount(), 1);
    // The skipped bindings did nothing with their first value.
    EXPECT_EQ(localization::LocalizationSettings::SelectedLocale()->Identifier().Code(), "en");
    EXPECT_TRUE(rumble_->Enabled());

    model->LoadFrom(StoredSave());
    const std::vector<int32_t> stored[] = {{0, 90}, {0, 70}, {0, 60}, {0, 50}, {0, 120}, {0, 40}};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Written(VolumeParameters[i]), stored[i]) << VolumeParameters[i];
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(Application::targetFrameRate(), 144);
    EXPECT_EQ(QualitySettings::vSyncCount(), 0);
    EXPECT_EQ(localization::LocalizationSettings::SelectedLocale()->Identifier().Code(), "ja");
    EXPECT_FALSE(rumble_->Enabled());
    EXPECT_EQ(model->SaveVersion, 7);
    EXPECT_TRUE(model->GameCleared);
    EXPECT_EQ(model->MessageSpeed->Value(), MessageSpeedLevel::Level3);
    EXPECT_EQ(model->KeyBindingOverrides->Value(), R"({"bindings":[]})");

    // Writing an equal value applies nothing; another value applies at once.
    mixer_->ClearRecorded();
    model->Channel3Volume->SetValue(90);
    EXPECT_TRUE(mixer_->Recorded().empty());
    model->Channel3Volume->SetValue(10);
    EXPECT_EQ(Written("Channel3Volume"), std::vector<int32_t>{10});
    model->VSync->SetValue(true);
    EXPECT_EQ(QualitySettings::vSyncCount(), 1);
    model->VSync->SetValue(false);
    EXPECT_EQ(QualitySettings::vSyncCount(), 0);
}

TEST_F(SettingsTest, ASavedRumbleSwitchOfTrueLeavesTheServiceAloneAndAWriteDuringPlayStopsRequests) {
    // The service's own switch is off; the stored true equals the creation value, so nothing applies.
    rumble_->SetEnabled(false);
    auto save = StoredSave();
    save->VibrationEnabled = true;
    BootComponent::BindSettings(save);
    EXPECT_FALSE(rumble_->Enabled());

    auto model = Model();
    model->RumbleEnabled->SetValue(false);
    model->RumbleEnabled->SetValue(true);
    EXPECT_TRUE(rumble_->Enabled());
    model->RumbleEnabled->SetValue(false);
    EXPECT_FALSE(rumble_->Enabled());
}

TEST_F(SettingsTest, BootBindsFromTheSaveAndApplyVolumesWritesTheSixChannelsInItsOrder) {
    BootComponent::BindSettings(StoredSave());
    EXPECT_EQ(Logged(LogType::Log, std::string(BootComponent::BindSettingsLog)), 1u);
    EXPECT_EQ(Application::targetFrameRate(), 144);

    mixer_->ClearRecorded();
    BootComponent::ApplyVolumes();
    std::vector<std::string> order;
    for (const AudioMixerCall& call : mixer_->Recorded()) order.push_back(call.name);
    EXPECT_EQ(order, (std::vector<std::string>{"Channel3Volume", "Channel2Volume", "Channel6Volume", "Channel9Volume",
                                               "Channel1Volume", "Channel8Volume"}));
    const orvane::MixerSettings& mixer = manager_->Settings();
    EXPECT_EQ(mixer.GetChannel3Volume(), 90);
    EXPECT_EQ(mixer.GetChannel2Volume(), 70);
    EXPECT_EQ(mixer.GetChannel6Volume(), 60);
    EXPECT_EQ(mixer.GetChannel8Volume(), 50);
    EXPECT_EQ(mixer.GetChannel1Volume(), 120);
    EXPECT_EQ(mixer.GetChannel9Volume(), 40);
    // Channels 4, 5 and 7 are not touched.
    EXPECT_FALSE(mixer.IsChannel4Muted() || mixer.IsChannel5Muted() || mixer.IsChannel7Muted());
    for (const char* parameter : {"Channel4Volume", "Channel5Volume", "Channel7Volume"})
        EXPECT_TRUE(Written(parameter).empty()) << parameter;
}

TEST_F(SettingsTest, TheLocaleApplierSelectsOnlyAnotherAvailableLocale) {
    using localization::LocalizationSettings;
    struct Case {
        const char* code;
        const char* selected;
        bool logged;
    };
    const Case cases[] = {
        {"", "en", false},      // blank
        {"   ", "en", false},   // only white space
        {"fr", "en", false},    // not available
        {" ja ", "en", false},  // surrounding text matches no locale
        {"en", "en", false},    // already selected
        {"ja", "ja", true},     // another available locale
    };
    for (const Case& c : cases) {
        Debug::ClearCaptured();
        SystemSettingsModel::ApplyLocale(c.code);
        EXPECT_EQ(LocalizationSettings::SelectedLocale()->Identifier().Code(), c.selected) << '"' << c.code << '"';
        EXPECT_EQ(Logged(LogType::Log, std::string(SystemSettingsModel::LocaleChangeLog) + c.code), c.logged ? 1u : 0u)
            << '"' << c.code << '"';
    }
}

TEST_F(SettingsTest, CommitWritesOnlyWhatChanged) {
    auto model = Model();
    model->LoadFrom(StoredSave());
    // No change: nothing is written.
    EXPECT_TRUE(model->Commit(false));
    EXPECT_FALSE(std::filesystem::exists(SystemFile()));
    // Only the version: never a reason to write.
    model->SaveVersion = 3;
    EXPECT_TRUE(model->Commit(false));
    EXPECT_FALSE(std::filesystem::exists(SystemFile()));
    // Forced: written although nothing differs.
    EXPECT_TRUE(model->Commit(true));
    ASSERT_TRUE(std::filesystem::exists(SystemFile()));
    std::filesystem::remove(SystemFile());

    // Only the game-cleared mark.
    auto save = StoredSave();
    save->GameCleared = false;
    model->LoadFrom(save);
    model->MarkGameCleared();
    EXPECT_TRUE(model->Commit(false));
    auto written = ReadBack();
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->GameCleared);
    EXPECT_EQ(model->StoredSave->GameCleared, true);
    // Every field under its save name; the version from SaveVersion, stamped 8 by the writer.
    EXPECT_EQ(written->Channel3Volume, 90);
    EXPECT_EQ(written->Channel2Volume, 70);
    EXPECT_EQ(written->Channel6Volume, 60);
    EXPECT_EQ(written->Channel8Volume, 50);
    EXPECT_EQ(written->Channel1Volume, 120);
    EXPECT_EQ(written->Channel9Volume, 40);
    EXPECT_EQ(written->SliderValue7, 30);
    EXPECT_FALSE(written->VibrationEnabled);
    EXPECT_FALSE(written->DecalEffectsEnabled);
    EXPECT_EQ(written->LocaleCode, "ja");
    EXPECT_EQ(written->KeyBindingOverrides, R"({"bindings":[]})");
    EXPECT_EQ(written->ResolutionIndex, 2);
    EXPECT_TRUE(written->FullScreen);
    EXPECT_EQ(written->OptionChoice16, 3);
    EXPECT_EQ(written->TargetFrameRate, 144);
    EXPECT_FALSE(written->VSyncEnabled);
    EXPECT_EQ(written->FormatVersion, SystemSaveData::CurrentFormatVersion);
    // The stored copy is now the basis: a second commit writes nothing.
    std::filesystem::remove(SystemFile());
    EXPECT_TRUE(model->Commit(false));
    EXPECT_FALSE(std::filesystem::exists(SystemFile()));
}

TEST_F(SettingsTest, CommitWithoutABasisComparesWithTheFileOrWritesANewSave) {
    auto model = Model();
    ASSERT_EQ(model->StoredSave, nullptr);
    // No basis and no file: a new save is written and becomes the basis.
    model->Channel2Volume->SetValue(55);
    EXPECT_TRUE(model->Commit(false));
    ASSERT_TRUE(model->StoredSave);
    auto written = ReadBack();
    ASSERT_TRUE(written);
    EXPECT_EQ(written->Channel2Volume, 55);
    // Empty texts are stored as absent, as a first start stores the bindings.
    EXPECT_FALSE(written->KeyBindingOverrides.has_value());
    EXPECT_FALSE(written->LocaleCode.has_value());

    // No basis but a file equal to the model: the file is the basis and nothing is written.
    model->StoredSave.reset();
    const auto before = std::filesystem::last_write_time(SystemFile());
    std::filesystem::last_write_time(SystemFile(), before - std::chrono::hours(1));
    EXPECT_TRUE(model->Commit(false));
    EXPECT_EQ(std::filesystem::last_write_time(SystemFile()), before - std::chrono::hours(1));
    EXPECT_EQ(model->StoredSave, nullptr);
}

TEST_F(SettingsTest, AFailedWriteKeepsTheOldBasisSoTheNextCommitWritesTheChange) {
    auto model = Model();
    model->LoadFrom(StoredSave());
    const auto basis = model->StoredSave;
    model->FrameRate->SetValue(90);
    // A folder in place of the temporary file: the write fails.
    const std::string blocker = SystemFile() + orvane::SaveFileStorage::TemporarySuffix;
    std::filesystem::create_directory(blocker);
    EXPECT_FALSE(model->Commit(false));
    EXPECT_EQ(model->StoredSave, basis);
    std::filesystem::remove(blocker);
    EXPECT_TRUE(model->Commit(false));
    auto written = ReadBack();
    ASSERT_TRUE(written);
    EXPECT_EQ(written->TargetFrameRate, 90);
}

TEST_F(SettingsTest, ResetOnADesktopTakesPreset5WithoutVerticalSyncAndKeepsWhatIsNotReset) {
    auto model = Model();
    model->LoadFrom(StoredSave());
    model->ResetToDefaults();
    const int32_t volumes[] = {model->Channel3Volume->Value(), model->Channel2Volume->Value(),
                               model->Channel6Volume->Value(), model->Channel8Volume->Value(),
                               model->Channel1Volume->Value(), model->Channel9Volume->Value()};
    EXPECT_EQ(std::vector<int32_t>(std::begin(volumes), std::end(volumes)),
              (std::vector<int32_t>{100, 80, 80, 80, 144, 80}));
    EXPECT_EQ(model->ExtraLevel->Value(), 50);
    EXPECT_TRUE(model->RumbleEnabled->Value());
    EXPECT_TRUE(model->EffectsEnabled->Value());
    EXPECT_EQ(model->Resolution->Value(), ResolutionPreset{5});
    EXPECT_FALSE(model->VSync->Value());
    EXPECT_TRUE(model->FullScreen->Value());
    EXPECT_EQ(model->MessageSpeed->Value(), MessageSpeedLevel::Level2);
    EXPECT_EQ(model->FrameRate->Value(), 60);
    EXPECT_EQ(model->LocaleCode->Value(), "ja");
    EXPECT_EQ(model->KeyBindingOverrides->Value(), R"({"bindings":[]})");
    EXPECT_TRUE(model->GameCleared);
    EXPECT_EQ(model->SaveVersion, 7);
}

TEST_F(SettingsTest, ResetOnAHandheldTakesPreset2WithVerticalSync) {
    handheld_ = true;
    auto model = Model();
    model->ResetToDefaults();
    EXPECT_EQ(model->Resolution->Value(), ResolutionPreset{2});
    EXPECT_TRUE(model->VSync->Value());
    EXPECT_TRUE(model->FullScreen->Value());
}

TEST_F(SettingsTest, APresetTheDisplayCannotShowKeepsThePresetAndGivesTheScreenTheFallback) {
    BootComponent::BindSettings(StoredSave());
    auto model = Model();
    model->FullScreen->SetValue(false);
    model->Resolution->SetValue(ResolutionPreset{5});
    EXPECT_EQ(model->Resolution->Value(), ResolutionPreset{5});
    // 3840 x 2160 on a 1920 x 1080 display, windowed: the first preset at or after 5 that fits is 1.
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::Windowed);
    // A preset outside the table written by code is a usage error.
    EXPECT_THROW(model->Resolution->SetValue(ResolutionPreset{12}), std::out_of_range);
}

TEST_F(SettingsTest, AStoredPresetOutsideTheTableIsLoggedAndTheDefaultIsUsed) {
    auto save = StoredSave();
    save->ResolutionIndex = 99;
    EXPECT_NO_THROW(BootComponent::BindSettings(save));
    auto model = Model();
    EXPECT_EQ(model->Resolution->Value(), ResolutionPreset{5});
    EXPECT_EQ(Logged(LogType::Warning, "no resolution preset 99"), 1u);
    // The rest of the save is loaded and applied; the corrected preset differs from the file, so the
    // next commit writes it.
    EXPECT_EQ(Application::targetFrameRate(), 144);
    EXPECT_TRUE(model->Commit(false));
    EXPECT_EQ(ReadBack()->ResolutionIndex, 5);
}

TEST_F(SettingsTest, AStoredMessageSpeedOutsideItsLevelsIsLoggedAndTheDefaultIsUsed) {
    struct Case {
        int32_t stored;
        MessageSpeedLevel loaded;
        size_t warnings;
    };
    for (const Case& c : {Case{-1, MessageSpeedLevel::Level2, 1}, Case{4, MessageSpeedLevel::Level2, 1},
                          Case{0, MessageSpeedLevel::Level0, 0}, Case{3, MessageSpeedLevel::Level3, 0}}) {
        SCOPED_TRACE(c.stored);
        auto save = StoredSave();
        save->OptionChoice16 = c.stored;
        const size_t before = Logged(LogType::Warning, "no message speed level");
        Model()->LoadFrom(save);
        EXPECT_EQ(Model()->MessageSpeed->Value(), c.loaded);
        EXPECT_EQ(Logged(LogType::Warning, "no message speed level " + std::to_string(c.stored)) , c.warnings);
        EXPECT_EQ(Logged(LogType::Warning, "no message speed level"), before + c.warnings);
    }
}

TEST_F(SettingsTest, FullScreenSwitchedOutsideTheMenusIsTakenOverAndCommitted) {
    BootComponent::BindSettings(StoredSave());
    auto model = Model();
    Player::Step();
    EXPECT_FALSE(model->FullScreenChangePending);
    // The menu's own change: pending until the screen shows it (the stand-in shows it at once).
    model->FullScreen->SetValue(false);
    EXPECT_TRUE(model->FullScreenChangePending);
    Player::Step();
    EXPECT_FALSE(model->FullScreenChangePending);
    EXPECT_FALSE(model->FullScreen->Value());
    EXPECT_TRUE(model->Commit(false));
    EXPECT_FALSE(ReadBack()->FullScreen);

    // The player switches to full screen outside the game: the model follows and reapplies the preset.
    Screen::SetResolution(800, 600, FullScreenMode::FullScreenWindow);
    Player::Step();
    EXPECT_TRUE(model->FullScreen->Value());
    EXPECT_FALSE(model->FullScreenChangePending);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_TRUE(model->Commit(false));
    EXPECT_TRUE(ReadBack()->FullScreen);
}

TEST_F(SettingsTest, LoadingNeedsASave) {
    EXPECT_THROW(Model()->LoadFrom(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace settingstest
