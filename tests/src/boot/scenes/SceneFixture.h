/*
 * Gives the director's tests a real engine setup on disk and one text journal to compare against.
 * SetUp writes the catalog, prefab and scenes, then points the engine at them; Director() loads a
 * first scene and attaches listeners that turn events into lines. TestRoot and RecordingTextView
 * write to the same journal, so a single list shows how events, root phases and redraws
 * interleave. A test then makes a request, calls StepUntilIdle() and reads the journal.
 */
#pragma once
// A content folder of its own per test: the director's prefab (short fades, a recording view),
// small scenes with recording roots, and a journal of the director's events, the roots' phase
// calls and the progress the loading view redraws with.
#include "boot/scenes/SceneDirector.h"
#include "boot/scenes/SceneRoot.h"
#include "character/presentation/transitions/CaptureFadeInTransition.h"
#include "character/presentation/transitions/CaptureFadeOutTransition.h"
#include "character/presentation/transitions/ProgressTextLoadingView.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/serialization/Fields.h"
#include "engine/serialization/SceneFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace scenetest {

// The static inside an inline function is one object for the whole program, so the test files and
// the roots share the same list.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

inline void Note(std::string line) { Journal().push_back(std::move(line)); }

// Gives the fraction with two decimals, such as "0.40" for 0.4f, so small float errors do not
// change the expected text.
inline std::string Percent(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// A scene root that takes EnterFrames frames to enter (its progress rising to 1) and LeaveFrames
// to leave, and notes each call.
class TestRoot : public orvane::SceneRoot {
public:
    // Starts each line this root notes, which is how the lines of several open scenes are told
    // apart.
    std::string Id = "root";
    int EnterFrames = 1;
    int LeaveFrames = 1;
    // The parameter the enter routine saw at its first step.
    std::shared_ptr<orvane::SceneParameter> SeenParameter;

    // These names must match the keys SceneWithRoot() writes, or the scene's values would not
    // reach the fields.
    static void DescribeFields(engine::Fields<TestRoot>& f) {
        f.Base<orvane::SceneRoot>()("Id", &TestRoot::Id)("EnterFrames", &TestRoot::EnterFrames)(
            "LeaveFrames", &TestRoot::LeaveFrames);
    }

    void OnStarted() override { Note(Id + " started"); }
    void OnLeft() override { Note(Id + " left"); }

protected:
    engine::Coroutine EnterRoutine() override {
        // Read before the first yield, so it shows whether the director had set the parameter by
        // the time the routine began.
        SeenParameter = Parameter();
        Note(Id + " entering");
        for (int i = 0; i < EnterFrames; ++i) {
            // The wait comes before the update, so progress first moves one frame after entering.
            // With EnterFrames 2 it goes to 0.5 and then 1; with 0 the loop is skipped and
            // progress is left alone.
            co_yield nullptr;
            SetProgress(static_cast<float>(i + 1) / static_cast<float>(EnterFrames));
        }
        Note(Id + " entered");
    }
    engine::Coroutine LeaveRoutine() override {
        Note(Id + " leaving");
        for (int i = 0; i < LeaveFrames; ++i) co_yield nullptr;
        Note(Id + " leave done");
    }
};

// The standard view, noting the progress it redraws with.
class RecordingTextView : public orvane::ProgressTextLoadingView {
protected:
    void OnProgressChanged() override {
        // Notes the value the view displays, which is the combined progress and not that of a
        // single source.
        Note("view " + Percent(DisplayedProgress()));
        // The base still has to run, so the text is redrawn as in the standard view.
        ProgressTextLoadingView::OnProgressChanged();
    }
};

// The director's prefab of the tests: fades of three frames, the recording view.
constexpr const char* kDirectorPrefab = R"({"root": {
  "id": 1, "name": "SceneDirector",
  "components": [
    {"type": "SceneDirector", "fields": {"Progress": {"ref": 2}, "Transition": {"ref": 3}}},
    {"type": "LoadingProgress", "id": 2, "fields": {"Views": [{"ref": 20}]}},
    {"type": "ScreenTransition", "id": 3, "fields": {"Effects": [{"ref": 10}, {"ref": 11}]}}
  ],
  "children": [{"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
    "children": [
      {"name": "Fade", "transform": {"type": "RectTransform"}, "components": [
        {"type": "RawImage", "id": 30},
        {"type": "CaptureFadeOutTransition", "id": 10, "fields": {"Image": {"ref": 30}, "Duration": 0.05}},
        {"type": "CaptureFadeInTransition", "id": 11, "fields": {"Image": {"ref": 30}, "Duration": 0.05}}]},
      {"name": "Loading", "transform": {"type": "RectTransform"}, "components": [
        {"type": "TextMeshProUGUI", "id": 31, "enabled": false},
        {"type": "RecordingTextView", "id": 20, "fields": {"Text": {"ref": 31}}}]}
    ]}]
}})";

// For "Field", 2 and 1 this gives an object "FieldRoot" whose TestRoot has Id "Field", two enter
// frames and one leave frame. The id is pasted in unescaped, so it must not contain quotes or
// backslashes.
inline std::string SceneWithRoot(const std::string& id, int enterFrames, int leaveFrames) {
    return R"({"objects": [{"name": ")" + id + R"(Root", "components": [{"type": "TestRoot", "fields": {"Id": ")" + id +
           R"(", "EnterFrames": )" + std::to_string(enterFrames) + R"(, "LeaveFrames": )" +
           std::to_string(leaveFrames) + "}}]}]}";
}

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();  // the journal is the process's; an earlier test's lines stay in it
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        root_ = std::filesystem::temp_directory_path() /
                ("orvane-scenes-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier process with the same id may have left behind.
        std::filesystem::remove_all(root_);
        Write("catalog.json", R"({"entries": [
          {"address": "Boot/SceneDirector", "type": "GameObject", "file": "boot/SceneDirector.json"},
          {"address": "Town", "type": "Scene", "file": "scenes/Town.json"},
          {"address": "Field", "type": "Scene", "file": "scenes/Field.json"},
          {"address": "Bare", "type": "Scene", "file": "scenes/Bare.json"}
        ]})");
        Write("boot/SceneDirector.json", kDirectorPrefab);
        // The director is found through this asset, which in turn names the prefab by its catalog
        // address, so the two addresses must agree.
        Write("resources/Boot/SceneDirector.json",
              R"({"type": "SceneDirectorPrefabAsset", "fields": {"Prefab": {"asset": "Boot/SceneDirector"}}})");
        Write("scenes/Town.json", SceneWithRoot("Town", 1, 2));
        Write("scenes/Field.json", SceneWithRoot("Field", 2, 1));
        Write("scenes/Cellar.json", SceneWithRoot("Cellar", 1, 1));  // known to the engine only
        Write("scenes/Bare.json", R"({"objects": [{"name": "Nothing"}]})");
        // The files are written before the engine gets the path and the catalog is read, so both
        // find complete content.
        engine::Application::SetDataPath(root_);
        engine::SceneFile::Install();
        // Waits for the catalog, because a test may load a scene by address right after SetUp.
        addressables::Addressables::InitializeAsync().WaitForCompletion();
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    void Write(const std::string& relative, const std::string& text) {
        const auto path = root_ / relative;
        // A parameterised test has a slash in its name, which makes root_ itself a nested folder,
        // so the missing parents are created as well.
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // anything reads it.
        std::ofstream(path, std::ios::binary) << text;
    }

    // Loads the first scene, builds the director and notes its events from then on.
    engine::Ref<orvane::SceneDirector> Director(const std::string& firstScene = "Town") {
        // The scene is loaded before the director is created, so the director starts with it as
        // its active record. An empty name skips this for tests that have opened their scenes
        // themselves.
        if (!firstScene.empty()) engine::SceneManager::LoadScene(firstScene);
        auto director = orvane::SceneDirector::Instance();
        if (!director) return director;
        auto pair = [](const char* what) {
            // The listener outlives this call and keeps just the pointer, which works because
            // string literals are passed in.
            return [what](const std::string& from, const std::string& to) { Note(std::string(what) + " " + from + "->" + to); };
        };
        auto names = [](const char* what) {
            return [what](const std::vector<std::string>& list) {
                std::string line = std::string(what) + " [";
                // The comma goes before every name but the first, giving "Released [A,C,B]", or
                // "Released []" for an empty list.
                for (size_t i = 0; i < list.size(); ++i) line += (i ? "," : "") + list[i];
                Note(line + "]");
            };
        };
        auto plain = [](const char* what) { return [what] { Note(what); }; };
        director->SwitchStarted.Add(pair("SwitchStarted"));
        director->SwitchLoading.Add(pair("SwitchLoading"));
        director->SwitchLoaded.Add(pair("SwitchLoaded"));
        director->SwitchCompleted.Add(pair("SwitchCompleted"));
        director->AdditiveScenesReleased.Add(names("Released"));
        director->AdditiveScenesStarted.Add(names("AdditiveStarted"));
        director->LoadingViewShown.Add(plain("ViewShown"));
        director->LoadingViewHidden.Add(plain("ViewHidden"));
        director->TransitionStarted.Add(plain("TransitionStarted"));
        director->TransitionFinished.Add(plain("TransitionFinished"));
        return director;
    }

    static orvane::SwitchRequest Request(const std::string& scene, bool withView = true) {
        using orvane::StaticDefault;
        // After the parameter come the view, the transition that covers the screen and the one
        // that uncovers it. Without a view a default string takes the view's place.
        return {scene, orvane::SceneRoot::CreateParameter(),
                withView ? StaticDefault<orvane::ProgressTextLoadingView>::Value() : std::string(),
                StaticDefault<orvane::CaptureFadeOutTransition>::Value(),
                StaticDefault<orvane::CaptureFadeInTransition>::Value()};
    }

    // Steps until the director is idle; false when it is still busy after that many frames.
    static bool StepUntilIdle(const engine::Ref<orvane::SceneDirector>& director, int maxFrames = 600) {
        // The frame limit turns a routine that hangs into a false result instead of an endless
        // loop.
        return engine::Player::RunUntil([&] { return !director->IsBusy(); }, maxFrames);
    }

    // Compares whole lines, so part of a line does not count as a match.
    static bool Noted(const std::string& line) {
        return std::find(Journal().begin(), Journal().end(), line) != Journal().end();
    }

    std::filesystem::path root_;
};

}  // namespace scenetest
