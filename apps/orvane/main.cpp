// orvane: starts the engine headless on its content, which boots the game and opens the intro; an
// input script (the bundled new-game script unless told otherwise) plays the intro, the title and
// its menus as a player would. The runner prints the road as it goes (intro entries, scene
// switches, the title, buttons pressed, the outcome) and, when a game runs at the end, saves it and
// loads it back; the save-load script does that through the system menu's save and load screens,
// and the runner prints its steps instead. Every milestone of the play is named as it is reached;
// a script with a sibling .milestones list must reach those in order (docs/play-through.md). The
// summary ends with the play digest and the state checksum (docs/play-through.md, docs/replays.md).
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "EventReport.h"
#include "FieldReport.h"
#include "HudReport.h"
#include "EventWindowReport.h"
#include "InfoPageReport.h"
#include "CharacterPagesReport.h"
#include "MapReport.h"
#include "HighlightReport.h"
#include "EffectReport.h"
#include "FieldPartsReport.h"

#include "PartReport.h"
#include "MilestoneReport.h"
#include "PlayDigest.h"
#include "RoadReport.h"
#include "SampleReport.h"
#include "WidgetReport.h"
#include "SettingsReport.h"
#include "SaveLoadReport.h"
#include "TypeReport.h"
#include "addressables/Addressables.h"
#include "boot/BootComponent.h"
#include "boot/BootSequence.h"
#include "boot/scenes/SceneDirector.h"
#include "motor/samples/input/VirtualInputHub.h"
#include "boot/platform/SteamBootstrap.h"
#include "steam/StoreClient.h"
#include "character/presentation/transitions/CaptureFadeInTransition.h"
#include "character/presentation/transitions/CaptureFadeOutTransition.h"
#include "character/presentation/transitions/ProgressTextLoadingView.h"
#include "engine/Engine.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/RenderPipelineAsset.h"
#include "engine/audio/MediaAssets.h"
#include "engine/serialization/SceneFile.h"
#include "event/player/EventScriptPlayer.h"
#include "field/map/MapController.h"
#include "foundation/scene/ICounterSource.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "foundation/state/StateChecksum.h"
#include "input/InputHub.h"
#include "inputsys/InputDevice.h"
#include "masterdata/framework/MasterDataCatalogSet.h"
#include "masterdata/framework/MasterDataHost.h"
#include "inputsys/InputScriptPlayer.h"
#include "localization/LocalizationSettings.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/assets/SoundCatalog.h"
#include "save/SaveFileStorage.h"
#include "save/SaveManager.h"
#include "task/Task.h"
#include "task/ThreadPool.h"

namespace {

struct Options {
  int frames = 2400;
  std::string content = ORVANE_DEFAULT_CONTENT;
  std::string dataDir;
  std::string input;
  int seed = 0;
  std::string logLevel = "warn";
  std::string scene;
  int checksumEvery = 0;
  std::string reportTypes;
  bool touchInput = false;
  // Frames at which the store client's overlay opens and closes, in turn.
  std::vector<int> overlayFrames;
};

// The scene the engine opens first: content/scenes/Intro.json.
constexpr const char* kStartScene = "Intro";
// The input script played without --input, in the content folder, and the value that plays none.
constexpr const char* kDefaultInput = "input/new-game.txt";
constexpr const char* kNoInput = "none";
// How long a save or load may take (its file work runs on a worker) before the runner gives up.
constexpr std::chrono::seconds kTaskTimeLimit{30};
// Without --frames the run lasts at least this long after the input script's last press.
constexpr int kFramesAfterLastPress = 600;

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

// Steps frames until the task has ended; false when it did not end in time. As in the run, the file
// work started in a frame finishes before the next, so the task takes the same frames on every run.
template <class T>
bool StepUntilDone(const task::Task<T>& task) {
  const auto deadline = std::chrono::steady_clock::now() + kTaskTimeLimit;
  while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
    if (!task::ThreadPool::WaitIdle(kTaskTimeLimit)) break;
    engine::Player::Step();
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

// How many slots of the asset manager's sound catalog hold a loaded sound.
int LoadedCatalogSounds() {
  if (!orvane::AssetManager::HasInstance()) return 0;
  const auto catalog = orvane::AssetManager::Instance()->Settings().Catalog;
  int loaded = 0;
  for (int32_t i = 0; catalog && i < orvane::SoundCatalog::SlotCount; ++i)
    if (dynamic_cast<sound::SoundEvent*>(catalog->Slot(i).Asset().get())) ++loaded;
  return loaded;
}

// The draws of the last frame by renderer feature and pass (or command buffer), and of the whole run.
std::string DrawsLine() {
  const auto counts = [](const engine::DrawCounts& draws, const char* where) {
    std::string text = std::to_string(draws.total()) + " in " + where, parts;
    for (const auto& [scope, count] : draws.byScope) parts += (parts.empty() ? "" : ", ") + scope + " " + std::to_string(count);
    return parts.empty() ? text : text + " (" + parts + ")";
  };
  return "draws: " + counts(engine::Graphics::drawsOfFrame(), "the last frame") + "; " +
         counts(engine::Graphics::drawsInAll(), "the run");
}

// What the run tells of the boot: when it finished and what it found, or where it stopped.
class BootReport {
 public:
  bool done = false;

  // Called in the frame the booted flag was set.
  void Finish() {
    done = true;
    if (const auto slots = orvane::SaveManager::Slots())
      for (const auto& slot : *slots) savedSlots_ += slot != nullptr;
  }

  // The error that ended the boot: the routine's, or the start-up entry's when it never started the
  // routine (its exception is then the last one logged since the start-up began).
  std::optional<std::string> Failure(size_t exceptionsBefore) const {
    const auto& state = orvane::BootSequence::State();
    std::string error;
    if (state.Started) {
      if (state.Routine.Status() != task::TaskStatus::Faulted && state.Routine.Status() != task::TaskStatus::Canceled)
        return std::nullopt;
      try {
        state.Routine.GetResult();
      } catch (const std::exception& e) {
        error = e.what();
      } catch (...) {
        error = "an unknown error";
      }
    } else {
      if (engine::Debug::CountOf(engine::LogType::Exception) <= exceptionsBefore) return std::nullopt;
      const auto log = engine::Debug::Captured();
      for (auto it = log.rbegin(); it != log.rend() && error.empty(); ++it)
        if (it->type == engine::LogType::Exception) error = it->message;
    }
    std::string text = "the boot failed; " + LastStep() + ": " + error;
    if (!orvane::SaveManager::IsInitialized()) text += " (the save folder " + orvane::SaveFileStorage::Directory() + " cannot be used)";
    return text;
  }

  // The last line the boot logged.
  static std::string LastStep() {
    const auto log = engine::Debug::Captured();
    for (auto it = log.rbegin(); it != log.rend(); ++it)
      if (it->type == engine::LogType::Log && it->message.starts_with(orvane::BootSequence::LogPrefix))
        return "the last step logged was '" + it->message + "'";
    return "it logged no step";
  }

  void Print() const {
    const auto& state = orvane::BootSequence::State();
    std::printf("boot: finished at frame %lld, %lld ms\n", static_cast<long long>(state.BootedFrame),
                static_cast<long long>(state.BootedMilliseconds));
    if (state.SystemSaveCreated) std::printf("system save: created\n");
    else
      std::printf("system save: version %d%s\n", state.SystemSaveVersion, state.SystemSaveMigrated ? ", migrated" : "");
    std::printf("save slots at boot: %d of %d\n", savedSlots_, orvane::SaveManager::SlotCount);
    const auto locale = localization::LocalizationSettings::SelectedLocale();
    std::printf("locale: %s\n", locale ? locale->Identifier().Code().c_str() : "none");
    std::printf("frame rate: %d\n", engine::Application::targetFrameRate());
    std::printf("vertical sync: %s\n", engine::QualitySettings::vSyncCount() > 0 ? "on" : "off");
    std::printf("resolution: %dx%d, %s\n", engine::Screen::width(), engine::Screen::height(),
                engine::Screen::fullScreen() ? "full screen" : "windowed");
    for (const std::string& line : runner::SettingsLines()) std::printf("%s\n", line.c_str());
  }

 private:
  int savedSlots_ = 0;
};

// Prints one line per scene switch from the scene director's events: from, to, the frame it began,
// the frames it took and the loading view shown. A switch that ended without completing is failed.
class SwitchReport {
 public:
  explicit SwitchReport(engine::Ref<orvane::SceneDirector> director) : director_(std::move(director)) {
    if (!director_) return;
    director_->SwitchStarted.Add([this](const std::string& from, const std::string& to) {
      running_ = Switch{from, to, engine::Time::frameCount(), "none"};
    }, this);
    director_->LoadingViewShown.Add([this] {
      const auto view = director_->Progress ? director_->Progress->CurrentView().As<engine::Object>()
                                            : engine::Ref<engine::Object>();
      if (running_ && view) running_->view = view->TypeName();
    }, this);
    director_->SwitchCompleted.Add([this](const std::string&, const std::string&) {
      if (running_) Print(*running_, "took " + std::to_string(engine::Time::frameCount() - running_->began) + " frames");
      running_.reset();
    }, this);
  }
  ~SwitchReport() {
    if (!director_) return;
    director_->SwitchStarted.RemoveOwner(this);
    director_->LoadingViewShown.RemoveOwner(this);
    director_->SwitchCompleted.RemoveOwner(this);
  }
  SwitchReport(const SwitchReport&) = delete;
  SwitchReport& operator=(const SwitchReport&) = delete;

  // The scene of a switch that ended without completing.
  std::optional<std::string> Failed() const {
    if (running_ && director_ && !director_->IsSwitching()) return running_->to;
    return std::nullopt;
  }
  // Prints the switch still running at the end of the run.
  void PrintUnfinished() const {
    if (running_) Print(*running_, "unfinished after " + std::to_string(engine::Time::frameCount() - running_->began) + " frames");
  }

 private:
  struct Switch {
    std::string from, to;
    int began;
    std::string view;
  };
  static void Print(const Switch& s, const std::string& length) {
    std::printf("switch: %s -> %s, began at frame %d, %s, view %s\n", s.from.c_str(), s.to.c_str(), s.began,
                length.c_str(), s.view.c_str());
  }
  engine::Ref<orvane::SceneDirector> director_;
  std::optional<Switch> running_;
};

// The whole run; its exit code.
int Run(int argc, char** argv) {
  Options opt;
  CLI::App app{"Orvane: plays the game headless on its content"};
  app.add_option("--frames", opt.frames, "Frames to play (the boot runs in the first of them)")
      ->check(WholeNumber(0))
      ->capture_default_str();
  app.add_option("--content", opt.content, "Content folder")->capture_default_str();
  app.add_option("--data-dir", opt.dataDir, "User data folder (saves, settings)");
  app.add_option("--seed", opt.seed, "Random seed")->check(WholeNumber(std::numeric_limits<std::int32_t>::min()));
  app.add_option("--input", opt.input,
                 "Input script: control values per frame (docs/input-scripts.md); the content's input/new-game.txt "
                 "unless given, none to play no script and stop at the title");
  app.add_option("--log-level", opt.logLevel, "Console log level: trace, debug, info, warn, error, critical, off")
      ->capture_default_str();
  app.add_option("--scene", opt.scene, "Scene to switch to through the scene director once a game runs");
  app.add_option("--checksum-every", opt.checksumEvery,
                 "Print the state checksum at the end of every frame whose number is a multiple of N (the "
                 "summary's last line always holds the final one)")
      ->check(WholeNumber(1));
  app.add_option("--report-types", opt.reportTypes,
                 "Write to FILE every component type of the game, one a line, with how many the run made and "
                 "whether any came from content (docs/runner.md)");
  app.add_flag("--touch-input", opt.touchInput,
               "Play as a touch build: the samples' virtual input reads and writes its touch controls");
  app.add_option("--overlay", opt.overlayFrames,
                 "Frames at which the store client's overlay opens, then closes, in turn (as the player's "
                 "overlay shortcut would)")
      ->delimiter(',')
      ->check(WholeNumber(1));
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
  if (const auto stale = runner::TypeReport::StaleListing()) return Fail(*stale);

  engine::Application::SetDataPath(fs::absolute(opt.content, ec));
  if (!opt.dataDir.empty()) engine::Application::SetPersistentDataPath(fs::absolute(opt.dataDir, ec));
  fs::create_directories(engine::Application::persistentDataPath(), ec);
  if (ec) return Fail("cannot create the data folder " + engine::Application::persistentDataPath() + ": " + ec.message());
  engine::Random::InitState(opt.seed);
  const bool noInput = opt.input == kNoInput;
  if (opt.input.empty()) opt.input = (fs::path(opt.content) / kDefaultInput).string();
  std::unique_ptr<inputsys::InputScriptPlayer> inputScript;
  // The milestones listed beside the script, to be reached in order.
  std::optional<std::vector<std::string>> expected;
  try {
    if (!noInput) {
      inputScript = std::make_unique<inputsys::InputScriptPlayer>(inputsys::InputScript::Load(opt.input));
      expected = runner::MilestoneReport::LoadExpected(opt.input);
      // A repeat block waits for a milestone.
      for (const auto& r : inputScript->script().repeats())
        if (!runner::MilestoneReport::IsMilestone(r.condition))
          return Fail(opt.input + ":" + std::to_string(r.line) + ": '" + r.condition + "' is no milestone");
    }
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  // A script that goes on past the default frames is played to its last press and a while after.
  if (inputScript && inputScript->script().lineCount() > 0 && app.count("--frames") == 0) {
    const int64_t last = inputScript->script().lastFrame();
    if (last >= opt.frames)
      opt.frames = static_cast<int>(std::min<int64_t>(last + kFramesAfterLastPress, std::numeric_limits<std::int32_t>::max()));
  }
  if (inputScript) inputScript->Start();
  // The save-load script's steps are watched from the boot on.
  std::unique_ptr<runner::SaveLoadReport> saveLoad;
  if (inputScript && fs::path(opt.input).filename() == runner::SaveLoadReport::ScriptName)
    saveLoad = std::make_unique<runner::SaveLoadReport>();
  // The HUD road's parts are told as they change.
  std::unique_ptr<runner::HudReport> hud;
  if (inputScript && runner::HudReport::TellsScript(fs::path(opt.input).filename().string()))
    hud = std::make_unique<runner::HudReport>();
  // The event road's message window is told as it changes.
  std::unique_ptr<runner::EventWindowReport> eventWindow;
  if (inputScript && fs::path(opt.input).filename() == runner::EventWindowReport::ScriptName)
    eventWindow = std::make_unique<runner::EventWindowReport>();
  std::unique_ptr<runner::InfoPageReport> infoPages;
  if (inputScript && (fs::path(opt.input).filename() == runner::InfoPageReport::ScriptName ||
                      fs::path(opt.input).filename() == runner::InfoPageReport::CodicesScriptName ||
                      fs::path(opt.input).filename() == runner::InfoPageReport::ShopScriptName))
    infoPages = std::make_unique<runner::InfoPageReport>();
  // The character pages' road tells what they show beside the game state.
  std::unique_ptr<runner::CharacterPagesReport> pages;
  if (inputScript && (fs::path(opt.input).filename() == runner::CharacterPagesReport::ScriptName ||
                      fs::path(opt.input).filename() == runner::CharacterPagesReport::MealScriptName))
    pages = std::make_unique<runner::CharacterPagesReport>();

  // The engine's own set-up: scenes and media from the content folder, the asset catalog (its problems
  // are logged and counted).
  engine::SceneFile::Install();
  engine::MediaAssets::RegisterKinds();
  // The runner reads the draw counts, never the record of executed commands.
  engine::Graphics::SetKeepRecords(false);
  addressables::Addressables::InitializeAsync().WaitForCompletion();
  if (!engine::GraphicsSettings::LoadProjectSettings())
    return Fail("the graphics settings in " + opt.content + " could not be read (the errors above name the problem)");
  if (!engine::SceneManager::HasScene(kStartScene))
    return Fail("start scene '" + std::string(kStartScene) + "' not found in " + opt.content);

  // The master data, checked before anything boots.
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
  // Every keyword of the bundled event scripts names a command class.
  if (const auto fault = runner::EventReport::CheckBundledScripts(opt.content)) return Fail(*fault);
  runner::EventReport events;
  runner::FieldReport field;
  runner::MapReport maps;
  runner::MilestoneReport milestones(std::move(expected));
  runner::SampleReport samples;
  runner::WidgetReport widgets;
  if (inputScript)
    inputScript->SetCondition([&milestones](const std::string& milestone, int64_t since) {
      return milestones.ReachedSince(milestone, since);
    });
  runner::HighlightReport highlights;
  runner::EffectReport effects;
  runner::FieldPartsReport fieldParts;

  runner::PartReport parts;

  // The engine's start-up: the runtime-initialisation hook runs the game's start-up entry (platform
  // services, save service, the boot object), then the first scene loads. The boot runs in the frames.
  const size_t exceptionsBefore = engine::Debug::CountOf(engine::LogType::Exception);
  if (opt.touchInput) orvane::VirtualInputHub::SwitchActiveInputMethod(static_cast<int32_t>(orvane::InputMethodKind::Touch));
  engine::RuntimeInitialize::RunBeforeFirstScene();
  engine::SceneManager::LoadScene(kStartScene);
  engine::RuntimeInitialize::Run(engine::RuntimeInitializeLoadType::AfterSceneLoad);

  BootReport boot;
  std::unique_ptr<SwitchReport> switches;
  std::unique_ptr<runner::RoadReport> road;
  bool sceneAsked = false;
  // Once a game runs and the director is idle: the --scene switch.
  const auto askScene = [&]() -> std::optional<std::string> {
    sceneAsked = true;
    auto director = orvane::SceneDirector::Instance();
    if (!director) return "the scene director cannot be built from " + opt.content;
    try {
      director->SwitchScene({opt.scene, orvane::SceneRoot::CreateParameter(),
                             orvane::StaticDefault<orvane::ProgressTextLoadingView>::Value(),
                             orvane::StaticDefault<orvane::CaptureFadeOutTransition>::Value(),
                             orvane::StaticDefault<orvane::CaptureFadeInTransition>::Value()});
    } catch (const std::exception& e) {
      return "cannot switch to scene '" + opt.scene + "': " + e.what();
    }
    // As a map change does: the new stage is built for the scene's map, not the one left.
    if (const orvane::MapData map = orvane::MapController::RowOfScene(opt.scene))
      orvane::GlobalGameState::SetCurrentMapId(map->Id());
    return std::nullopt;
  };

  int played = 0;
  for (; played < opt.frames && !engine::Application::isQuitting(); ++played) {
    // File work started in the last frame finishes first, so a run takes the same frames everywhere.
    if (!task::ThreadPool::WaitIdle(kTaskTimeLimit)) return Fail("file work did not finish in time");
    // The overlay's notice is raised before the frame that starts at it and delivered by that frame's dispatch.
    if (const auto at = std::find(opt.overlayFrames.begin(), opt.overlayFrames.end(), engine::Time::frameCount() + 1);
        at != opt.overlayFrames.end())
      steam::StoreClient::RaiseOverlayChange((at - opt.overlayFrames.begin()) % 2 == 0);
    engine::Player::Step();
    if (opt.checksumEvery > 0 && engine::Time::frameCount() % opt.checksumEvery == 0)
      std::printf("checksum: frame %d %s\n", engine::Time::frameCount(),
                  orvane::StateChecksum::ToText(orvane::StateChecksum::Take()).c_str());
    if (!boot.done) {
      if (const auto failure = boot.Failure(exceptionsBefore)) return Fail(*failure);
      if (!orvane::BootComponent::IsBooted()) continue;
      boot.Finish();
      // Every scene switch and the road from here on are reported.
      switches = std::make_unique<SwitchReport>(orvane::SceneDirector::Instance());
      road = std::make_unique<runner::RoadReport>(orvane::SceneDirector::Instance());
      milestones.Attach(orvane::SceneDirector::Instance());
    }
    road->AfterFrame();
    events.AfterFrame();
    field.AfterFrame();
    if (saveLoad) saveLoad->AfterFrame(field);
    if (hud) hud->AfterFrame();
    if (eventWindow) eventWindow->AfterFrame();
    if (infoPages) infoPages->AfterFrame();
    if (pages) pages->AfterFrame();
    milestones.AfterFrame();
    highlights.AfterFrame();
    effects.AfterFrame();
    fieldParts.AfterFrame();

    parts.AfterFrame();
    samples.AfterFrame();
    widgets.AfterFrame();
    if (const auto failure = road->Failure()) return Fail(*failure);
    if (const auto failure = events.Failure()) return Fail(*failure);
    if (const auto failure = field.Failure()) return Fail(*failure);
    if (const auto failure = saveLoad ? saveLoad->Failure() : std::nullopt) return Fail(*failure);
    // After a new game the run goes on until the opening's chain has ended, the field it leads to
    // has started and handed input back, and the input script has played its last press.
    // With a milestone list, also until every listed milestone has been reached and the game is
    // settled (no switch, event or map change running), whatever the road; with --scene, once the
    // scene has been asked for.
    const bool inputPlayed = !inputScript || inputScript->finished();
    const bool settled = (!field.Entered() || field.Done()) && !maps.Running() && (!saveLoad || saveLoad->Finished());
    if (road->outcome() == runner::RoadReport::Outcome::NewGame && opt.scene.empty() && events.ChainsEnded() &&
        settled && inputPlayed && milestones.ExpectedReached()) {
      ++played;
      break;
    }
    const auto director = orvane::SceneDirector::HasInstance() ? orvane::SceneDirector::Instance() : nullptr;
    if (milestones.HasExpected() && milestones.ExpectedReached() && (opt.scene.empty() || sceneAsked) && settled &&
        inputPlayed &&
        director && !director->IsBusy() && !orvane::EventScriptPlayer::IsPlaying() &&
        orvane::EventScriptPlayer::Instance()->PlayQueue().empty()) {
      ++played;
      break;
    }
    if (const auto failed = switches->Failed()) return Fail("the switch to scene '" + *failed + "' failed: the scene could not be loaded");
    if (noInput && road->TitleReached()) {
      ++played;
      std::printf("title: no input script, the run stops at the title\n");
      break;
    }
    // The --scene switch waits for the opening's chain and the field start it leads to.
    if (!opt.scene.empty() && !sceneAsked && road->outcome() != runner::RoadReport::Outcome::None && director &&
        !director->IsBusy() && events.ChainsEnded() && (!field.Entered() || field.Done()))
      if (const auto failure = askScene()) return Fail(*failure);
  }
  if (!boot.done) {
    if (const auto failure = boot.Failure(exceptionsBefore)) return Fail(*failure);
    return Fail("the boot did not finish in " + std::to_string(played) + " frames; " + boot.LastStep());
  }
  switches->PrintUnfinished();
  // A field start still running holds the script that changed the map: the start is named first.
  // A listed milestone not reached is named before them, with what still ran.
  std::optional<std::string> unfinished = field.Unfinished();
  if (!unfinished) unfinished = maps.Unfinished();
  if (!unfinished) unfinished = events.StillRunning();
  if (!unfinished && saveLoad) unfinished = saveLoad->Unfinished();
  if (const auto missing = milestones.Missing()) return Fail(*missing + (unfinished ? "; " + *unfinished : ""));
  if (unfinished) return Fail(*unfinished);
  road->PrintOutcome();
  if (!opt.scene.empty() && !sceneAsked) std::printf("scene: --scene %s not asked for: no game ran\n", opt.scene.c_str());
  const double playedTime = engine::Time::timeAsDouble();
  const bool gameQuit = engine::Application::isQuitting();
  if (gameQuit) std::printf("quit: the game quit at frame %d\n", engine::Time::frameCount());

  // A game that runs is saved to its slot and loaded back into the store (nothing is saved at quit);
  // the save-load script has done that through the screens, and a play that saved through the save
  // screen or reached the ending keeps what it saved.
  int savedSlot = saveLoad ? saveLoad->SavedSlot() : -1;
  const bool playSaved = !milestones.SavedSlots().empty() || milestones.EndingReached();
  if (road->outcome() != runner::RoadReport::Outcome::None && !gameQuit && !saveLoad && !playSaved) {
    savedSlot = orvane::GameState::CurrentSave->Slot();
    // Where the player's character stands, the origin outside a field.
    const engine::Vector3 savedPosition = runner::FieldReport::ControlledPosition().value_or(engine::Vector3());
    const fs::path slotFile = fs::path(orvane::SaveFileStorage::Directory()) / orvane::SaveFileStorage::GetSlotFileName(savedSlot);
    const std::string slotName = "slot " + std::to_string(savedSlot);
    bool written = false;
    std::string error;
    if (!ResultOf(orvane::GameState::SaveAsync(orvane::GlobalGameState::CurrentMapId(), savedPosition), written, error))
      return Fail("saving to " + slotName + " failed: " + error);
    if (!written) return Fail("saving to " + slotName + " failed: the slot file was not written (" + slotFile.string() + ")");
    bool loaded = false;
    if (!ResultOf(orvane::GameState::LoadAsync(savedSlot), loaded, error)) return Fail("loading " + slotName + " failed: " + error);
    if (!loaded) return Fail("loading " + slotName + " failed: the saved slot cannot be read back (" + slotFile.string() + ")");
  }

  const size_t errors = engine::Debug::CountOf(engine::LogType::Error) +
                        engine::Debug::CountOf(engine::LogType::Exception) +
                        engine::Debug::CountOf(engine::LogType::Assert);
  size_t objects = engine::Object::FindObjectsOfType<engine::GameObject>(true).size();
  std::printf("frames: %d\n", played);
  std::printf("time: %.3f s\n", playedTime);
  std::printf("scene: %s\n", engine::SceneManager::GetActiveScene().name().c_str());
  events.PrintSummary();
  field.PrintSummary();
  maps.PrintSummary();
  milestones.PrintSummary();
  samples.PrintSummary();
  widgets.PrintSummary();
  std::printf("objects: %zu\n", objects);
  std::printf("%s\n", DrawsLine().c_str());
  const auto types = runner::TypeReport::Take();
  std::printf("%s\n", runner::TypeReport::SummaryLine(types).c_str());
  if (std::string error; !opt.reportTypes.empty() && !runner::TypeReport::Write(opt.reportTypes, types, error))
    return Fail("cannot write the type report " + opt.reportTypes + ": " + error);
  std::printf("errors logged: %zu\n", errors);
  boot.Print();
  std::printf("sounds loaded: %d\n", LoadedCatalogSounds());
  if (inputScript) std::printf("input presses applied: %zu of %zu\n", inputScript->applied(), inputScript->script().lineCount());
  std::printf("store client: %s\n", orvane::SteamBootstrap::Initialized() ? "connected" : "not running");
  const auto* device = orvane::InputHub::GetCurrentDevice();
  std::printf("input: %s, device %s\n", orvane::ToString(orvane::InputHub::Mode()).c_str(),
              device ? device->name().c_str() : "none");
  std::printf("game: %s\n", road->GameLine().c_str());
  if (savedSlot >= 0)
    std::printf("saved and loaded: slot %d%s\n", savedSlot, saveLoad ? " through the save and load screens" : "");
  runner::PrintPlayState(milestones.SavedSlots());
  std::printf("money: %d\n", orvane::GameState::Money);
  std::printf("soul level: %d\n", orvane::GameState::SoulLevel);
  // The scene's learned soul skills while one holds them, else the saved copy.
  const engine::Ref<orvane::ICounterSource> soulSkills = orvane::GlobalGameState::Counter();
  std::printf("soul skills: %d\n", soulSkills ? soulSkills->LearnedSkillMask() : orvane::GameState::SoulSkillMask);
  std::printf("day: %d\n", orvane::GameState::DayNumber);
  std::printf("flags: %zu\n", orvane::GameState::Flags.Counters.size());
  std::printf("bodies: %zu\n", orvane::GameState::BodyIdListA.size());
  const auto playDigest = runner::PlayDigest(orvane::GlobalGameState::CurrentMapId(),
                                            runner::FieldReport::ControlledPosition().value_or(engine::Vector3()));
  std::printf("play digest: %s\n", playDigest ? orvane::StateChecksum::ToText(*playDigest).c_str() : "none");
  std::printf("checksum: %s\n", orvane::StateChecksum::ToText(orvane::StateChecksum::Take()).c_str());
  // Quit as the engine does: the quit handlers close the platform services, then every object goes
  // (the store connection shuts the client down).
  if (!gameQuit) engine::Application::Quit();
  engine::Player::Shutdown();
  return gameQuit ? engine::Application::exitCode() : 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Whole lines: the log (stderr, also written by the workers) and the report share one pipe in the tests,
  // and a block-buffered report could be cut mid-line by a log line.
  std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  const int code = Run(argc, argv);
  // A run can end (a failed or unfinished boot) while file work still runs on the workers, which
  // would then log and write through objects the exit is destroying. So the exit waits for it; work
  // that does not end in time is left behind by leaving without the destructors.
  if (!task::ThreadPool::WaitIdle(kTaskTimeLimit)) {
    std::cerr << "orvane: file work did not finish in time; leaving without it\n";
    std::fflush(nullptr);
    std::_Exit(code == 0 ? 2 : code);
  }
  return code;
}
