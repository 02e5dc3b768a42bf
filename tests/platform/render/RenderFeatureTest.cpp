/*
 * Drives the render pipeline through a feature whose passes write every callback into a shared
 * journal, then checks run order, draw counts, temporary targets, camera data and events. A test
 * builds a Pipeline, makes its cameras, steps the player and reads the outcome from the journal,
 * the passes or the engine's static counters. The journal and those counters outlive a single
 * test, so tests clear them or compare against a reading taken beforehand. The last tests work on
 * render texture handles and recorded commands directly, without stepping a frame.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture.h"
#include "render/Blitter.h"
#include "render/RenderPipelineManager.h"
#include "render/ScriptableRenderer.h"
#include "render/UniversalAdditionalCameraData.h"
#include "render/UniversalRenderPipelineAsset.h"

using namespace engine;
using namespace render;
using Lines = std::vector<std::string>;

namespace {
// One list for the whole process, made on first use. Lines stay in it from test to test, so a test
// that compares it clears it after its setup and just before the step it measures.
Lines& Journal() {
  static Lines j;
  return j;
}

class JournalPass : public ScriptableRenderPass {
 public:
  JournalPass(std::string name, int32_t evt) {
    set_passName(std::move(name));
    set_renderPassEvent(evt);
  }
  void OnCameraSetup(CommandBuffer&, const RenderingData&) override { Log("setup"); }
  // The descriptor comes by value, so halving it stays within this call: 1920 by 1080 becomes 960
  // by 540. A pass with a negative tempId leaves its target as it was.
  void Configure(CommandBuffer& cmd, RenderTextureDescriptor desc) override {
    Log("configure");
    if (tempId >= 0) {
      desc.width /= 2;
      desc.height /= 2;
      cmd.GetTemporaryRT(tempId, desc, FilterMode::Point);  // left to the engine to release
      ConfigureTarget(RenderTargetIdentifier(tempId));
    }
  }
  // Copies the camera colour target onto itself, which gives exactly one draw per execution; the
  // draw count tests rely on that. The handle is fetched here because the renderer hands it out
  // only while the pipeline executes.
  void Execute(ScriptableRenderContext& context, RenderingData& data) override {
    Log("execute");
    lastCamera = data.cameraData.camera;
    lastDescriptor = data.cameraData.cameraTargetDescriptor;
    // The buffer carries the pass name, which is how a recorded blit can be matched to its pass
    // later.
    CommandBuffer* cmd = CommandBufferPool::Get(passName());
    Blitter::BlitCameraTexture(*cmd, renderer->cameraColorTargetHandle(), renderer->cameraColorTargetHandle(),
                               material, 0);
    context.ExecuteCommandBuffer(*cmd);
    // The buffer goes back only after the context has taken its commands. Without this the check
    // that no pooled buffers are outstanding would fail.
    CommandBufferPool::Release(cmd);
  }
  void OnCameraCleanup(CommandBuffer&) override { Log("cleanup"); }
  void Log(const std::string& what) { Journal().push_back(passName() + "." + what); }

  // Borrowed and null until AddRenderPasses sets it, which has to happen before Execute
  // dereferences it.
  ScriptableRenderer* renderer = nullptr;
  // Borrowed too: a test that sets it must keep the material alive for as long as it steps frames.
  Material* material = nullptr;
  // Negative means no temporary target; Create gives an id to the Late pass alone.
  int tempId = -1;
  // Overwritten by each execution, so with several cameras it holds the one rendered last.
  Camera* lastCamera = nullptr;
  RenderTextureDescriptor lastDescriptor;
};

class JournalFeature : public ScriptableRendererFeature {
 public:
  // The passes are made in the order 1002, 500, 250, 500, so a run in event order can only come
  // from the renderer's sorting. The two at 500 show that equal events keep the order they were
  // enqueued in. Tests address passes by this creation order: index 0 is Late and index 1 is
  // Transparent.
  void Create() override {
    ++creates;
    // A repeated call replaces the passes instead of adding to them, and it destroys the old ones,
    // so pointers to them must not be kept across it.
    passes.clear();
    passes.push_back(std::make_unique<JournalPass>("Late", 1002));
    passes.push_back(std::make_unique<JournalPass>("Transparent", 500));
    passes.push_back(std::make_unique<JournalPass>("Opaque", 250));
    passes.push_back(std::make_unique<JournalPass>("Transparent2", 500));
    passes[0]->tempId = 1;
  }
  // The renderer gets plain pointers while the feature keeps ownership, so the passes vector must
  // stay unchanged until the frame is done.
  void AddRenderPasses(ScriptableRenderer& renderer, RenderingData&) override {
    Journal().push_back("feature.add");
    for (auto& p : passes) {
      p->renderer = &renderer;
      renderer.EnqueuePass(p.get());
    }
  }
  void SetupRenderPasses(ScriptableRenderer&, const RenderingData&) override { Journal().push_back("feature.setup"); }
  void Dispose() override { ++disposes; }
  std::vector<std::unique_ptr<JournalPass>> passes;
  int creates = 0;
  int disposes = 0;
};

// Wires feature into renderer data, data into asset, and asset into the graphics settings, in that
// order, so the pipeline is complete by the time it becomes the default. The references keep all
// three objects at hand for the test.
struct Pipeline {
  Ref<UniversalRenderPipelineAsset> asset = ScriptableObject::CreateInstance<UniversalRenderPipelineAsset>();
  Ref<UniversalRendererData> data = ScriptableObject::CreateInstance<UniversalRendererData>();
  Ref<JournalFeature> feature = ScriptableObject::CreateInstance<JournalFeature>();
  Pipeline() {
    data->rendererFeatures.push_back(feature);
    asset->AddRenderer(data);
    GraphicsSettings::set_defaultRenderPipeline(asset);
    // The fixed size is what the expected target sizes are worked out from.
    Screen::SetResolution(1920, 1080, true);
  }
};

// The returned pointer does not own the camera; the object lives on after the local handle is
// gone.
Camera* MakeCamera(const std::string& name) {
  auto go = GameObject::Create(name);
  return go->AddComponent<Camera>().get();
}
}  // namespace

// Setup, configure and execute run together for one pass before the next pass starts, while the
// cleanups wait until every pass has executed and then follow the same order.
TEST(RenderFeature, PassesRunInEventOrderWithTheirCallbacks) {
  Pipeline p;
  EXPECT_EQ(p.feature->creates, 1);  // taken up once by the renderer
  MakeCamera("Main");
  Journal().clear();
  Player::Step();
  EXPECT_EQ(Journal(), (Lines{"feature.add", "feature.setup", "Opaque.setup", "Opaque.configure", "Opaque.execute",
                              "Transparent.setup", "Transparent.configure", "Transparent.execute",
                              "Transparent2.setup", "Transparent2.configure", "Transparent2.execute", "Late.setup",
                              "Late.configure", "Late.execute", "Opaque.cleanup", "Transparent.cleanup",
                              "Transparent2.cleanup", "Late.cleanup"}));
  std::vector<std::string> order;
  for (const PassRecord& r : p.asset->scriptableRenderer()->passRecords()) order.push_back(r.pass + "@" + std::to_string(r.renderPassEvent));
  EXPECT_EQ(order, (Lines{"Opaque@250", "Transparent@500", "Transparent2@500", "Late@1002"}));
  // Rendering a frame must not create the feature again.
  EXPECT_EQ(p.feature->creates, 1);
  EXPECT_EQ(CommandBufferPool::outstanding(), 0);
}

// Counts are keyed by feature and pass name. Four passes with one blit each give four draws per
// rendered frame.
TEST(RenderFeature, DrawsCountByFeatureAndPassForTheFrameAndTheRun) {
  Pipeline p;
  Camera* camera = MakeCamera("Main");
  Graphics::ClearDrawCounts();
  Player::Step();
  const DrawCounts frame = Graphics::drawsOfFrame();
  EXPECT_EQ(frame.frame, Time::frameCount());
  EXPECT_EQ(frame.byScope, (std::map<std::string, int64_t>{{"JournalFeature/Late", 1}, {"JournalFeature/Opaque", 1},
                                                          {"JournalFeature/Transparent", 1},
                                                          {"JournalFeature/Transparent2", 1}}));
  // A draw outside the pipeline counts under its buffer's name.
  CommandBuffer cmd("Loose");
  cmd.Blit(RenderTargetIdentifier(BuiltinRenderTextureType::CameraTarget), RenderTargetIdentifier(BuiltinRenderTextureType::CameraTarget));
  Graphics::ExecuteCommandBuffer(cmd);
  // The loose draw comes after the step but before the next one, so it still belongs to the frame
  // just rendered.
  EXPECT_EQ(Graphics::drawsOfFrame().byScope.at("Loose"), 1);
  Player::Step();
  // The new frame starts from zero and reaches 4, while the run adds up to 4 + 1 + 4 = 9.
  EXPECT_EQ(Graphics::drawsOfFrame().total(), 4);
  EXPECT_EQ(Graphics::drawsInAll().total(), 9);
  // A frame that renders nothing has no draws; the run keeps its count.
  camera->set_enabled(false);
  Player::Step();
  EXPECT_EQ(Graphics::drawsOfFrame().total(), 0);
  // Opaque drew once in each of the two rendered frames; the frame with the camera disabled added
  // nothing.
  EXPECT_EQ(Graphics::drawsInAll().byScope.at("JournalFeature/Opaque"), 2);
}

// Renderers are counted by the path of their object in the hierarchy, so the child Mesh under
// Hound appears as Hound/Mesh. The buffers are executed directly, with no pipeline and no step.
TEST(RenderFeature, DrawsOfRenderersNameTheRenderersObjectUnderTheirScope) {
  auto hound = GameObject::Create("Hound");
  auto mesh = GameObject::Create("Mesh");
  mesh->transform()->SetParent(hound->transform(), false);
  Renderer* renderer = mesh->AddComponent<MeshRenderer>().get();
  auto other = GameObject::Create("Other")->AddComponent<MeshRenderer>();
  Graphics::ClearDrawCounts();
  Graphics::ClearRecords();
  CommandBuffer cmd("Outline");
  cmd.DrawRenderer(renderer, nullptr);
  cmd.DrawRenderer(renderer, nullptr);
  // The scope that counts is the one open when the buffer executes, not when its draws were
  // recorded, and it takes precedence over the buffer name Outline. Push and pop must stay paired,
  // or the loose buffer below would be counted under this scope.
  Graphics::PushDrawScope("Feature/Pass");
  Graphics::ExecuteCommandBuffer(cmd);
  Graphics::PopDrawScope();
  CommandBuffer loose("Loose");
  loose.DrawRenderer(other.get(), nullptr);
  loose.Blit(RenderTargetIdentifier(BuiltinRenderTextureType::CameraTarget),
             RenderTargetIdentifier(BuiltinRenderTextureType::CameraTarget));
  Graphics::ExecuteCommandBuffer(loose);
  using ByObject = std::map<std::string, int64_t>;
  // The blit in the loose buffer has no renderer, so it is missing here although it is one of the
  // four records checked below.
  EXPECT_EQ(Graphics::drawsOfFrame().renderersByScope,
            (std::map<std::string, ByObject>{{"Feature/Pass", {{"Hound/Mesh", 2}}}, {"Loose", {{"Other", 1}}}}));
  EXPECT_EQ(Graphics::drawsInAll().renderersByScope.at("Feature/Pass").at("Hound/Mesh"), 2);
  // The record keeps the scope a command ran in.
  ASSERT_EQ(Graphics::records().size(), 4u);
  EXPECT_EQ(Graphics::records().front().scope, "Feature/Pass");
  // Outside a scope the record stays empty; only the counts fall back to the buffer's name.
  EXPECT_EQ(Graphics::records().back().scope, "");
}

// One pass takes one temporary target per camera and frame: 5 frames times 2 cameras gives 10
// gets. The pass itself never releases, so the 10 releases are the engine's, and none may be
// refused as a second release.
TEST(RenderFeature, TemporaryTargetsOfPassesAreReleasedOncePerCamera) {
  const auto before = RenderTexture::temporaryStats();  // the pool is the process's
  Pipeline p;
  MakeCamera("Main");
  MakeCamera("Second");
  for (int i = 0; i < 5; ++i) Player::Step();
  const auto s = RenderTexture::temporaryStats();
  EXPECT_EQ(s.gets - before.gets, 10);
  EXPECT_EQ(s.releases - before.releases, 10);
  EXPECT_EQ(s.refusedReleases - before.refusedReleases, 0);
  EXPECT_EQ(s.outstanding, before.outstanding);
  // The difference may also be 0, when the pool already holds a fitting texture from an earlier
  // test.
  EXPECT_LE(s.created - before.created, 1) << "one texture serves every frame and camera";
  // The pass drew into its half-size temporary target.
  EXPECT_EQ(p.feature->passes[0]->colorAttachment(), RenderTargetIdentifier(1));
}

// A scale of 0.5 turns the 1920 by 1080 screen into a 960 by 540 camera descriptor.
TEST(RenderFeature, CameraDataRenderScaleAndTargets) {
  Pipeline p;
  p.asset->set_renderScale(0.5f);
  Camera* cam = MakeCamera("Main");
  auto mat = Object::New<Material>();
  p.feature->passes[1]->material = mat.get();
  Player::Step();
  EXPECT_EQ(p.feature->passes[1]->lastCamera, cam);
  EXPECT_EQ(p.feature->passes[1]->lastDescriptor.width, 960);
  EXPECT_EQ(p.feature->passes[1]->lastDescriptor.height, 540);
  const auto blits = Graphics::RecordsOf(RenderCommand::Kind::Blit, "Main");
  // Blits are listed in run order: Opaque, Transparent, Transparent2, Late. Index 1 is therefore
  // Transparent here as well, though for another reason than in the passes vector.
  ASSERT_EQ(blits.size(), 4u);
  EXPECT_EQ(blits[1].buffer, "Transparent");
  EXPECT_EQ(blits[1].command.material.get(), mat.get());
  EXPECT_EQ(blits[1].command.pass, 0);
  EXPECT_EQ(blits[1].command.source, RenderTargetIdentifier(BuiltinRenderTextureType::CameraTarget));

  // Outside the pipeline's execution the camera target is refused with an error.
  Debug::ClearCaptured();
  // This call itself logs the one error counted next, which is why the captured log is cleared
  // right before it.
  EXPECT_EQ(p.asset->scriptableRenderer()->cameraColorTargetHandle(), nullptr);
  EXPECT_EQ(Debug::CountOf(LogType::Error), 1u);
}

// An inactive feature gets neither the add nor the setup callback, so the journal stays empty for
// the whole frame.
TEST(RenderFeature, InactiveFeaturesAddNothingAndDisposeOnDestroy) {
  Pipeline p;
  MakeCamera("Main");
  p.feature->SetActive(false);
  Journal().clear();
  Player::Step();
  EXPECT_TRUE(Journal().empty());
  Object::DestroyImmediate(p.feature.get());
  // The reference is still held, but it tests false once its object is destroyed. The renderer
  // data keeps its entry as well, which the next step has to get past.
  EXPECT_FALSE(p.feature);
  Player::Step();  // a destroyed feature is skipped
}

// The overlay is rendered right after the base whose stack holds it and gets its own begin and end
// events. The context event counts all 3 cameras, overlay included.
TEST(RenderPipelineEvents, ContextAndCameraEventsAroundTheStack) {
  Pipeline p;
  Camera* base = MakeCamera("Base");
  Camera* overlay = MakeCamera("Overlay");
  Camera* lone = MakeCamera("Lone");
  // The higher depth puts this camera after the base and its stack.
  lone->set_depth(5);
  GetUniversalAdditionalCameraData(overlay)->set_renderType(CameraRenderType::Overlay);
  GetUniversalAdditionalCameraData(base)->cameraStack().push_back(overlay);
  Lines events;
  RenderPipelineManager::beginContextRendering() += [&](ScriptableRenderContext&, const std::vector<Camera*>& cams) {
    events.push_back("beginContext:" + std::to_string(cams.size()));
  };
  RenderPipelineManager::beginCameraRendering() += [&](ScriptableRenderContext&, Camera* c) {
    events.push_back("begin:" + c->name());
  };
  RenderPipelineManager::endCameraRendering() += [&](ScriptableRenderContext&, Camera* c) {
    events.push_back("end:" + c->name());
  };
  RenderPipelineManager::endContextRendering() += [&](ScriptableRenderContext&, const std::vector<Camera*>&) {
    events.push_back("endContext");
  };
  bool preCull = false;
  Camera::onPreCull() += [&](Camera*) { preCull = true; };
  Player::Step();
  EXPECT_EQ(events, (Lines{"beginContext:3", "begin:Base", "end:Base", "begin:Overlay", "end:Overlay", "begin:Lone",
                           "end:Lone", "endContext"}));
  EXPECT_FALSE(preCull);  // the built-in path's callback is not raised by the pipeline

  // Without the pipeline the built-in path renders (and raises onPreCull).
  GraphicsSettings::set_defaultRenderPipeline({});
  events.clear();
  Player::Step();
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(preCull);
}

// The asset of the quality level takes precedence over the default one from the graphics settings.
TEST(RenderPipelineAsset, QualityLevelAssetWinsAndRenderScaleClamps) {
  Pipeline p;
  EXPECT_EQ(UniversalRenderPipelineAsset::current(), p.asset.get());
  auto other = ScriptableObject::CreateInstance<UniversalRenderPipelineAsset>();
  QualitySettings::set_renderPipeline(other);
  EXPECT_EQ(UniversalRenderPipelineAsset::current(), other.get());
  // The override belongs to the level that was current when it was set. Level 2 has none, so the
  // default asset applies again.
  QualitySettings::SetQualityLevel(2);
  EXPECT_FALSE(QualitySettings::renderPipeline());
  EXPECT_EQ(UniversalRenderPipelineAsset::current(), p.asset.get());
  // The scale is capped at 2, so 5 is stored as 2.
  p.asset->set_renderScale(5.0f);
  EXPECT_FLOAT_EQ(p.asset->renderScale(), 2.0f);
}

// The empty handle is allocated first, the same descriptor leaves it alone, and a new width
// replaces it. Replacing releases the old texture: the total grows by 2 while the live count stays
// at 1.
TEST(RTHandles, ReallocateOnlyWhenTheDescriptorChanges) {
  const int32_t total0 = RTHandles::totalAllocations();
  const int32_t live0 = RTHandles::liveAllocations();  // handles of earlier tests' pipelines
  std::shared_ptr<RTHandle> h;
  RenderTextureDescriptor d(640, 360, RenderTextureFormat::ARGB32, 0);
  EXPECT_TRUE(RenderingUtils::ReAllocateIfNeeded(h, d, FilterMode::Bilinear, TextureWrapMode::Clamp, false, 1, 0, "_Copy"));
  EXPECT_FALSE(RenderingUtils::ReAllocateIfNeeded(h, d, FilterMode::Bilinear, TextureWrapMode::Clamp, false, 1, 0, "_Copy"));
  EXPECT_EQ(RTHandles::liveAllocations() - live0, 1);
  d.width = 320;
  EXPECT_TRUE(RenderingUtils::ReAllocateIfNeeded(h, d, FilterMode::Bilinear, TextureWrapMode::Clamp, false, 1, 0, "_Copy"));
  EXPECT_EQ(RTHandles::liveAllocations() - live0, 1);
  EXPECT_EQ(h->rt()->width(), 320);
  EXPECT_EQ(h->name(), "_Copy");
  h->Release();
  // A second release has no effect; otherwise the live count would drop below its starting value.
  h->Release();
  EXPECT_EQ(RTHandles::liveAllocations(), live0);
  EXPECT_EQ(RTHandles::totalAllocations() - total0, 2);
}

namespace {
// Exists to reach the Blit inherited from the base class; Execute is never run by the test that
// uses it.
class PlainBlitPass : public ScriptableRenderPass {
 public:
  void Execute(ScriptableRenderContext&, RenderingData&) override {}
};
}  // namespace

// The blits are only recorded, never executed, so the checks read the command list itself.
TEST(ScriptableRenderPass, BlitCopiesPlainlyOrThroughTheMaterial) {
  PlainBlitPass pass;
  RenderTextureDescriptor d(64, 32, RenderTextureFormat::ARGB32, 0);
  auto bilinear = RTHandles::Alloc(d, FilterMode::Bilinear, TextureWrapMode::Clamp, false, 1, 0, "_Smooth");
  auto point = RTHandles::Alloc(d, FilterMode::Point, TextureWrapMode::Clamp, false, 1, 0, "_Sharp");
  // This handle wraps an identifier and has no texture to take a filter from, so a blit from it
  // falls back to point filtering.
  auto camera = RTHandles::Alloc(RenderTargetIdentifier(BuiltinRenderTextureType::CameraTarget), "_Camera");
  auto mat = Object::New<Material>();
  CommandBuffer cmd("blits");
  pass.Blit(cmd, bilinear, point);
  pass.Blit(cmd, point, bilinear);
  pass.Blit(cmd, camera, point);
  pass.Blit(cmd, point, camera, mat.get(), 2);
  ASSERT_EQ(cmd.commands().size(), 4u);
  // Points into the buffer's own list, so nothing may be recorded after this line while it is in
  // use.
  const RenderCommand* c = cmd.commands().data();
  EXPECT_EQ(c[0].filter, FilterMode::Bilinear) << "the source's own filtering";
  EXPECT_EQ(c[1].filter, FilterMode::Point);
  EXPECT_EQ(c[2].filter, FilterMode::Point) << "a handle without a texture";
  // The first three blits have no material and share an identity scale and offset; the fourth is
  // checked separately for its material and pass.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(c[i].kind, RenderCommand::Kind::Blit);
    EXPECT_FALSE(c[i].material);
    EXPECT_EQ(c[i].vector, Vector4(1, 1, 0, 0));
  }
  EXPECT_EQ(c[0].source.ToString(), "tex:_Smooth");
  EXPECT_EQ(c[0].target.ToString(), "tex:_Sharp");
  EXPECT_EQ(c[2].source.ToString(), "CameraTarget");
  EXPECT_EQ(c[3].material.get(), mat.get());
  EXPECT_EQ(c[3].pass, 2);
  EXPECT_EQ(c[3].target.ToString(), "CameraTarget");
}
