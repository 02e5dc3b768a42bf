/*
 * Renders one camera by collecting passes from the data's active features, sorting them by event
 * and running them with the queued meshes drawn in between. TakeUpFeatures calls Create on
 * features not met before. Execute then lets the features enqueue passes, runs setup and execution
 * pass by pass, and cleans up once all have run. The lists active_ and owners_ run in parallel and
 * serve a single Execute call.
 */
#include "render/ScriptableRenderer.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"

namespace render {

namespace {
constexpr size_t kMaxPassRecords = 4096;
}

ScriptableRenderer::ScriptableRenderer(engine::Ref<UniversalRendererData> data) : data_(std::move(data)) {
  // Both handles wrap built-in identifiers and own no texture, so they don't count as live
  // allocations.
  color_ = RTHandles::Alloc(engine::RenderTargetIdentifier(engine::BuiltinRenderTextureType::CameraTarget),
                            "_CameraColorAttachment");
  depth_ = RTHandles::Alloc(engine::RenderTargetIdentifier(engine::BuiltinRenderTextureType::Depth),
                            "_CameraDepthAttachment");
  TakeUpFeatures();
}

// Runs from the constructor, rendererFeatures and Execute, so features added to the data later are
// picked up. A feature listed twice is still created once.
void ScriptableRenderer::TakeUpFeatures() {
  if (!data_) return;
  std::erase_if(created_, [](const auto& f) { return !f; });
  for (const auto& f : data_->rendererFeatures) {
    if (!f) continue;
    if (std::find(created_.begin(), created_.end(), f) != created_.end()) continue;
    // Noted before Create runs, so a Create that throws is not tried again at the next call.
    created_.push_back(f);
    engine::Player::Guard([&] { f->Create(); });
  }
}

std::vector<ScriptableRendererFeature*> ScriptableRenderer::rendererFeatures() {
  TakeUpFeatures();
  std::vector<ScriptableRendererFeature*> out;
  if (!data_) return out;
  for (const auto& f : data_->rendererFeatures)
    if (f) out.push_back(f.get());
  return out;
}

void ScriptableRenderer::EnqueuePass(ScriptableRenderPass* pass) {
  if (!pass) return;
  active_.push_back(pass);
  // Must grow together with active_, since Execute reads both by the same index. The owner is the
  // feature whose callback is running, or null outside those callbacks.
  owners_.push_back(adding_);
}

std::shared_ptr<RTHandle> ScriptableRenderer::cameraColorTargetHandle() const {
  // The flag is set before the features are asked for passes and lasts until Execute ends, so
  // feature callbacks may use this as well as passes.
  if (!executing_) {
    engine::Debug::LogError("cameraColorTargetHandle can only be called within the scope of a ScriptableRenderPass");
    return nullptr;
  }
  return color_;
}

std::shared_ptr<RTHandle> ScriptableRenderer::cameraDepthTargetHandle() const {
  if (!executing_) {
    engine::Debug::LogError("cameraDepthTargetHandle can only be called within the scope of a ScriptableRenderPass");
    return nullptr;
  }
  return depth_;
}

engine::RenderTargetIdentifier ScriptableRenderer::cameraColorTarget() const {
  auto h = cameraColorTargetHandle();
  return h ? h->nameID() : engine::RenderTargetIdentifier();
}

engine::RenderTargetIdentifier ScriptableRenderer::cameraDepthTarget() const {
  auto h = cameraDepthTargetHandle();
  return h ? h->nameID() : engine::RenderTargetIdentifier();
}

void ScriptableRenderer::Execute(ScriptableRenderContext& context, RenderingData& renderingData) {
  TakeUpFeatures();
  renderingData.cameraData.renderer = this;
  engine::Camera* camera = renderingData.cameraData.camera;
  const std::string cameraName = camera ? camera->name() : std::string();
  active_.clear();
  owners_.clear();
  // The choice of active features is fixed here; one switched on or off by a callback below counts
  // from the next Execute.
  std::vector<ScriptableRendererFeature*> features;
  if (data_)
    for (const auto& f : data_->rendererFeatures)
      if (f && f->isActive()) features.push_back(f.get());

  executing_ = true;
  // The destructor clears the flag on every way out, including an exception, so the target handles
  // can't stay available after Execute.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{executing_};
  for (ScriptableRendererFeature* f : features) {
    adding_ = f;
    engine::Player::Guard([&] { f->AddRenderPasses(*this, renderingData); });
  }
  // Starts only after every feature has added its passes. Passes enqueued here still take part, as
  // the order is built afterwards.
  for (ScriptableRendererFeature* f : features) {
    adding_ = f;
    engine::Player::Guard([&] { f->SetupRenderPasses(*this, renderingData); });
  }
  adding_ = nullptr;
  // Passes in event order (stable), each with the feature that enqueued it.
  std::vector<size_t> order(active_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorts indices rather than passes so that active_ and owners_ stay matched. Events 300, 250,
  // 300 give the order 1, 0, 2: equal events keep the order in which they were enqueued.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return static_cast<int32_t>(active_[a]->renderPassEvent()) < static_cast<int32_t>(active_[b]->renderPassEvent());
  });
  // A separate copy, so a pass that enqueues another while running doesn't disturb this loop; the
  // newcomer is not run and is dropped at the end.
  std::vector<std::pair<ScriptableRenderPass*, std::string>> passes;
  for (size_t i : order)
    passes.emplace_back(active_[i], owners_[i] ? engine::TypeRegistry::NameOf(*owners_[i]) : std::string());

  // The queued meshes are drawn once per camera, just before the first pass at event 300 or later.
  // With passes at 250 and 500, the first runs before the meshes and the second after them.
  bool drewObjects = false;
  auto drawObjects = [&] {
    if (drewObjects) return;
    drewObjects = true;
    engine::Graphics::PushDrawScope("objects");
    engine::Graphics::DrawQueuedMeshes(camera);
    engine::Graphics::PopDrawScope();
  };
  for (const auto& entry : passes) {
    ScriptableRenderPass* pass = entry.first;
    const std::string& feature = entry.second;
    if (static_cast<int32_t>(pass->renderPassEvent()) >= static_cast<int32_t>(RenderPassEvent::AfterRenderingOpaques))
      drawObjects();
    engine::Graphics::PushDrawScope(feature.empty() ? pass->passName() : feature + "/" + pass->passName());
    engine::Player::Guard([&] {
      // Has to come before OnCameraSetup and Configure, or it would wipe the target they choose.
      pass->ResetTarget();
      engine::CommandBuffer cmd(pass->passName());
      pass->OnCameraSetup(cmd, renderingData);
      pass->Configure(cmd, renderingData.cameraData.cameraTargetDescriptor);
      // Commands recorded during setup run before the pass's own Execute, which can rely on their
      // results.
      context.ExecuteCommandBuffer(cmd);
      // At 4096 records the oldest 2048 are dropped in one go, so the erase cost isn't paid for
      // every pass and memory stays bounded.
      if (records_.size() >= kMaxPassRecords) records_.erase(records_.begin(), records_.begin() + kMaxPassRecords / 2);
      records_.push_back({engine::Time::frameCount(), cameraName, pass->passName(),
                          static_cast<int32_t>(pass->renderPassEvent()), feature});
      pass->Execute(context, renderingData);
    });
    engine::Graphics::PopDrawScope();
  }
  // Covers cameras with no pass at event 300 or later; otherwise it does nothing.
  drawObjects();
  // A loop of its own, so what one pass frees in cleanup is still there for the passes that run
  // after it.
  for (const auto& entry : passes) {
    ScriptableRenderPass* pass = entry.first;
    engine::Player::Guard([&] {
      engine::CommandBuffer cmd(pass->passName());
      pass->OnCameraCleanup(cmd);
      context.ExecuteCommandBuffer(cmd);
    });
  }
  active_.clear();
  owners_.clear();
}

}  // namespace render
