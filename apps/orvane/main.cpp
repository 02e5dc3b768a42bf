// orvane: boots the game headless on its content and plays it for a number of frames.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/audio/MediaAssets.h"
#include "engine/serialization/SceneFile.h"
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

int Fail(const std::string& message) {
  std::cerr << "orvane: " << message << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  CLI::App app{"Orvane: plays the game headless on its content"};
  app.add_option("--frames", opt.frames, "Frames to play")->check(CLI::NonNegativeNumber);
  app.add_option("--content", opt.content, "Content folder")->capture_default_str();
  app.add_option("--data-dir", opt.dataDir, "User data folder (saves, settings)");
  app.add_option("--seed", opt.seed, "Random seed");
  app.add_option("--input", opt.input, "Input script: control values per frame (docs/input-scripts.md)");
  app.add_option("--log-level", opt.logLevel, "Console log level: trace, debug, info, warn, error, critical, off")
      ->capture_default_str();
  CLI11_PARSE(app, argc, argv);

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

  int played = 0;
  for (; played < opt.frames && !engine::Application::isQuitting(); ++played) engine::Player::Step();

  const size_t errors = engine::Debug::CountOf(engine::LogType::Error) +
                        engine::Debug::CountOf(engine::LogType::Exception) +
                        engine::Debug::CountOf(engine::LogType::Assert);
  size_t objects = engine::Object::FindObjectsOfType<engine::GameObject>(true).size();
  std::printf("frames: %d\n", played);
  std::printf("time: %.3f s\n", engine::Time::timeAsDouble());
  std::printf("scene: %s\n", engine::SceneManager::GetActiveScene().name().c_str());
  std::printf("objects: %zu\n", objects);
  std::printf("errors logged: %zu\n", errors);
  if (inputScript) std::printf("input presses applied: %zu of %zu\n", inputScript->applied(), inputScript->script().presses().size());
  engine::Player::Shutdown();
  return engine::Application::isQuitting() ? engine::Application::exitCode() : 0;
}
