// orvane: boots the game headless on its content, starts a new game (or continues the one saved in
// slot 0), plays it for a number of frames, saves it to slot 0 and loads it back.
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/audio/MediaAssets.h"
#include "engine/serialization/SceneFile.h"
#include "foundation/core/GlobalGameState.h"
#include "foundation/gamestate/GameState.h"
#include "masterdata/MasterDataCatalogSet.h"
#include "masterdata/MasterDataHost.h"
#include "save/SaveFileStorage.h"
#include "save/SaveManager.h"
#include "task/Task.h"
#include "inputsys/InputScriptPlayer.h"

namespace {

struct Options {
  int frames = 600;
  std::string content = ORVANE_DEFAULT_CONTENT;
  std::string dataDir;
  std::string input;
  int seed = 0;
  std::string logLevel = "warn";
};

// The scene the engine opens first: content/scenes/Start.json.
constexpr const char* kStartScene = "Start";

// The running play-through always goes to this slot.
constexpr int kSaveSlot = 0;
// How long a save or load may take (its file work runs on a worker) before the runner gives up.
constexpr std::chrono::seconds kTaskTimeLimit{30};

int Fail(const std::string& message) {
  std::cerr << "orvane: " << message << "\n";
  return 2;
}

// A whole number from min to the int32 maximum; any other value is refused with what the option takes.
CLI::Validator WholeNumber(std::int64_t min) {
  const std::string takes = "takes a whole number from " + std::to_string(min) + " to " +
                            std::to_string(std::numeric_limits<std::int32_t>::max());
  return CLI::Validator(
      [takes, min](std::string& value) -> std::string {
        std::int64_t n = 0;
        const char* end = value.data() + value.size();
        const auto [stop, error] = std::from_chars(value.data(), end, n);
        if (error == std::errc() && stop == end && n >= min && n <= std::numeric_limits<std::int32_t>::max()) return {};
        return takes + ", not '" + value + "'";
      },
      std::string());
}

// Steps frames until the task has ended; false when it did not end in time.
template <class T>
bool StepUntilDone(const task::Task<T>& task) {
  const auto deadline = std::chrono::steady_clock::now() + kTaskTimeLimit;
  while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
    engine::Player::Step();
    if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return task.IsCompleted();
}

// The result of a finished task, or the message of its error.
template <class T>
bool ResultOf(const task::Task<T>& task, T& result, std::string& error) {
  if (!StepUntilDone(task)) {
    error = "did not finish";
    return false;
  }
  try {
    result = task.GetResult();
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  CLI::App app{"Orvane: plays the game headless on its content"};
  app.add_option("--frames", opt.frames, "Frames to play")->check(WholeNumber(0));
  app.add_option("--content", opt.content, "Content folder")->capture_default_str();
  app.add_option("--data-dir", opt.dataDir, "User data folder (saves, settings)");
  app.add_option("--seed", opt.seed, "Random seed")->check(WholeNumber(std::numeric_limits<std::int32_t>::min()));
  app.add_option("--input", opt.input, "Input script: control values per frame (docs/input-scripts.md)");
  app.add_option("--log-level", opt.logLevel, "Console log level: trace, debug, info, warn, error, critical, off")
      ->capture_default_str();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help ends the run as CLI11 prints it; every other usage error is one line and exit 2.
    if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(e);
    return Fail(e.what());
  }

  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(opt.content, ec)) return Fail("content folder not found: " + opt.content);
  if (!engine::Debug::SetConsoleLevel(opt.logLevel)) return Fail("unknown log level: " + opt.logLevel);

  engine::Application::SetDataPath(fs::absolute(opt.content, ec));
  if (!opt.dataDir.empty()) engine::Application::SetPersistentDataPath(fs::absolute(opt.dataDir, ec));
  fs::create_directories(engine::Application::persistentDataPath(), ec);
  if (ec) return Fail("cannot create the data folder " + engine::Application::persistentDataPath() + ": " + ec.message());
  engine::Random::InitState(opt.seed);
  std::unique_ptr<inputsys::InputScriptPlayer> inputScript;
  try {
    if (!opt.input.empty()) inputScript = std::make_unique<inputsys::InputScriptPlayer>(inputsys::InputScript::Load(opt.input));
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  if (inputScript) inputScript->Start();

  // The asset catalog (its problems are logged and counted), then the start scene from the content folder.
  engine::SceneFile::Install();
  engine::MediaAssets::RegisterKinds();
  addressables::Addressables::InitializeAsync().WaitForCompletion();
  if (!engine::SceneManager::HasScene(kStartScene))
    return Fail("start scene '" + std::string(kStartScene) + "' not found in " + opt.content);
  engine::SceneManager::LoadScene(kStartScene);

  // The master data and the save service in the data folder.
  auto catalogSet = addressables::Addressables::LoadAssetAsync<orvane::MasterDataCatalogSet>(
                        orvane::MasterDataHost::CatalogSetAddress)
                        .WaitForCompletion();
  if (!catalogSet) return Fail(std::string("master-data catalog set '") + orvane::MasterDataHost::CatalogSetAddress +
                               "' not found in " + opt.content);
  const auto loggedErrors = [] {
    return engine::Debug::CountOf(engine::LogType::Error) + engine::Debug::CountOf(engine::LogType::Exception);
  };
  const size_t errorsBefore = loggedErrors();
  orvane::MasterDataHost::Create(catalogSet)->Initialize();
  if (loggedErrors() > errorsBefore)
    return Fail("the master data in " + opt.content + " could not be read (the errors above name the tables)");
  if (!orvane::SaveManager::Initialize())
    return Fail("cannot use the save folder " + orvane::SaveFileStorage::Directory());

  // Continue the play-through of slot 0 when there is one, else start a new game.
  const fs::path slotFile = fs::path(orvane::SaveFileStorage::Directory()) / orvane::SaveFileStorage::GetSlotFileName(kSaveSlot);
  const bool saved = fs::exists(slotFile, ec) || fs::exists(orvane::SaveFileStorage::GetBackupPath(slotFile.string()), ec);
  if (saved) {
    if (!orvane::GameState::Load(kSaveSlot)) return Fail("cannot load the save in slot 0: " + slotFile.string());
  } else {
    orvane::GameState::NewGame(kSaveSlot);
  }

  int played = 0;
  for (; played < opt.frames && !engine::Application::isQuitting(); ++played) engine::Player::Step();
  const double playedTime = engine::Time::timeAsDouble();

  // Save to slot 0, then load it back into the store.
  bool written = false;
  std::string error;
  if (!ResultOf(orvane::GameState::SaveAsync(orvane::GlobalGameState::CurrentMapId(), engine::Vector3()), written, error))
    return Fail("saving to slot 0 failed: " + error);
  if (!written) return Fail("saving to slot 0 failed: the slot file was not written (" + slotFile.string() + ")");
  bool loaded = false;
  if (!ResultOf(orvane::GameState::LoadAsync(kSaveSlot), loaded, error)) return Fail("loading slot 0 failed: " + error);
  if (!loaded) return Fail("loading slot 0 failed: the saved slot cannot be read back (" + slotFile.string() + ")");

  const size_t errors = engine::Debug::CountOf(engine::LogType::Error) +
                        engine::Debug::CountOf(engine::LogType::Exception) +
                        engine::Debug::CountOf(engine::LogType::Assert);
  size_t objects = engine::Object::FindObjectsOfType<engine::GameObject>(true).size();
  std::printf("frames: %d\n", played);
  std::printf("time: %.3f s\n", playedTime);
  std::printf("scene: %s\n", engine::SceneManager::GetActiveScene().name().c_str());
  std::printf("objects: %zu\n", objects);
  std::printf("errors logged: %zu\n", errors);
  if (inputScript) std::printf("input presses applied: %zu of %zu\n", inputScript->applied(), inputScript->script().presses().size());
  std::printf("game: %s\n", saved ? "continued from slot 0" : "new game");
  std::printf("saved and loaded: slot %d\n", orvane::GameState::CurrentSave->Slot());
  std::printf("money: %d\n", orvane::GameState::Money);
  std::printf("soul level: %d\n", orvane::GameState::SoulLevel);
  std::printf("day: %d\n", orvane::GameState::DayNumber);
  std::printf("flags: %zu\n", orvane::GameState::Flags.Counters.size());
  std::printf("bodies: %zu\n", orvane::GameState::BodyIdListA.size());
  engine::Player::Shutdown();
  return engine::Application::isQuitting() ? engine::Application::exitCode() : 0;
}
