/*
 * Gives each settings test a known starting state: SetUp makes a unique folder, points the
 * engine's data path at it, sets display, quality, save, rumble and audio state, and last clears
 * what that work itself recorded. Much of this state is static and shared by the whole process, so
 * it is set again for each test. The helpers then supply a save to store, the model under test,
 * and a view of what reached the save, the mixer and the log.
 */
#pragma once
// The settings model over a user data folder of the test's own: the bundled content, an asset manager
// whose mixer exposes the nine channel volumes, a rumble service, a 1920 x 1080 display and a desktop
// (not handheld) machine unless a test says otherwise before the first defaults are read.
#include "boot/settings/SystemSettingsModel.h"
#include "input/InputHub.h"
#include "input/RumbleService.h"
#include "save/SaveFileStorage.h"
#include "save/SaveManager.h"
#include "save/SystemSaveData.h"
#include "save/SystemSaveDefaults.h"
#include "presentation/sound/VolumeMath.h"
#include "src/presentation/AudioFixture.h"

#include "engine/Engine.h"
#include "localization/LocalizationSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace settingstest {

using namespace engine;
using orvane::ResolutionPreset;
using orvane::SystemSaveData;
using orvane::SystemSettingsModel;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-settings-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so pattern holds the real path only
        // after this call. On failure the assertion leaves SetUp at once and folder_ stays empty.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        Application::SetPersistentDataPath(folder_);
        // The lambda reads handheld_ when it is called, not when it is set, so a test can still
        // change the flag after SetUp.
        orvane::SystemSaveDefaults::SetHandheldQuery([this] { return handheld_; });
        Screen::SetDisplay({1920, 1080, {}}, {{1280, 720, {}}, {1920, 1080, {}}});
        Screen::SetResolution(1920, 1080, FullScreenMode::FullScreenWindow);
        QualitySettings::set_vSyncCount(1);
        Application::set_targetFrameRate(-1);
        orvane::SaveManager::Initialize();
        rumble_ = std::make_shared<orvane::RumbleService>();
        orvane::InputHub::SetRumble(rumble_);
        audio_ = std::make_unique<orvane::testing::AudioContent>();
        mixer_ = Object::New<AudioMixer>();
        // The loop makes Channel1Volume to Channel9Volume. The values are in decibels, so each
        // channel starts at 0 dB.
        for (int i = 1; i <= 9; ++i) mixer_->ExposeParameter("Channel" + std::to_string(i) + "Volume", 0.0f);
        manager_ = orvane::testing::AudioContent::MakeReadyManager(orvane::testing::AudioContent::BundledCatalog(),
                                                                  mixer_);
        // Comes after the manager is made, so that mixer calls from getting it ready cannot show
        // up in Written.
        mixer_->ClearRecorded();
        Debug::ClearCaptured();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // A stored save unlike the creation values in every setting.
    static std::shared_ptr<SystemSaveData> StoredSave() {
        auto save = std::make_shared<SystemSaveData>();
        save->Channel3Volume = 90;
        save->Channel2Volume = 70;
        save->Channel6Volume = 60;
        save->Channel8Volume = 50;
        save->Channel1Volume = 120;
        save->Channel9Volume = 40;
        save->SliderValue7 = 30;
        save->VibrationEnabled = false;
        save->DecalEffectsEnabled = false;
        save->LocaleCode = "ja";
        save->KeyBindingOverrides = R"({"bindings":[]})";
        save->ResolutionIndex = 2;
        save->FormatVersion = 7;
        save->FullScreen = true;
        save->OptionChoice16 = 3;
        save->GameCleared = true;
        save->TargetFrameRate = 144;
        save->VSyncEnabled = false;
        return save;
    }

    static Ref<SystemSettingsModel> Model() { return SystemSettingsModel::Instance(); }

    std::string SystemFile() const { return (std::filesystem::path(folder_) / orvane::SaveFileStorage::SystemFileName).string(); }
    // Loads through the save manager and not through the model, so a test compares what was saved
    // with what the model holds. A failed load fails the test but does not stop it, so the caller
    // may still get a null pointer.
    std::shared_ptr<SystemSaveData> ReadBack() const {
        std::shared_ptr<SystemSaveData> save;
        EXPECT_TRUE(orvane::SaveManager::TryLoadSystem(save));
        return save;
    }

    // The percentages written to a mixer parameter, in order.
    std::vector<int32_t> Written(const std::string& parameter) const {
        std::vector<int32_t> percents;
        // Each write is kept, repeats included, so a test can tell one write from two. Decibels
        // are turned back into percentages because the settings are stored in that unit.
        for (const AudioMixerCall& call : mixer_->Recorded())
            if (call.name == parameter) percents.push_back(orvane::VolumeMath::DecibelToPercent(call.value));
        return percents;
    }

    // Matches part of a message, and only entries of the given type. Each comparison adds 0 or 1.
    static size_t Logged(LogType type, const std::string& text) {
        size_t count = 0;
        for (const auto& entry : Debug::Captured()) count += entry.type == type && entry.message.find(text) != std::string::npos;
        return count;
    }

    std::string folder_;
    bool handheld_ = false;
    std::shared_ptr<orvane::RumbleService> rumble_;
    std::unique_ptr<orvane::testing::AudioContent> audio_;
    Ref<AudioMixer> mixer_;
    Ref<orvane::AssetManager> manager_;
};

}  // namespace settingstest
