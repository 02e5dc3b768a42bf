#pragma once
#include <cstdint>

#include "engine/rendering/Texture.h"

namespace engine {

// A render target as state: its descriptor, whether it is created, and how often its contents
// were discarded. Temporary textures come from a pool that tracks every get and release.
class RenderTexture : public Texture {
 public:
  RenderTexture() = default;
  explicit RenderTexture(const RenderTextureDescriptor& desc) : desc_(desc) { SyncSize(); }
  RenderTexture(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format = RenderTextureFormat::Default)
      : desc_(width, height, format, depth) { SyncSize(); }

  const RenderTextureDescriptor& descriptor() const { return desc_; }
  void set_descriptor(const RenderTextureDescriptor& desc);
  // Refused with an error in the engine log while the texture is created, as the engine does.
  int32_t width() const override { return desc_.width; }
  int32_t height() const override { return desc_.height; }
  void set_width(int32_t w) override;
  void set_height(int32_t h) override;
  RenderTextureFormat format() const { return desc_.colorFormat; }
  int32_t depth() const { return desc_.depthBufferBits; }
  int32_t antiAliasing() const { return desc_.msaaSamples; }

  // False (and nothing created) when the size is not positive.
  bool Create();
  void Release();
  bool IsCreated() const { return created_; }
  void DiscardContents() { ++discardCount_; }
  int32_t discardCount() const { return discardCount_; }
  bool isTemporary() const { return temporary_; }

  static RenderTexture* active();
  static void set_active(RenderTexture* rt);

  // A texture from the temporary pool (reused when a released one matches the descriptor).
  static Ref<RenderTexture> GetTemporary(const RenderTextureDescriptor& desc);
  static Ref<RenderTexture> GetTemporary(int32_t width, int32_t height, int32_t depthBuffer = 0,
                                         RenderTextureFormat format = RenderTextureFormat::Default);
  // Returns a temporary texture to the pool. A texture that is not temporary, or is already back in
  // the pool, is refused with an error in the engine log and counted.
  static void ReleaseTemporary(RenderTexture* rt);
  static void ReleaseTemporary(const Ref<RenderTexture>& rt) { ReleaseTemporary(rt.get()); }

  // Pool records for tests: gets, releases, refused releases, textures out of the pool now.
  struct TemporaryStats {
    int64_t gets = 0;
    int64_t releases = 0;
    int64_t refusedReleases = 0;
    int64_t outstanding = 0;
    int64_t created = 0;  // distinct textures the pool made
  };
  static TemporaryStats temporaryStats();
  // Destroys the pool's textures and zeroes its counts, as in a fresh process (between tests).
  static void ResetTemporaryPoolForTests();
  static void DescribeFields(Fields<RenderTexture>& f);
  // Whether this temporary texture is currently handed out.
  bool temporaryInUse() const { return temporary_ && inUse_; }

 private:
  void SyncSize() {
    width_ = desc_.width;
    height_ = desc_.height;
  }
  RenderTextureDescriptor desc_;
  bool created_ = false;
  bool temporary_ = false;
  bool inUse_ = false;
  int32_t discardCount_ = 0;
};

}  // namespace engine
