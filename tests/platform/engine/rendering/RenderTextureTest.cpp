/*
 * Follows render textures through creation, release and reuse, with the statistics of the
 * temporary pool as the main evidence. Exact counts are expected, so the statistics have to start
 * at zero in each test. Temporaries are obtained either directly or by a command buffer attached
 * to a camera; in the second case they live while that camera renders and are released when it
 * ends. Textures built with a plain constructor stay outside the pool.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/CommandBuffer.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/RenderTexture.h"

using namespace engine;

TEST(TemporaryRenderTexture, ReleasedExactlyOnce) {
  Ref<RenderTexture> a = RenderTexture::GetTemporary(64, 32, 0, RenderTextureFormat::ARGB32);
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->IsCreated());
  EXPECT_TRUE(a->temporaryInUse());
  EXPECT_EQ(a->width(), 64);
  EXPECT_EQ(RenderTexture::temporaryStats().outstanding, 1);

  RenderTexture::ReleaseTemporary(a);
  EXPECT_FALSE(a->temporaryInUse());
  auto s = RenderTexture::temporaryStats();
  EXPECT_EQ(s.releases, 1);
  // Outstanding is what has been handed out and not yet returned, so it drops back to zero here.
  EXPECT_EQ(s.outstanding, 0);

  // A second release is refused, logged and counted; the pool is not disturbed.
  Debug::ClearCaptured();
  RenderTexture::ReleaseTemporary(a);
  s = RenderTexture::temporaryStats();
  EXPECT_EQ(s.releases, 1);
  EXPECT_EQ(s.refusedReleases, 1);
  EXPECT_EQ(s.outstanding, 0);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "not gotten as a temp buffer"));

  // A released texture is handed out again for the same descriptor, a new one otherwise.
  Ref<RenderTexture> b = RenderTexture::GetTemporary(64, 32, 0, RenderTextureFormat::ARGB32);
  EXPECT_EQ(b.get(), a.get());
  // The only free match is already in use as b, so a second texture has to be made.
  Ref<RenderTexture> c = RenderTexture::GetTemporary(64, 32, 0, RenderTextureFormat::ARGB32);
  EXPECT_NE(c.get(), b.get());
  EXPECT_EQ(RenderTexture::temporaryStats().created, 2);
}

TEST(TemporaryRenderTexture, OwnTexturesAreNotTemporary) {
  auto rt = Object::New<RenderTexture>(16, 16, 0);
  RenderTexture::ReleaseTemporary(rt);
  // A texture that did not come from the pool is refused and counted like a double release.
  EXPECT_EQ(RenderTexture::temporaryStats().refusedReleases, 1);
  EXPECT_THROW(RenderTexture::GetTemporary(0, 16), std::invalid_argument);
}

TEST(RenderTexture, CreateReleaseDescriptor) {
  auto rt = Object::New<RenderTexture>(0, 0, 0);
  // An empty size makes creation return false, while asking the pool for one throws.
  EXPECT_FALSE(rt->Create());
  RenderTextureDescriptor d(128, 64, RenderTextureFormat::R16, 0);
  rt->set_descriptor(d);
  EXPECT_TRUE(rt->Create());
  Debug::ClearCaptured();
  rt->set_width(10);  // refused while created
  EXPECT_EQ(rt->width(), 128);
  EXPECT_EQ(Debug::CountOf(LogType::Error), 1u);
  rt->Release();
  rt->set_width(10);
  EXPECT_EQ(rt->descriptor().width, 10);
  // The game's resize: a new descriptor, then release and create again.
  rt->Create();
  d.width = 256;
  // Unlike the width alone, a whole descriptor is accepted while the texture exists; it shows its
  // effect after release and creation.
  rt->set_descriptor(d);
  rt->Release();
  EXPECT_TRUE(rt->Create());
  EXPECT_EQ(rt->width(), 256);
  rt->DiscardContents();
  EXPECT_EQ(rt->discardCount(), 1);
}

TEST(TemporaryRenderTexture, CommandBufferTargetsAreReleasedWhenTheCameraEnds) {
  auto go = GameObject::Create("Cam");
  Camera* cam = go->AddComponent<Camera>().get();
  CommandBuffer cb("temps");
  const int id = Shader::PropertyToID("_TempA");
  const int other = Shader::PropertyToID("_TempB");
  cb.GetTemporaryRT(id, 32, 32);
  cb.GetTemporaryRT(other, 16, 16);
  cb.ReleaseTemporaryRT(other);  // released by the buffer; the first is left to the engine
  cam->AddCommandBuffer(CameraEvent::BeforeForwardAlpha, &cb);
  for (int frame = 0; frame < 3; ++frame) Player::Step();
  const auto s = RenderTexture::temporaryStats();
  EXPECT_EQ(s.gets, 6);
  // Three frames with two targets make six: three released by the buffer and three by the engine
  // at the end of the camera.
  EXPECT_EQ(s.releases, 6);
  EXPECT_EQ(s.refusedReleases, 0);
  EXPECT_EQ(s.outstanding, 0);
  EXPECT_EQ(s.created, 2);  // reused every frame
  // Once the camera has ended, the id no longer leads to a texture.
  EXPECT_EQ(Graphics::TemporaryTarget(id), nullptr);
}

TEST(TemporaryRenderTexture, NegativeSizesAreTheCameraSizeDivided) {
  auto go = GameObject::Create("Cam");
  Camera* cam = go->AddComponent<Camera>().get();
  cam->set_pixelRect(Rect(0, 0, 640, 360));
  CommandBuffer cb("sized");
  const int full = Shader::PropertyToID("_TempFull");
  const int half = Shader::PropertyToID("_TempHalf");
  // A size of -n means the camera's pixel size divided by n, so -1 is full size and the -2 below
  // is half.
  cb.GetTemporaryRT(full, -1, -1, 0, FilterMode::Bilinear, RenderTextureFormat::RGB565);
  cb.GetTemporaryRT(half, -2, -2);
  std::vector<Vector2> sizes;
  std::vector<RenderTextureFormat> formats;
  // The sizes are read inside the callback because the targets are still alive there; after the
  // step they would be gone.
  Camera::onPostRender() += [&](Camera*) {
    for (int id : {full, half}) {
      RenderTexture* rt = Graphics::TemporaryTarget(id);
      ASSERT_NE(rt, nullptr);
      sizes.emplace_back(static_cast<float>(rt->width()), static_cast<float>(rt->height()));
      formats.push_back(rt->descriptor().colorFormat);
    }
  };
  cam->AddCommandBuffer(CameraEvent::BeforeForwardAlpha, &cb);
  Player::Step();
  // 640 x 360 divided by 2 is 320 x 180.
  EXPECT_EQ(sizes, (std::vector<Vector2>{Vector2(640, 360), Vector2(320, 180)}));
  EXPECT_EQ(formats[0], RenderTextureFormat::RGB565);
}
