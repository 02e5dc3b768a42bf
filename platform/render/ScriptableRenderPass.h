#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/rendering/CommandBuffer.h"
#include "render/RTHandle.h"
#include "render/RenderingData.h"
#include "render/ScriptableRenderContext.h"

namespace render {

// When a pass runs within a camera's rendering; any other int value orders between these.
enum class RenderPassEvent : int32_t {
  BeforeRendering = 0,
  BeforeRenderingShadows = 50,
  AfterRenderingShadows = 100,
  BeforeRenderingPrePasses = 150,
  AfterRenderingPrePasses = 200,
  BeforeRenderingGbuffer = 210,
  AfterRenderingGbuffer = 220,
  BeforeRenderingDeferredLights = 230,
  AfterRenderingDeferredLights = 240,
  BeforeRenderingOpaques = 250,
  AfterRenderingOpaques = 300,
  BeforeRenderingSkybox = 350,
  AfterRenderingSkybox = 400,
  BeforeRenderingTransparents = 450,
  AfterRenderingTransparents = 500,
  BeforeRenderingPostProcessing = 550,
  AfterRenderingPostProcessing = 600,
  AfterRendering = 1000,
};

enum class ScriptableRenderPassInput : int32_t { None = 0, Depth = 1, Normal = 2, Color = 4, Motion = 8 };
constexpr ScriptableRenderPassInput operator|(ScriptableRenderPassInput a, ScriptableRenderPassInput b) {
  return static_cast<ScriptableRenderPassInput>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

// A pass the renderer runs for a camera: OnCameraSetup, Configure, Execute, then OnCameraCleanup
// after every pass of the camera ran.
class ScriptableRenderPass {
 public:
  ScriptableRenderPass() = default;
  virtual ~ScriptableRenderPass() = default;

  RenderPassEvent renderPassEvent() const { return event_; }
  void set_renderPassEvent(RenderPassEvent e) { event_ = e; }
  void set_renderPassEvent(int32_t e) { event_ = static_cast<RenderPassEvent>(e); }

  virtual void OnCameraSetup(engine::CommandBuffer& /*cmd*/, const RenderingData& /*renderingData*/) {}
  virtual void Configure(engine::CommandBuffer& /*cmd*/, engine::RenderTextureDescriptor /*cameraTextureDescriptor*/) {}
  virtual void Execute(ScriptableRenderContext& context, RenderingData& renderingData) = 0;
  virtual void OnCameraCleanup(engine::CommandBuffer& /*cmd*/) {}

  void ConfigureInput(ScriptableRenderPassInput input) { input_ = input; }
  ScriptableRenderPassInput input() const { return input_; }
  void ConfigureTarget(const engine::RenderTargetIdentifier& color);
  void ConfigureTarget(const engine::RenderTargetIdentifier& color, const engine::RenderTargetIdentifier& depth);
  void ConfigureTarget(const std::shared_ptr<RTHandle>& color);
  void ConfigureClear(engine::ClearFlag flags, engine::Color color) {
    clearFlag_ = flags;
    clearColor_ = color;
  }
  // A full-screen copy from source into destination: through the material's pass when one is given,
  // otherwise a plain copy, bilinear when the source's texture filters bilinearly.
  void Blit(engine::CommandBuffer& cmd, const std::shared_ptr<RTHandle>& source,
            const std::shared_ptr<RTHandle>& destination, engine::Material* material = nullptr,
            int32_t passIndex = 0);
  const engine::RenderTargetIdentifier& colorAttachment() const { return color_; }
  const engine::RenderTargetIdentifier& depthAttachment() const { return depth_; }
  bool overrideCameraTarget() const { return overrideTarget_; }
  engine::ClearFlag clearFlag() const { return clearFlag_; }
  engine::Color clearColor() const { return clearColor_; }

  // The pass's name in records: set, else its type's name.
  const std::string& passName() const;
  void set_passName(std::string n) { name_ = std::move(n); }
  // The renderer resets the configured target before each camera.
  void ResetTarget();

 private:
  RenderPassEvent event_ = RenderPassEvent::AfterRenderingOpaques;
  ScriptableRenderPassInput input_ = ScriptableRenderPassInput::None;
  engine::RenderTargetIdentifier color_{engine::BuiltinRenderTextureType::CameraTarget};
  engine::RenderTargetIdentifier depth_{engine::BuiltinRenderTextureType::CameraTarget};
  bool overrideTarget_ = false;
  engine::ClearFlag clearFlag_ = engine::ClearFlag::None;
  engine::Color clearColor_ = engine::Color::black();
  std::string name_;
  mutable std::string typeName_;  // the type's name, made on first use
};

}  // namespace render
