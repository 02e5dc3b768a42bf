#pragma once
// The whole game booted once per fuzz process on the bundled content, as the runner boots it, up to
// the title; helpers to step its frames and to tell a fault of the game from a refused input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "FuzzSupport.h"
#include "SchemaValues.h"
#include "addressables/Addressables.h"
#include "boot/BootComponent.h"
#include "boot/scenes/SceneDirector.h"
#include "boot/title/TitleMenu.h"
#include "engine/Engine.h"
#include "engine/audio/MediaAssets.h"
#include "engine/serialization/SceneFile.h"
#include "field/stage/FieldSceneRoot.h"
#include "masterdata/framework/MasterDataCatalogSet.h"
#include "masterdata/framework/MasterDataHost.h"
#include "save/SystemSaveDefaults.h"
#include "task/ThreadPool.h"

namespace fuzzing {

namespace fs = std::filesystem;

// The build's content folder and the source tree (for the schemas), named by the build (the fuzz
// targets and the replay test alike, wherever the build folder is). ORVANE_FUZZ_CONTENT and
// ORVANE_FUZZ_SOURCE override both.
struct GameFolders {
  fs::path content;
  fs::path source;
};

inline const GameFolders& Folders() {
  static const GameFolders folders = [] {
    GameFolders f;
    if (const char* c = std::getenv("ORVANE_FUZZ_CONTENT")) f.content = c;
#ifdef ORVANE_FUZZ_CONTENT_DIR
    if (f.content.empty()) f.content = ORVANE_FUZZ_CONTENT_DIR;
#endif
    if (const char* s = std::getenv("ORVANE_FUZZ_SOURCE")) f.source = s;
#ifdef ORVANE_FUZZ_SOURCE_DIR
    if (f.source.empty()) f.source = ORVANE_FUZZ_SOURCE_DIR;
#endif
    if (f.content.empty() || f.source.empty()) Fail("the content folder or the source tree was not found");
    return f;
  }();
  return folders;
}

inline size_t Exceptions() { return engine::Debug::CountOf(engine::LogType::Exception); }

// Stops the run when the game logged an exception since `before` (one that left a callback, a
// coroutine or a task into the player loop), printing it.
inline void CheckNoException(size_t before, const char* stage) {
  if (Exceptions() <= before) return;
  for (const auto& entry : engine::Debug::Captured())
    if (entry.type == engine::LogType::Exception) std::fprintf(stderr, "exception (%s): %s\n", stage, entry.message.c_str());
  Fail("the game logged an exception");
}

// One frame after the file work in flight has finished, as the runner steps.
inline void Step() {
  if (!task::ThreadPool::WaitIdle(std::chrono::seconds(30))) Fail("file work did not finish");
  engine::Player::Step();
}

inline bool StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames && !done(); ++i) Step();
  return done();
}

template <class T>
inline void Finish(const task::Task<T>& task, const char* what) {
  if (!StepUntil([&] { return task.IsCompleted(); }, 600)) Fail(what);
}

// No scene switch runs and the field scene, when there is one, has finished its start.
inline bool Settled() {
  if (orvane::SceneDirector::HasInstance() && orvane::SceneDirector::Instance()->IsBusy()) return false;
  if (orvane::FieldSceneRoot::IsStarting()) return false;
  const auto root = engine::Object::FindObjectOfType<orvane::FieldSceneRoot>();
  return !root || root->StageReached() >= 4;
}

// Boots the game on the bundled content and steps to its title: once per process under the
// fuzzer; again after a test harness reset the engine between replays.
inline void BootGame() {
  if (orvane::BootComponent::IsBooted() && orvane::MasterDataHost::HasInstance()) return;
  [] {
    // ORVANE_FUZZ_LOG=info (or another level) shows the game's log when a finding is replayed.
    const char* level = std::getenv("ORVANE_FUZZ_LOG");
    engine::Debug::SetConsoleLevel(level ? level : "off");
    const auto& folders = Folders();
    engine::Application::SetDataPath(folders.content);
    engine::Application::SetPersistentDataPath(Scratch() / "data");
    fs::create_directories(Scratch() / "data");
    engine::Random::InitState(0);
    orvane::SystemSaveDefaults::SetHandheldQuery([] { return false; });
    engine::SceneFile::Install();
    engine::MediaAssets::RegisterKinds();
    addressables::Addressables::InitializeAsync().WaitForCompletion();
    const auto set = addressables::Addressables::LoadAssetAsync<orvane::MasterDataCatalogSet>(
                         orvane::MasterDataHost::CatalogSetAddress)
                         .WaitForCompletion();
    if (!set) Fail("no master-data catalog set in the content");
    orvane::MasterDataHost::Create(set)->Initialize();
    engine::RuntimeInitialize::RunBeforeFirstScene();
    engine::SceneManager::LoadScene("Intro");
    engine::RuntimeInitialize::Run(engine::RuntimeInitializeLoadType::AfterSceneLoad);
    if (!StepUntil([] { return orvane::BootComponent::IsBooted(); }, 3000)) Fail("the game did not boot");
    const bool title = StepUntil(
        [] {
          const auto menu = engine::Object::FindObjectOfType<orvane::TitleMenu>();
          return menu && menu->enabled() && Settled();
        },
        6000);
    if (!title) Fail("the title was not reached");
    CheckNoException(0, "boot");
  }();
}

// The parsed schemas of the master-data tables (schemas/masterdata/<Name>.fbs) by name, and the
// pools of every integer and text their bundled tables hold.
struct MasterSchemas {
  std::vector<std::string> names;
  std::vector<std::unique_ptr<Schema>> schemas;
  ValuePools pools;
};

inline const MasterSchemas& Masters() {
  static const MasterSchemas masters = [] {
    MasterSchemas m;
    const fs::path root = Folders().source / "schemas";
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(root / "masterdata"))
      if (entry.path().extension() == ".fbs") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::set<std::int64_t> integers;
    std::set<std::string> texts;
    for (const auto& file : files) {
      m.names.push_back(file.stem().string());
      m.schemas.push_back(std::make_unique<Schema>(file, root));
      std::ifstream in(Folders().content / "masterdata" / (file.stem().string() + ".bytes"), std::ios::binary);
      const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      if (bytes.size() >= sizeof(flatbuffers::uoffset_t))
        CollectValues(flatbuffers::GetRoot<flatbuffers::Table>(bytes.data()), m.schemas.back()->Root(), integers, texts);
    }
    m.pools.integers.assign(integers.begin(), integers.end());
    m.pools.texts.assign(texts.begin(), texts.end());
    return m;
  }();
  return masters;
}

}  // namespace fuzzing
