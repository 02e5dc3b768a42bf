#pragma once
#include <vector>

#include "engine/core/ScriptableObject.h"

namespace engine {

class Camera;

// A scriptable pipeline: renders the frame's cameras in place of the built-in path.
class RenderPipelineAsset : public ScriptableObject {
 public:
  virtual void RenderCameras(const std::vector<Camera*>& cameras) = 0;
};

// The project's default pipeline; the quality level's asset wins over it.
class GraphicsSettings {
 public:
  static Ref<RenderPipelineAsset> defaultRenderPipeline();
  static void set_defaultRenderPipeline(const Ref<RenderPipelineAsset>& asset);
  static Ref<RenderPipelineAsset> renderPipelineAsset() { return defaultRenderPipeline(); }
  static void set_renderPipelineAsset(const Ref<RenderPipelineAsset>& asset) { set_defaultRenderPipeline(asset); }
  // The quality level's asset, else the default one, else null (the built-in path).
  static Ref<RenderPipelineAsset> currentRenderPipeline();
};

}  // namespace engine
