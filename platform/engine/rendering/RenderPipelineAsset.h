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
  // The project's graphics settings, read before the first scene from settings/GraphicsSettings.json in
  // the content folder: {"defaultRenderPipeline": {"asset": "<address>"}}. Without the file the built-in
  // path renders; a file that cannot be read is logged, changes nothing and gives false.
  static bool LoadProjectSettings();
};

}  // namespace engine
