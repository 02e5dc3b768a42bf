#pragma once
#include <memory>
#include <vector>

#include "engine/rendering/RenderPipelineAsset.h"
#include "render/ScriptableRenderer.h"

namespace render {

// The pipeline asset: render scale, the renderer list, and the rendering of the frame's cameras
// (context events, each base camera then its overlay stack, camera events around each).
class UniversalRenderPipelineAsset : public engine::RenderPipelineAsset {
 public:
  float renderScale() const { return renderScale_; }
  // Clamped to 0.1..2.
  void set_renderScale(float v);
  bool supportsCameraDepthTexture() const { return depthTexture_; }
  void set_supportsCameraDepthTexture(bool v) { depthTexture_ = v; }
  bool supportsCameraOpaqueTexture() const { return opaqueTexture_; }
  void set_supportsCameraOpaqueTexture(bool v) { opaqueTexture_ = v; }
  bool supportsHDR() const { return hdr_; }
  void set_supportsHDR(bool v) { hdr_ = v; }
  int msaaSampleCount() const { return msaa_; }
  void set_msaaSampleCount(int v) { msaa_ = v; }

  // Adds a renderer built from the data; returns its index.
  int AddRenderer(engine::Ref<UniversalRendererData> data);
  int defaultRendererIndex() const { return defaultRenderer_; }
  void set_defaultRendererIndex(int i) { defaultRenderer_ = i; }
  // The renderer at index (out of range: the default). The listed renderers are built on first use; a
  // renderer without features is made when the asset lists none.
  ScriptableRenderer* GetRenderer(int index);
  ScriptableRenderer* scriptableRenderer() { return GetRenderer(defaultRenderer_); }

  void RenderCameras(const std::vector<engine::Camera*>& cameras) override;
  // The asset that renders now, when it is this kind of asset.
  static UniversalRenderPipelineAsset* current();
  static void DescribeFields(engine::Fields<UniversalRenderPipelineAsset>& f) {
    using A = UniversalRenderPipelineAsset;
    f("renderScale", &A::renderScale_)("supportsCameraDepthTexture", &A::depthTexture_)(
        "supportsCameraOpaqueTexture", &A::opaqueTexture_)("supportsHDR", &A::hdr_)("msaaSampleCount", &A::msaa_)(
        "rendererDataList", &A::rendererData_)("defaultRendererIndex", &A::defaultRenderer_);
  }

 private:
  void RenderCamera(class ScriptableRenderContext& context, engine::Camera* camera, CameraRenderType type,
                    ScriptableRenderer* renderer, bool postProcessing);
  float renderScale_ = 1.0f;
  bool depthTexture_ = false;
  bool opaqueTexture_ = false;
  bool hdr_ = true;
  int msaa_ = 1;
  // The renderers the asset lists; each is built on first use.
  std::vector<engine::Ref<UniversalRendererData>> rendererData_;
  std::vector<std::unique_ptr<ScriptableRenderer>> renderers_;
  int defaultRenderer_ = 0;
};

}  // namespace render
