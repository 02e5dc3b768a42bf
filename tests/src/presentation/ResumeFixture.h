/*
 * Writes the content to disk first and then brings up the engine on it: data path, scene loader,
 * addressables, master data host, start scene and an empty save, in that order, because later
 * steps read what earlier ones provide. A test then sets the last map in the save and steps the
 * player until the scene director is idle. The folder is removed at teardown.
 */
#pragma once
// A content folder of its own per test: the bundled scene director and special script, small
// field scenes, and a map table of a village (two looks) and a well (flagged, two scene names).
#include "boot/scenes/SceneDirector.h"
#include "foundation/state/GameState.h"
#include "masterdata/tables/MapData.h"
#include "save/GameSaveData.h"
#include "src/masterdata/Catalogs.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/serialization/SceneFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace resumetest {

// The name is derived from the id, so id 4 becomes "Map4". The flag is stored as IsSubArea.
inline orvane::masterdata::MapDataT Map(int32_t id, std::string scene, std::string alt, bool flagged) {
    orvane::masterdata::MapDataT row;
    row.Id = id, row.Name = "Map" + std::to_string(id), row.IsSubArea = flagged;
    row.SceneName = std::move(scene), row.SceneNameAlt = std::move(alt);
    return row;
}

class ResumeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep parallel runs and different tests in
        // separate folders.
        root_ = std::filesystem::temp_directory_path() /
                ("orvane-resume-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A leftover folder has to go first, because copy_file without options fails when the
        // destination exists.
        std::filesystem::remove_all(root_);
        const std::filesystem::path bundled = ORVANE_TEST_CONTENT;
        for (const char* file : {"boot/SceneDirector.json", "resources/Boot/SceneDirector.json", "animators/Transition.json",
                                 "event/scripts/SpecialModeEpilogue.asset",
                                 "localization/settings.json"}) {
            std::filesystem::create_directories((root_ / file).parent_path());
            std::filesystem::copy_file(bundled / file, root_ / file);
        }
        // Maps addresses to files copied above. A further asset that is loaded by address needs
        // both the copy and an entry here.
        Write("catalog.json", R"({"entries": [
          {"address": "Boot/SceneDirector", "type": "GameObject", "file": "boot/SceneDirector.json"},
          {"address": "Animators/Transition", "type": "RuntimeAnimatorController", "file": "animators/Transition.json"},
          {"address": "Event/Script/SpecialModeEpilogue", "type": "EventScriptAsset", "file": "event/scripts/SpecialModeEpilogue.asset"}
        ]})");
        // Each scene holds a single object named after the scene, so the loaded scene can be
        // recognised by its content.
        for (const char* scene : {"Hub", "Village_Day", "Village_Night", "WellTop", "Well", "Elsewhere"})
            Write(std::string("scenes/") + scene + ".json", std::string(R"({"objects": [{"name": ")") + scene + R"("}]})");
        std::filesystem::create_directories(root_ / "tables");
        mdtest::WriteFile(root_ / "tables/MapData.bytes",
                          mdtest::ListBytes<orvane::MapData>({Map(4, "Village_Day", "Village_Night", false),
                                                              Map(5, "WellTop", "Well", true)}));
        engine::Application::SetDataPath(root_);
        engine::SceneFile::Install();
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        // The entry names the table file written above, so the two names must stay the same.
        host_ = mdtest::Host(mdtest::Set({mdtest::Catalog("tables", {mdtest::Entry("MapData.bytes")})}));
        // Hub belongs to neither map row, so arriving in a map's scene is a visible change.
        engine::SceneManager::LoadScene("Hub");
        orvane::GameState::CurrentSave = std::make_shared<orvane::GameSaveData>(0);
        // Comes last so that messages from the setup do not count in a test's log checks.
        engine::Debug::ClearCaptured();
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    void Write(const std::string& relative, const std::string& text) {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before anything reads it. Binary mode keeps the text byte for byte.
        std::ofstream(path, std::ios::binary) << text;
    }

    // An empty optional gives a last map record without an id, which differs from having no
    // record. The current save must exist, as SetUp ensures.
    static void SetLastMap(std::optional<std::string> mapIdText) {
        auto lastMap = std::make_shared<orvane::LastMapInfoT>();
        lastMap->MapIdText = std::move(mapIdText);
        orvane::GameState::CurrentSave->LastMap = lastMap;
    }

    // Answers false if the director is still busy after maxFrames, so callers have to check the
    // result.
    static bool StepUntilIdle(const engine::Ref<orvane::SceneDirector>& director, int maxFrames = 900) {
        return engine::Player::RunUntil([&] { return !director->IsBusy(); }, maxFrames);
    }

    std::filesystem::path root_;
    engine::Ref<orvane::MasterDataHost> host_;
};

}  // namespace resumetest
