/*
 * Creates, wraps, replaces and releases render target handles. The descriptor form of Alloc makes
 * a texture and marks the handle as its owner, while the other two forms only wrap what they are
 * given. Release destroys owned textures alone, and ReAllocateIfNeeded combines Release and Alloc
 * when a handle no longer fits.
 */
#include "render/RTHandle.h"

#include "engine/rendering/RenderTexture.h"

namespace render {

engine::RenderTexture* RTHandle::rt() const { return rt_.get(); }

void RTHandle::Release() {
  if (released_) return;
  released_ = true;
  // Only handles from the descriptor form of Alloc raised live_, so only they lower it; a wrapped
  // texture is let go without being destroyed.
  if (owns_ && rt_) {
    rt_->Release();
    engine::Object::DestroyImmediate(rt_.get());
    --RTHandles::live_;
  }
  rt_.reset();
}

std::shared_ptr<RTHandle> RTHandles::Alloc(const engine::RenderTextureDescriptor& desc, engine::FilterMode filter,
                                           engine::TextureWrapMode wrap, bool, int32_t anisoLevel, float mipMapBias,
                                           std::string name) {
  auto h = std::make_shared<RTHandle>();
  engine::Ref<engine::RenderTexture> rt = engine::Object::New<engine::RenderTexture>(desc);
  rt->set_filterMode(filter);
  rt->set_wrapMode(wrap);
  rt->set_anisoLevel(anisoLevel);
  rt->set_mipMapBias(mipMapBias);
  rt->set_name(name);
  rt->Create();
  h->rt_ = rt;
  h->id_ = engine::RenderTargetIdentifier(rt.get());
  // Moved only now, because set_name above still reads it.
  h->name_ = std::move(name);
  h->owns_ = true;
  ++live_;
  ++total_;
  return h;
}

std::shared_ptr<RTHandle> RTHandles::Alloc(engine::RenderTexture* texture) {
  auto h = std::make_shared<RTHandle>();
  h->rt_ = engine::Ref<engine::RenderTexture>(texture);
  h->id_ = engine::RenderTargetIdentifier(texture);
  if (texture) h->name_ = texture->name();
  return h;
}

// With no texture behind it, rt() is null, so ReAllocateIfNeeded always replaces such a handle.
std::shared_ptr<RTHandle> RTHandles::Alloc(const engine::RenderTargetIdentifier& id, std::string name) {
  auto h = std::make_shared<RTHandle>();
  h->id_ = id;
  h->name_ = std::move(name);
  return h;
}

bool RenderingUtils::ReAllocateIfNeeded(std::shared_ptr<RTHandle>& handle, const engine::RenderTextureDescriptor& desc,
                                        engine::FilterMode filter, engine::TextureWrapMode wrap, bool isShadowMap,
                                        int32_t anisoLevel, float mipMapBias, const std::string& name) {
  if (handle && !handle->released()) {
    const engine::RenderTexture* rt = handle->rt();
    // One difference is enough, even in the name alone: the same descriptor with anisoLevel 2
    // instead of 1 gives a new texture.
    if (rt && rt->descriptor() == desc && rt->filterMode() == filter && rt->wrapMode() == wrap &&
        rt->anisoLevel() == anisoLevel && rt->mipMapBias() == mipMapBias && handle->name() == name)
      return false;
    // Replacing the shared pointer alone would not run Release, leaving live_ too high; other
    // holders of the old handle now see released() as true.
    handle->Release();
  }
  handle = RTHandles::Alloc(desc, filter, wrap, isShadowMap, anisoLevel, mipMapBias, name);
  return true;
}

}  // namespace render
