#include "support/FreshEngine.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <errno.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "addressables/Addressables.h"
#include "boot/BootComponent.h"
#include "boot/BootSequence.h"
#include "boot/platform/PlatformServices.h"
#include "boot/platform/SteamBootstrap.h"
#include "boot/title/TitleMenu.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/detail/World.h"
#include "engine/content/ResourcesReset.h"
#include "engine/core/RuntimeInitialize.h"
#include "engine/core/SceneManagerReset.h"
#include "engine/input/Input.h"
#include "engine/input/SendMouseEvents.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SimulationMode.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Gizmos.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/RenderPipelineAsset.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/ScreenCapture.h"
#include "engine/rendering/ShaderReset.h"
#include "engine/rendering/SystemInfo.h"
#include "engine/rendering/XRSettings.h"
#include "engine/video/VideoPlayer.h"
#include "event/player/EventScriptPlayer.h"
#include "flow/battle/GameSettingsAsset.h"
#include "flow/minigame/LocalizedAssetCache.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/services/ServiceSingletonRegistry.h"
#include "foundation/state/GameStateReset.h"
#include "field/area/PersistentEventCharacterRegistry.h"
#include "field/map/MapController.h"
#include "gameplay/AffectionStore.h"
#include "input/GlyphProviderRegistry.h"
#include "input/InputHub.h"
#include "inputsys/InputSystem.h"
#include "localization/LocalizationSettings.h"
#include "masterdata/framework/MasterDataLoader.h"
#include "masterdata/tables/TagNameMatcher.h"
#include "motor/samples/input/VirtualInputHub.h"
#include "render/RenderPipelineManager.h"
#include "render/SceneEffectSystem.h"
#include "presentation/localization/StringTableCache.h"
#include "presentation/records/BattleSetupStatics.h"
#include "presentation/sound/SoundHelper.h"
#include "presentation/records/ModeLevelSettings.h"
#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/HighlightManager.h"
#include "rendering/highlight/HighlightTrigger.h"
#include "rendering/highlight/PointerInput.h"
#include "save/SaveFileStorage.h"
#include "save/SaveManager.h"
#include "save/SystemSaveData.h"
#include "save/SystemSaveDefaults.h"
#include "sound/SoundManager.h"
#include "steam/StoreClient.h"
#include "task/PlayerLoopHelper.h"
#include "task/ThreadPool.h"
#include "tween/DOTween.h"

namespace testsupport {

namespace {

// The instance ids of the objects the test before made, [first, end); what a suite's set-up made
// between tests stays for the suite's other tests.
int32_t leftFirst = 0;
int32_t leftEnd = 0;
int32_t testFirst = 0;

// Destroys the root objects the test before left behind, hidden ones too (a search by type passes
// over objects that hide themselves).
void DestroyLeftovers() {
  using namespace engine;
  std::vector<Ref<GameObject>> roots;
  const auto& objects = detail::world().objects;
  for (auto it = objects.lower_bound(leftFirst); it != objects.end() && it->first < leftEnd; ++it) {
    auto* go = dynamic_cast<GameObject*>(it->second.get());
    if (go && go->alive() && !go->isAsset() && !go->transform()->parent()) roots.emplace_back(go);
  }
  for (const Ref<GameObject>& go : roots)
    if (go) Object::DestroyImmediate(go.get());
}

// The display a fresh process reports: 1920 x 1080 full-screen window, quality level 0.
void ResetDisplay() {
  using namespace engine;
  Screen::SetDisplay(Resolution{1920, 1080, {}}, {{1280, 720, {}}, {1600, 900, {}}, {1920, 1080, {}}});
  Screen::SetResolution(1920, 1080, FullScreenMode::FullScreenWindow);
  QualitySettings::SetQualityLevel(0);
  QualitySettings::set_vSyncCount(1);
  QualitySettings::set_maxQueuedFrames(2);
  QualitySettings::set_antiAliasing(0);
  QualitySettings::set_asyncUploadBufferSize(4);
  QualitySettings::set_shadowDistance(150.0f);
}

void ResetPhysics() {
  using namespace engine;
  Physics::set_gravity(Vector3(0, -9.81f, 0));
  Physics::set_simulationMode(SimulationMode::FixedUpdate);
  Physics::set_queriesHitTriggers(true);
  Physics::set_autoSyncTransforms(false);
  for (int a = 0; a < 32; ++a)
    for (int b = a; b < 32; ++b) Physics::IgnoreLayerCollision(a, b, false);
}

// No pipeline and no pipeline handlers (a test's handlers capture its locals); the highlight
// effect's shared mesh caches and usage counts empty.
void ResetRendering() {
  using namespace engine;
  GraphicsSettings::set_defaultRenderPipeline({});
  QualitySettings::set_renderPipeline({});
  render::RenderPipelineManager::beginContextRendering().Clear();
  render::RenderPipelineManager::endContextRendering().Clear();
  render::RenderPipelineManager::beginCameraRendering().Clear();
  render::RenderPipelineManager::endCameraRendering().Clear();
  render::SceneEffectSystem::ResetForTests();
  RenderTexture::ResetTemporaryPoolForTests();
  RenderTexture::set_active(nullptr);
  Camera::onPreCull().Clear();  // test handlers capture their locals
  Camera::onPreRender().Clear();
  Camera::onPostRender().Clear();
  using orvane::HighlightEffect;
  HighlightEffect::instances.clear();
  HighlightEffect::occluders.clear();
  HighlightEffect::smoothedMeshCache.clear();
  HighlightEffect::radialMeshCache.clear();
  HighlightEffect::combinedMeshCache.clear();
  HighlightEffect::meshUsageCounts.clear();
  HighlightEffect::occluderFrames.clear();
  HighlightEffect::instancedMatrices.clear();
  HighlightEffect::xrActive = false;
  // The shared materials and meshes are made again at the next use, from the shaders then registered.
  for (Ref<Material>* shared : {&HighlightEffect::maskMaterialTemplate, &HighlightEffect::solidColorMaterialTemplate,
                                &HighlightEffect::seeThroughMaterialTemplate, &HighlightEffect::seeThroughBorderMaterialTemplate,
                                &HighlightEffect::overlayMaterialTemplate, &HighlightEffect::clearStencilMaterial,
                                &HighlightEffect::occluderMaskMaterial, &HighlightEffect::occluderMaterial,
                                &HighlightEffect::occluderMaterialAlt})
    *shared = {};
  HighlightEffect::quadMesh = {};
  HighlightEffect::markerMesh = {};
  engine::XRSettings::Reset();
  SystemInfo::ResetForTests();
  RenderSettings::ResetForTests();
  LightmapSettings::ResetForTests();
  ScreenCapture::ResetForTests();
  ShaderReset::ResetForTests();
}

// The input hub before the input system it hooks into (a fresh system has a keyboard and a mouse),
// the picking's pointer and selection registry,
// the sample input without axes or buttons on its desktop backend, the store client, and no platform queries for the
// first-start system save.
void ResetKits() {
  orvane::InputHub::ResetForTests();
  orvane::GlyphProviderRegistry::ResetForTests();
  inputsys::InputSystem::Reset(true);
  engine::Input::ResetForTests();
  engine::SendMouseEvents::ResetForTests();
  orvane::PointerInput::ResetForTests();
  orvane::HighlightManager::ResetStatics();
  orvane::HighlightTrigger::ResetStatics();
  orvane::SteamBootstrap::ResetStatics();
  orvane::BootComponent::SetBooted(false);
  orvane::BootSequence::ResetForTests();
  orvane::TitleMenu::ResetForTests();
  orvane::VirtualInputHub::ResetForTests();
  orvane::PlatformServices::ResetForTests();
  steam::StoreClient::ResetForTests();
  localization::LocalizationSettings::SetContentFolder({});  // forgets locales, selection and tables
  localization::LocalizationSettings::SetSystemLanguage({});
  localization::LocalizationSettings::SelectedLocaleChanged().Clear();
  orvane::SystemSaveDefaults::SetHandheldQuery({});
  orvane::SystemSaveDefaults::SetLocaleQuery({});
  orvane::SystemSaveDefaults::SetBrightnessQuery({});
  orvane::SystemSaveData::ResetForTests();
}

}  // namespace

// The services and objects first, while the clock and the kits are as the test left them; then the
// game's global slots, the task kit's queues, the clock, the frame step, the random stream, the log
// capture, the count of caught exceptions, the application's quit state, the cursor, the screen's
// dpi, the stand-ins' records of what was asked of them, the asset catalog, the display, the
// physics settings, the render pipeline and the kits' process-wide state. (Objects are found
// through the objects, not the scenes: asking for a scene would make one on a fresh engine.)
void ResetEngine() {
  using namespace engine;
  // The file work the test before left on the workers ends first: it writes into what is reset here.
  EXPECT_TRUE(task::ThreadPool::WaitIdle(std::chrono::seconds(30))) << "file work of the test before still runs";
  tween::DOTween::KillAll();
  orvane::ServiceSingletonRegistry::ReleaseAll();
  DestroyLeftovers();
  Journal().clear();  // what the leftovers noted as they went
  // The game's caches of localized tables and assets let go while the kits they hold from are as
  // the test left them.
  orvane::StringTableCache::ReleaseAll();
  orvane::LocalizedAssetCache::ReleaseAll();
  SceneManagerReset::ResetForTests();
  orvane::GlobalGameState::ResetForTests();
  orvane::GameStateReset::ResetForTests();
  orvane::PersistentEventCharacterRegistry::Clear();
  orvane::MapController::ResetForTests();
  // The event player's static events outlive every player; a test's handlers there end with it.
  orvane::EventScriptPlayer::EventStarted().Clear();
  orvane::EventScriptPlayer::EventFinished().Clear();
  orvane::AffectionStore::Entries.clear();
  orvane::GameSettingsAsset::SetInstance({});
  orvane::ModeLevelSettings::ResetForTests();
  orvane::BattleSetupStatics::ResetForTests();
  task::PlayerLoopHelper::ResetForTests();
  Player::SetFrameRate(60);
  Time::state() = TimeState{};
  Random::InitState(0);
  Debug::ClearCaptured();
  detail::world().exceptions = 0;
  Application::ResetForTests();
  RuntimeInitialize::ResetForTests();
  Cursor::set_visible(true);
  Cursor::set_lockState(CursorLockMode::None);
  Screen::SetDpi(96.0f);
  AudioSource::ClearRecorded();
  ParticleSystem::ClearRecorded();
  Gizmos::ClearRecorded();
  Graphics::ClearRecords();
  VideoPlayer::SetPrepareFrames(VideoPlayer::DefaultPrepareFrames);
  sound::SoundManager::ResetForTests();
  orvane::SoundHelper::ResetForTests();
  addressables::Addressables::ResetForTests();
  ResourcesReset::ResetForTests();
  orvane::MasterDataLoader::ResetDataPathForTests();
  orvane::TagNameMatcher::ResetForTests();
  orvane::SaveFileStorage::ResetDirectoryForTests();
  orvane::SaveManager::ResetForTests();
  ResetDisplay();
  ResetPhysics();
  ResetRendering();
  ResetKits();
}

namespace {

// The application's data and persistent folders: a fresh process's when a suite starts, and what the
// suite's own set-up chose (if anything) before each of its tests.
struct Folders {
  std::string data;
  std::string persistent;
};

Folders CurrentFolders() { return {engine::Application::dataPath(), engine::Application::persistentDataPath()}; }

void SetFolders(const Folders& folders) {
  engine::Application::SetDataPath(folders.data);
  engine::Application::SetPersistentDataPath(folders.persistent);
}

// The persistent folder a test uses unless its suite chooses one: private to this process (never the
// user's own data folder, and never another test binary's under ctest -j), emptied before each test,
// removed when the process that made it ends (a forked test's process leaves it alone).
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(program_invocation_short_name) + "-data-XXXXXX")).string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty() && getpid() == owner_) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }
  void Empty() const {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(path_, ignored))
      std::filesystem::remove_all(entry.path(), ignored);
  }

 private:
  std::string path_;
  pid_t owner_ = getpid();
};

const ScratchFolder& Scratch() {
  static const ScratchFolder folder;
  return folder;
}

// The folders the process had before any test set one.
const Folders& ProcessDefaults() {
  static const Folders folders = CurrentFolders();
  return folders;
}

// The folders a suite starts from: the process's data folder and the scratch persistent one, made when
// the first suite starts (a process the tests start from their own binary, ended before any test,
// makes none).
const Folders& ProcessFolders() {
  static const Folders folders = [] {
    Folders made = ProcessDefaults();
    if (!Scratch().path().empty()) made.persistent = Scratch().path();
    return made;
  }();
  return folders;
}

Folders suiteFolders;
bool suiteStarting = false;

class FreshEngineListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestSuiteStart(const ::testing::TestSuite&) override {
    SetFolders(ProcessFolders());
    suiteStarting = true;
  }
  void OnTestStart(const ::testing::TestInfo&) override {
    if (suiteStarting) {
      suiteFolders = CurrentFolders();
      suiteStarting = false;
    } else {
      SetFolders(suiteFolders);
    }
    if (!Scratch().path().empty() && engine::Application::persistentDataPath() == Scratch().path()) Scratch().Empty();
    ResetEngine();
    testFirst = engine::detail::world().nextInstanceId;
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    leftFirst = testFirst;
    leftEnd = engine::detail::world().nextInstanceId;
  }
};

}  // namespace

int RegisterFreshEngine() {
  static const int registered = [] {
    ProcessDefaults();  // before any test sets one
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEngineListener);
    return 1;
  }();
  return registered;
}

}  // namespace testsupport
