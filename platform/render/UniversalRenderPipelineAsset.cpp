/*
 * Turns the frame's camera list into renderer runs. RenderCameras walks the list, leaves overlay
 * cameras out at the top level and walks each base camera's stack right after that camera. Both
 * routes end in RenderCamera, which fills a fresh RenderingData and passes it to the renderer's
 * Execute between the camera events. Renderers come from GetRenderer, which builds them lazily and
 * falls back to a usable index; a camera's component reaches the same list through the current
 * asset.
 */
#include "render/UniversalRenderPipelineAsset.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/RenderTexture.h"
#include "render/RenderPipelineManager.h"
#include "render/UniversalAdditionalCameraData.h"

ENGINE_REGISTER_TYPE_NAMED(render::UniversalAdditionalCameraData, UniversalAdditionalCameraData)
ENGINE_REGISTER_TYPE_NAMED(render::UniversalRenderPipelineAsset, UniversalRenderPipelineAsset)
ENGINE_REGISTER_TYPE_NAMED(render::UniversalRendererData, UniversalRendererData)

namespace render {

using engine::Camera;

// A function-local static is built on the first call, so a subscriber may run during another
// file's static initialisation. There is one event for the whole process, not one per asset; the
// three below work the same way.
engine::Event<ScriptableRenderContext&, const std::vector<Camera*>&>& RenderPipelineManager::beginContextRendering() {
  static engine::Event<ScriptableRenderContext&, const std::vector<Camera*>&> e;
  return e;
}
engine::Event<ScriptableRenderContext&, const std::vector<Camera*>&>& RenderPipelineManager::endContextRendering() {
  static engine::Event<ScriptableRenderContext&, const std::vector<Camera*>&> e;
  return e;
}
engine::Event<ScriptableRenderContext&, Camera*>& RenderPipelineManager::beginCameraRendering() {
  static engine::Event<ScriptableRenderContext&, Camera*> e;
  return e;
}
engine::Event<ScriptableRenderContext&, Camera*>& RenderPipelineManager::endCameraRendering() {
  static engine::Event<ScriptableRenderContext&, Camera*> e;
  return e;
}

// May change the object by adding the component. The rendering code below looks it up with
// GetComponent instead, so drawing a camera does not add one.
UniversalAdditionalCameraData* GetUniversalAdditionalCameraData(Camera* camera) {
  if (!camera || !camera->gameObjectPtr()) return nullptr;
  engine::GameObject* go = camera->gameObjectPtr();
  if (auto d = go->GetComponent<UniversalAdditionalCameraData>()) return d.get();
  return go->AddComponent<UniversalAdditionalCameraData>().get();
}

// Resolved anew on each call, so the answer follows a change of the current asset or of its
// default index. Null when the current pipeline is not this kind of asset.
ScriptableRenderer* UniversalAdditionalCameraData::scriptableRenderer() const {
  UniversalRenderPipelineAsset* asset = UniversalRenderPipelineAsset::current();
  return asset ? asset->GetRenderer(rendererIndex_ < 0 ? asset->defaultRendererIndex() : rendererIndex_) : nullptr;
}

void UniversalRenderPipelineAsset::set_renderScale(float v) { renderScale_ = std::clamp(v, 0.1f, 2.0f); }

int UniversalRenderPipelineAsset::AddRenderer(engine::Ref<UniversalRendererData> data) {
  renderers_.push_back(std::make_unique<ScriptableRenderer>(std::move(data)));
  return static_cast<int>(renderers_.size()) - 1;
}

// The asset owns the renderer. Each sits behind its own unique_ptr, so the returned pointer
// survives growth of the list.
ScriptableRenderer* UniversalRenderPipelineAsset::GetRenderer(int index) {
  if (renderers_.empty()) {
    for (const auto& data : rendererData_) AddRenderer(data);
    // Guarantees at least one renderer, which the final fallback to index 0 relies on.
    if (renderers_.empty()) AddRenderer({});
  }
  // Checked twice because the default index may itself be out of range. With three renderers and a
  // default of 1, index 7 gives 1; with a default of 5, index 7 becomes 5 and then 0. Callers can
  // pass -1 to ask for the default.
  if (index < 0 || index >= static_cast<int>(renderers_.size())) index = defaultRenderer_;
  if (index < 0 || index >= static_cast<int>(renderers_.size())) index = 0;
  return renderers_[static_cast<size_t>(index)].get();
}

UniversalRenderPipelineAsset* UniversalRenderPipelineAsset::current() {
  return dynamic_cast<UniversalRenderPipelineAsset*>(engine::GraphicsSettings::currentRenderPipeline().get());
}

// The begin event fires before the settings are read from the camera, so a change a handler makes
// to the camera there still counts for this run.
void UniversalRenderPipelineAsset::RenderCamera(ScriptableRenderContext& context, Camera* camera,
                                                CameraRenderType type, ScriptableRenderer* renderer,
                                                bool postProcessing) {
  engine::Graphics::BeginCamera(camera);
  engine::Player::Guard([&] { RenderPipelineManager::beginCameraRendering().Invoke(context, camera); });
  RenderingData rd;
  CameraData& cd = rd.cameraData;
  cd.camera = camera;
  cd.cameraType = camera->cameraType();
  cd.renderType = type;
  // The render scale applies only to game cameras without a target texture; a camera drawing into
  // a texture keeps that texture's full size.
  const bool scaled = camera->targetTexture() == nullptr && camera->cameraType() == engine::CameraType::Game;
  cd.renderScale = scaled ? renderScale_ : 1.0f;
  const engine::Rect px = camera->pixelRect();
  // The cast truncates and the floor of 1 prevents an empty target: 1920x1080 at 0.5 gives
  // 960x540, while a width of 5 at 0.1 truncates to 0 and becomes 1.
  cd.cameraTargetDescriptor = engine::RenderTextureDescriptor(
      std::max(1, static_cast<int32_t>(px.width() * cd.renderScale)),
      std::max(1, static_cast<int32_t>(px.height() * cd.renderScale)),
      hdr_ && camera->allowHDR() ? engine::RenderTextureFormat::DefaultHDR : engine::RenderTextureFormat::Default, 32);
  cd.cameraTargetDescriptor.msaaSamples = camera->allowMSAA() ? msaa_ : 1;
  // Either the camera's own flag or the asset-wide switch is enough to request a texture; without
  // the component the asset decides alone.
  if (auto* data = camera->gameObjectPtr() ? camera->gameObjectPtr()->GetComponent<UniversalAdditionalCameraData>().get()
                                           : nullptr) {
    cd.requiresDepthTexture = data->requiresDepthTexture() || depthTexture_;
    cd.requiresOpaqueTexture = data->requiresColorTexture() || opaqueTexture_;
  } else {
    cd.requiresDepthTexture = depthTexture_;
    cd.requiresOpaqueTexture = opaqueTexture_;
  }
  cd.postProcessEnabled = postProcessing;
  rd.postProcessingEnabled = postProcessing;
  renderer->Execute(context, rd);
  engine::Player::Guard([&] { RenderPipelineManager::endCameraRendering().Invoke(context, camera); });
  engine::Graphics::EndCamera(camera);
}

// One context serves all cameras of the call. The context events receive the list as given, so
// handlers may meet null entries and overlay cameras in it.
void UniversalRenderPipelineAsset::RenderCameras(const std::vector<Camera*>& cameras) {
  ScriptableRenderContext context;
  engine::Player::Guard([&] { RenderPipelineManager::beginContextRendering().Invoke(context, cameras); });
  for (Camera* camera : cameras) {
    if (!camera) continue;
    UniversalAdditionalCameraData* data =
        camera->gameObjectPtr() ? camera->gameObjectPtr()->GetComponent<UniversalAdditionalCameraData>().get() : nullptr;
    if (data && data->renderType() == CameraRenderType::Overlay) continue;  // drawn in a base camera's stack
    // A camera without the component counts as a base camera with the default renderer, no
    // post-processing and no stack.
    ScriptableRenderer* renderer = GetRenderer(data ? data->rendererIndex() : -1);
    RenderCamera(context, camera, CameraRenderType::Base, renderer, data && data->renderPostProcessing());
    if (!data) continue;
    for (const engine::Ref<Camera>& overlay : data->cameraStack()) {
      Camera* o = overlay.get();
      // Stack entries can be gone, disabled or inactive, so each is checked just before it is
      // drawn.
      if (!o || !o->enabled() || !o->gameObjectPtr() || !o->gameObjectPtr()->activeInHierarchy()) continue;
      UniversalAdditionalCameraData* od = o->gameObjectPtr()->GetComponent<UniversalAdditionalCameraData>().get();
      // A camera in the stack that is not set to Overlay is skipped, since base cameras are drawn
      // from the outer loop.
      if (!od || od->renderType() != CameraRenderType::Overlay) continue;
      // An overlay uses its own renderer and post-processing flag, not those of its base camera.
      RenderCamera(context, o, CameraRenderType::Overlay, GetRenderer(od->rendererIndex()),
                   od->renderPostProcessing());
    }
  }
  engine::Player::Guard([&] { RenderPipelineManager::endContextRendering().Invoke(context, cameras); });
}

}  // namespace render
