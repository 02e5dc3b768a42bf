#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/rendering/CommandBuffer.h"

namespace render {

// The pipeline's render context: executing a command buffer runs it now (engine::Graphics records
// it); Submit is counted.
class ScriptableRenderContext {
 public:
  void ExecuteCommandBuffer(const engine::CommandBuffer& buffer);
  void Submit() { ++submits_; }
  int32_t submitCount() const { return submits_; }
  int32_t executedBuffers() const { return executed_; }

 private:
  int32_t submits_ = 0;
  int32_t executed_ = 0;
};

// Command buffers lent to passes for one execution.
class CommandBufferPool {
 public:
  static engine::CommandBuffer* Get(const std::string& name = {});
  // Clears the buffer and takes it back; a buffer not lent by the pool is ignored.
  static void Release(engine::CommandBuffer* buffer);
  static int32_t outstanding();
};

}  // namespace render
