/*
 * Carries one camera's settings by reference through the renderer's features and passes.
 */
#pragma once
#include "engine/rendering/RenderTypes.h"

namespace engine {
class Camera;
}

namespace render {

class ScriptableRenderer;

enum class CameraRenderType : int32_t { Base = 0, Overlay = 1 };

struct CameraData {
  // Not owned, and may be null: the renderer then records its passes under an empty camera name.
  engine::Camera* camera = nullptr;
  engine::CameraType cameraType = engine::CameraType::Game;
  CameraRenderType renderType = CameraRenderType::Base;
  engine::RenderTextureDescriptor cameraTargetDescriptor;
  // Not owned; ScriptableRenderer::Execute sets it before calling any feature.
  ScriptableRenderer* renderer = nullptr;
  float renderScale = 1.0f;
  bool requiresDepthTexture = false;
  bool requiresOpaqueTexture = false;
  bool postProcessEnabled = false;
  bool isSceneViewCamera() const { return cameraType == engine::CameraType::SceneView; }
  bool isPreviewCamera() const { return cameraType == engine::CameraType::Preview; }
};

struct RenderingData {
  CameraData cameraData;
  bool postProcessingEnabled = false;
};

}  // namespace render
