#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Camera.h"
#include "render/RenderingData.h"
#include "engine/serialization/Fields.h"

namespace engine {
class Camera;
}

namespace render {

class ScriptableRenderer;

// The pipeline's per-camera settings, on the camera's object.
class UniversalAdditionalCameraData : public engine::Component {
 public:
  CameraRenderType renderType() const { return renderType_; }
  void set_renderType(CameraRenderType t) { renderType_ = t; }
  // Overlay cameras drawn over this base camera, in order.
  std::vector<engine::Ref<engine::Camera>>& cameraStack() { return stack_; }
  bool requiresColorTexture() const { return requiresColor_; }
  void set_requiresColorTexture(bool v) { requiresColor_ = v; }
  bool requiresDepthTexture() const { return requiresDepth_; }
  void set_requiresDepthTexture(bool v) { requiresDepth_ = v; }
  bool renderPostProcessing() const { return postProcessing_; }
  void set_renderPostProcessing(bool v) { postProcessing_ = v; }
  // Index into the pipeline asset's renderer list; -1 uses the default.
  void SetRenderer(int index) { rendererIndex_ = index; }
  int rendererIndex() const { return rendererIndex_; }
  ScriptableRenderer* scriptableRenderer() const;

  static void DescribeFields(engine::Fields<UniversalAdditionalCameraData>& f) {
    using D = UniversalAdditionalCameraData;
    f("renderType", &D::renderType_)("cameraStack", &D::stack_)("requiresColorTexture", &D::requiresColor_)(
        "requiresDepthTexture", &D::requiresDepth_)("renderPostProcessing", &D::postProcessing_)(
        "rendererIndex", &D::rendererIndex_);
  }

 private:
  CameraRenderType renderType_ = CameraRenderType::Base;
  std::vector<engine::Ref<engine::Camera>> stack_;
  bool requiresColor_ = false;
  bool requiresDepth_ = false;
  bool postProcessing_ = false;
  int rendererIndex_ = -1;
};

// The camera's data, added when missing (null for a null camera).
UniversalAdditionalCameraData* GetUniversalAdditionalCameraData(engine::Camera* camera);

}  // namespace render
