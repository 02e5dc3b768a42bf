/*
 * Runs command buffers immediately and recycles them through a shared pool. Get moves a buffer
 * from the free list, or a new one, to the lent list, and Release moves it back.
 */
#include "render/ScriptableRenderContext.h"

#include <algorithm>

#include "engine/rendering/Graphics.h"

namespace render {

void ScriptableRenderContext::ExecuteCommandBuffer(const engine::CommandBuffer& buffer) {
  ++executed_;
  engine::Graphics::ExecuteCommandBuffer(buffer);
}

namespace {
struct Pool {
  std::vector<std::unique_ptr<engine::CommandBuffer>> free;
  std::vector<std::unique_ptr<engine::CommandBuffer>> lent;
};
Pool& ThePool() {
  static Pool p;
  return p;
}
}  // namespace

engine::CommandBuffer* CommandBufferPool::Get(const std::string& name) {
  Pool& p = ThePool();
  std::unique_ptr<engine::CommandBuffer> cb;
  if (!p.free.empty()) {
    cb = std::move(p.free.back());
    p.free.pop_back();
  } else {
    cb = std::make_unique<engine::CommandBuffer>();
  }
  cb->Clear();
  cb->set_name(name);
  p.lent.push_back(std::move(cb));
  // Growing the list moves the owning pointers, not the buffers, so this raw pointer holds until
  // Release; after that the buffer may be lent to someone else.
  return p.lent.back().get();
}

void CommandBufferPool::Release(engine::CommandBuffer* buffer) {
  Pool& p = ThePool();
  auto it = std::find_if(p.lent.begin(), p.lent.end(), [&](const auto& u) { return u.get() == buffer; });
  // Also catches a second release of the same buffer, which would otherwise enter the free list
  // twice.
  if (it == p.lent.end()) return;
  (*it)->Clear();
  p.free.push_back(std::move(*it));
  p.lent.erase(it);
}

int32_t CommandBufferPool::outstanding() { return static_cast<int32_t>(ThePool().lent.size()); }

}  // namespace render
