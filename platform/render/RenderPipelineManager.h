#pragma once
#include <vector>

#include "engine/core/Event.h"

namespace engine {
class Camera;
}

namespace render {

class ScriptableRenderContext;

// The scriptable pipeline's rendering events, raised by UniversalRenderPipelineAsset as it renders.
class RenderPipelineManager {
 public:
  static engine::Event<ScriptableRenderContext&, const std::vector<engine::Camera*>&>& beginContextRendering();
  static engine::Event<ScriptableRenderContext&, const std::vector<engine::Camera*>&>& endContextRendering();
  static engine::Event<ScriptableRenderContext&, engine::Camera*>& beginCameraRendering();
  static engine::Event<ScriptableRenderContext&, engine::Camera*>& endCameraRendering();
};

}  // namespace render
