#pragma once
#include <cstdint>
#include <memory>

#include "engine/math/Math.h"
#include "render/RTHandle.h"

namespace engine {
class CommandBuffer;
class Material;
}  // namespace engine

namespace render {

// Full-screen copies and draws, recorded into the command buffer as blits (the scale-bias in the
// command's vector).
class Blitter {
 public:
  // Copies source into destination (bilinear unless point filtering is asked).
  static void BlitCameraTexture(engine::CommandBuffer& cmd, const std::shared_ptr<RTHandle>& source,
                                const std::shared_ptr<RTHandle>& destination, float mipLevel = 0.0f,
                                bool bilinear = true);
  static void BlitCameraTexture(engine::CommandBuffer& cmd, const std::shared_ptr<RTHandle>& source,
                                const std::shared_ptr<RTHandle>& destination, engine::Material* material, int32_t pass);
  // Draws source through the material's pass into the current render target.
  static void BlitTexture(engine::CommandBuffer& cmd, const std::shared_ptr<RTHandle>& source,
                          engine::Vector4 scaleBias, engine::Material* material, int32_t pass);
};

}  // namespace render
