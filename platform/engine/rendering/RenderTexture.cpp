/*
 * Implements render textures as bookkeeping: size and created flag, the active texture, and a pool
 * of temporaries. GetTemporary hands out a free texture with an equal descriptor or makes a new
 * one, and ReleaseTemporary marks it free again without removing it from the pool. The pool and
 * its counts are shared by the whole process, and outstanding stays equal to gets minus releases.
 */
#include "engine/rendering/RenderTexture.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/serialization/Fields.h"

namespace engine {

namespace {
// Lists both free and handed-out textures; inUse_ on each texture tells them apart.
struct TemporaryPool {
  std::vector<Ref<RenderTexture>> textures;
  RenderTexture::TemporaryStats stats;
};
TemporaryPool& Pool() {
  static TemporaryPool pool;
  return pool;
}
Ref<RenderTexture>& ActiveTexture() {
  static Ref<RenderTexture> active;
  return active;
}
}  // namespace

RenderTexture* RenderTexture::active() { return ActiveTexture().get(); }
void RenderTexture::set_active(RenderTexture* rt) { ActiveTexture() = Ref<RenderTexture>(rt); }

void RenderTexture::set_descriptor(const RenderTextureDescriptor& desc) {
  desc_ = desc;
  // The base class keeps its own width and height, which must follow every change to the
  // descriptor.
  SyncSize();
}

void RenderTexture::set_width(int32_t w) {
  // The early return leaves the descriptor untouched; after Release the size can be changed again.
  if (created_) return Debug::LogError("Setting the width of an already created RenderTexture is not supported", this);
  desc_.width = w;
  SyncSize();
}

void RenderTexture::set_height(int32_t h) {
  if (created_) return Debug::LogError("Setting the height of an already created RenderTexture is not supported", this);
  desc_.height = h;
  SyncSize();
}

bool RenderTexture::Create() {
  if (desc_.width <= 0 || desc_.height <= 0) {
    Debug::LogError("RenderTexture.Create failed: width and height must be larger than 0");
    return false;
  }
  // Calling it again on a created texture of valid size changes nothing and returns true.
  created_ = true;
  return true;
}

// Clears only the flag: the descriptor stays, and a temporary keeps its place in the pool.
void RenderTexture::Release() { created_ = false; }

Ref<RenderTexture> RenderTexture::GetTemporary(int32_t width, int32_t height, int32_t depthBuffer,
                                               RenderTextureFormat format) {
  return GetTemporary(RenderTextureDescriptor(width, height, format, depthBuffer));
}

Ref<RenderTexture> RenderTexture::GetTemporary(const RenderTextureDescriptor& desc) {
  // Checked before any count changes, so a rejected request leaves the stats as they were.
  if (desc.width <= 0 || desc.height <= 0)
    throw std::invalid_argument("RenderTexture.GetTemporary: width and height must be larger than 0");
  TemporaryPool& pool = Pool();
  // Drops refs that no longer hold a texture, because the search below dereferences every entry.
  std::erase_if(pool.textures, [](const Ref<RenderTexture>& r) { return !r; });
  ++pool.stats.gets;
  ++pool.stats.outstanding;
  for (const Ref<RenderTexture>& r : pool.textures) {
    // Two gets of 256x256 without a release make "TempBuffer 1 256x256" and "TempBuffer 2
    // 256x256". Release the first and a third equal get returns it, with gets at 3 and created
    // still at 2.
    if (!r->inUse_ && r->desc_ == desc) {
      r->inUse_ = true;
      return r;
    }
  }
  Ref<RenderTexture> rt = Object::New<RenderTexture>(desc);
  rt->set_name("TempBuffer " + std::to_string(++pool.stats.created) + " " + std::to_string(desc.width) + "x" +
               std::to_string(desc.height));
  rt->temporary_ = true;
  rt->inUse_ = true;
  rt->Create();
  pool.textures.push_back(rt);
  return rt;
}

void RenderTexture::ReleaseTemporary(RenderTexture* rt) {
  if (!rt) return;
  TemporaryPool& pool = Pool();
  // inUse_ is cleared by the first release, so a second one lands here. A refusal leaves
  // outstanding alone, which keeps a double release from being subtracted twice.
  if (!rt->temporary_ || !rt->inUse_) {
    ++pool.stats.refusedReleases;
    Debug::LogError("Attempting to release RenderTexture that was not gotten as a temp buffer: " + rt->name());
    return;
  }
  rt->inUse_ = false;
  ++pool.stats.releases;
  --pool.stats.outstanding;
}

void RenderTextureDescriptor::DescribeFields(Fields<RenderTextureDescriptor>& f) {
  using D = RenderTextureDescriptor;
  f("width", &D::width)("height", &D::height)("colorFormat", &D::colorFormat)("depthBufferBits", &D::depthBufferBits)(
      "msaaSamples", &D::msaaSamples)("useMipMap", &D::useMipMap)("sRGB", &D::sRGB)(
      "useDynamicScale", &D::useDynamicScale);
}

void RenderTexture::DescribeFields(Fields<RenderTexture>& f) {
  f("descriptor", &RenderTexture::desc_)("filterMode", &RenderTexture::filterMode_)(
      "wrapMode", &RenderTexture::wrapMode_);
}

// Returns a copy, so a caller can compare the counts before and after some work.
RenderTexture::TemporaryStats RenderTexture::temporaryStats() { return Pool().stats; }

void RenderTexture::ResetTemporaryPoolForTests() {
  TemporaryPool& pool = Pool();
  // Destroys textures still handed out as well as free ones. This must come before the pool is
  // replaced, since its list is what finds them.
  for (const Ref<RenderTexture>& r : pool.textures)
    if (r) Object::DestroyImmediate(r.get());
  // Also restarts the numbering, so the next new temporary is "TempBuffer 1" again.
  pool = TemporaryPool{};
}

}  // namespace engine
