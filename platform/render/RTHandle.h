#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/RenderTypes.h"

namespace render {

// A render target the pipeline hands around: a render texture it owns, or an identifier it wraps.
class RTHandle {
 public:
  engine::RenderTexture* rt() const;
  const engine::RenderTargetIdentifier& nameID() const { return id_; }
  operator engine::RenderTargetIdentifier() const { return id_; }
  const std::string& name() const { return name_; }
  bool useScaling() const { return useScaling_; }
  engine::Vector2 scaleFactor() const { return scaleFactor_; }
  void SetScaling(bool useScaling, engine::Vector2 factor) {
    useScaling_ = useScaling;
    scaleFactor_ = factor;
  }
  // Destroys the texture the handle owns; a second release does nothing.
  void Release();
  bool released() const { return released_; }

 private:
  friend class RTHandles;
  engine::Ref<engine::RenderTexture> rt_;
  engine::RenderTargetIdentifier id_;
  std::string name_;
  bool owns_ = false;
  bool released_ = false;
  bool useScaling_ = false;
  engine::Vector2 scaleFactor_{1.0f, 1.0f};
};

class RTHandles {
 public:
  static std::shared_ptr<RTHandle> Alloc(const engine::RenderTextureDescriptor& desc,
                                         engine::FilterMode filter = engine::FilterMode::Point,
                                         engine::TextureWrapMode wrap = engine::TextureWrapMode::Repeat,
                                         bool isShadowMap = false, int32_t anisoLevel = 1, float mipMapBias = 0.0f,
                                         std::string name = {});
  static std::shared_ptr<RTHandle> Alloc(engine::RenderTexture* texture);
  static std::shared_ptr<RTHandle> Alloc(const engine::RenderTargetIdentifier& id, std::string name = {});
  static void Release(const std::shared_ptr<RTHandle>& handle) {
    if (handle) handle->Release();
  }
  // Textures allocated by handles and not yet released.
  static int32_t liveAllocations() { return live_; }
  static int32_t totalAllocations() { return total_; }

 private:
  friend class RTHandle;
  static inline int32_t live_ = 0;
  static inline int32_t total_ = 0;
};

class RenderingUtils {
 public:
  // Reallocates the handle when it is missing or its texture differs from the descriptor or
  // settings; true when it did.
  static bool ReAllocateIfNeeded(std::shared_ptr<RTHandle>& handle, const engine::RenderTextureDescriptor& desc,
                                 engine::FilterMode filter = engine::FilterMode::Point,
                                 engine::TextureWrapMode wrap = engine::TextureWrapMode::Repeat,
                                 bool isShadowMap = false, int32_t anisoLevel = 1, float mipMapBias = 0.0f,
                                 const std::string& name = {});
};

}  // namespace render
