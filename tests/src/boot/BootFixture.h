#pragma once
// The engine's start-up over the bundled content with a user data folder of the test's own, as the
// runner plays it: the hook's phases before the first scene, the start scene, then frames until the
// boot has ended. A desktop machine (not handheld) unless a test says otherwise.
#include "boot/BootComponent.h"
#include "boot/BootSequence.h"
#include "save/SaveFileStorage.h"
#include "save/SaveManager.h"
#include "save/SystemSaveData.h"
#include "save/SystemSaveDefaults.h"
#include "src/save/format/SaveFixtures.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/audio/MediaAssets.h"
#include "engine/serialization/SceneFile.h"
#include "task/ThreadPool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace boottest {

class BootTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-boot-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        engine::Application::SetPersistentDataPath(folder_);
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        orvane::SystemSaveDefaults::SetHandheldQuery([] { return false; });
        engine::SceneFile::Install();
        engine::MediaAssets::RegisterKinds();
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        engine::Debug::ClearCaptured();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The start-up entry and the first scene; the boot then runs in the frames.
    static void StartEngine() {
        engine::RuntimeInitialize::RunBeforeFirstScene();
        engine::SceneManager::LoadScene("Start");
        engine::RuntimeInitialize::Run(engine::RuntimeInitializeLoadType::AfterSceneLoad);
    }

    static bool Failed() {
        const auto& state = orvane::BootSequence::State();
        return state.Started && state.Routine.IsCompleted() && state.Routine.Status() != task::TaskStatus::Succeeded;
    }
    // One frame once the file work in flight has finished, as the runner steps: the boot then takes
    // the same frames on every machine.
    static void Step() {
        ASSERT_TRUE(task::ThreadPool::WaitIdle(std::chrono::minutes(1)));
        engine::Player::Step();
    }
    static bool StepUntil(const std::function<bool()>& condition, int maxFrames = 1000) {
        for (int i = 0; i < maxFrames && !condition(); ++i) Step();
        return condition();
    }
    // Steps until the boot has finished or failed; false when it did neither.
    static bool StepUntilBootEnds(int maxFrames = 1000) {
        return StepUntil([] { return orvane::BootComponent::IsBooted() || Failed(); }, maxFrames);
    }
    // The engine start-up and the whole boot.
    static void Boot() {
        StartEngine();
        ASSERT_TRUE(StepUntilBootEnds());
        ASSERT_TRUE(orvane::BootComponent::IsBooted());
    }
    // Steps until the task has ended (its file work runs on a worker).
    template <class T>
    static void Finish(const task::Task<T>& task) {
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    }

    static size_t Logged(const std::string& text, engine::LogType type = engine::LogType::Log) {
        size_t count = 0;
        for (const auto& entry : engine::Debug::Captured())
            count += entry.type == type && entry.message.find(text) != std::string::npos;
        return count;
    }
    // The boot's lines in order.
    static std::vector<std::string> BootLines() {
        std::vector<std::string> lines;
        for (const auto& entry : engine::Debug::Captured())
            if (entry.type == engine::LogType::Log && entry.message.starts_with(orvane::BootSequence::LogPrefix))
                lines.push_back(entry.message);
        return lines;
    }

    std::filesystem::path SystemFile() const { return folder_ / orvane::SaveFileStorage::SystemFileName; }
    std::vector<char> SystemFileBytes() const {
        std::ifstream in(SystemFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Writes the system-save file as a game of the form's format version wrote it.
    void WriteSystemSave(const orvane::SystemSaveDataBufferT& form) const {
        orvane::SaveManager::Initialize();
        auto& storage = dynamic_cast<orvane::SaveFileStorage&>(orvane::SaveManager::Storage());
        const auto payload = orvane::testing::PackToBytes(form);
        std::vector<std::uint8_t> cipher;
        const std::string path = SystemFile().string();
        ASSERT_TRUE(storage.Encrypt(payload, orvane::SaveFileStorage::PasswordOf(path),
                                    orvane::SaveFileStorage::SaltOf(path), cipher));
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(cipher.data()), static_cast<std::streamsize>(cipher.size()));
    }
    std::shared_ptr<orvane::SystemSaveData> ReadSystemSave() const {
        std::shared_ptr<orvane::SystemSaveData> save;
        EXPECT_TRUE(orvane::SaveManager::TryLoadSystem(save));
        return save;
    }

    std::filesystem::path folder_;
};

}  // namespace boottest
