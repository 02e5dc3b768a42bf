/*
 * Checks how a Camera maps between world, viewport and screen, and which cameras the static
 * registry lists. Expected points come from closed-form formulas or from a second camera with
 * equal settings, and most mappings are also run backwards to the point they began with. The
 * perspective cases rely on the camera's defaults, a 60 degree field of view and a near plane at
 * 0.3. The screen size is shared by the whole program, so the camera helper sets it again before
 * it builds a camera.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/RenderTexture.h"
#include "platform/engine/math/MathExpect.h"

using namespace engine;

namespace {
// These must match the resolution that MakeCamera sets, since the expected pixels are computed
// from them.
constexpr float kW = 1920.0f, kH = 1080.0f;

// Camera projections are compared to a thousandth.
void ExpectClose(Vector3 a, Vector3 b, float tol = 1e-3f) { mathtest::ExpectNear(a, b, tol); }

Camera* MakeCamera(Vector3 position = Vector3::zero(), Vector3 euler = Vector3::zero()) {
  // One test below changes the resolution; setting it here keeps the others independent of the
  // order they run in.
  Screen::SetResolution(1920, 1080, false);
  auto go = GameObject::Create("Cam");
  go->transform()->set_position(position);
  go->transform()->set_eulerAngles(euler);
  return go->AddComponent<Camera>().get();
}

// Perspective screen point of a camera-space point (x right, y up, z forward), closed form.
Vector3 PerspectiveScreen(float x, float y, float z, float fov, float aspect) {
  // This is half the view's height at depth 1, so x / (z * t * aspect) and y / (z * t) run from -1
  // to 1 across the frame. With 60 degrees, (3, -2, 7) gives about (1361, 273, 7); the third value
  // stays the depth in world units.
  const float t = std::tan(fov * 0.5f * 3.14159265f / 180.0f);
  return {kW * 0.5f * (1.0f + x / (z * t * aspect)), kH * 0.5f * (1.0f + y / (z * t)), z};
}
}  // namespace

TEST(CameraProjection, PerspectiveWorldToScreenAndBack) {
  Camera* cam = MakeCamera();
  const float aspect = kW / kH;
  EXPECT_FLOAT_EQ(cam->aspect(), aspect);
  struct Case {
    Vector3 world;
  } cases[] = {{{0, 0, 10}}, {{3, -2, 7}}, {{-5, 4, 50}}, {{0.5f, 0.25f, 0.5f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world.ToString());
    const Vector3 expected = PerspectiveScreen(c.world.x, c.world.y, c.world.z, 60.0f, aspect);
    const Vector3 screen = cam->WorldToScreenPoint(c.world);
    ExpectClose(screen, expected, 2e-3f);
    // The way back works because the screen point's z still carries the depth; a pixel alone would
    // name a whole ray.
    ExpectClose(cam->ScreenToWorldPoint(screen), c.world, 2e-3f);
    const Vector3 vp = cam->WorldToViewportPoint(c.world);
    // Viewport points are the same pixels divided by the frame's size, with the depth left as it
    // is.
    ExpectClose(vp, {expected.x / kW, expected.y / kH, c.world.z}, 1e-5f);
    ExpectClose(cam->ViewportToWorldPoint(vp), c.world, 2e-3f);
  }
}

TEST(CameraProjection, MovedAndTurnedCamera) {
  // Yaw 90: forward is +x, right is -z, up is +y.
  Camera* cam = MakeCamera({1, 2, 3}, {0, 90, 0});
  // The offsets are 10 forward, 2 to the right and 1 up, which is the camera-space point (2, 1,
  // 10) used below.
  const Vector3 world = Vector3(1, 2, 3) + Vector3(10, 0, 0) + Vector3(0, 0, -2) + Vector3(0, 1, 0);
  ExpectClose(cam->WorldToScreenPoint(world), PerspectiveScreen(2, 1, 10, 60, kW / kH), 2e-3f);
  ExpectClose(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(world)), world, 2e-3f);
}

TEST(CameraProjection, Orthographic) {
  Camera* cam = MakeCamera();
  cam->set_orthographic(true);
  cam->set_orthographicSize(5);
  const float aspect = kW / kH;
  const Vector3 world(4, -3, 20);
  // Depth plays no part in x and y here. The half height is 5 and the half width 5 * 16 / 9 =
  // 8.89, so 4 to the right lands at pixel 1392 and 3 down at pixel 216.
  ExpectClose(cam->WorldToScreenPoint(world),
             {kW * 0.5f * (1 + 4 / (5 * aspect)), kH * 0.5f * (1 - 3.0f / 5.0f), 20}, 2e-3f);
  ExpectClose(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(world)), world, 2e-3f);
  // Orthographic rays are parallel, so the pixel moves the origin and not the direction. Pixel (0,
  // 0) is the bottom left corner.
  const Ray ray = cam->ScreenPointToRay({0, 0, 0});
  ExpectClose(ray.direction(), Vector3::forward(), 1e-5f);
  ExpectClose(ray.origin(), {-5 * aspect, -5, cam->nearClipPlane()}, 1e-3f);
}

TEST(CameraProjection, RaysStartOnTheNearPlane) {
  Camera* cam = MakeCamera();
  const Ray centre = cam->ScreenPointToRay({kW / 2, kH / 2, 0});
  ExpectClose(centre.origin(), {0, 0, 0.3f}, 1e-4f);
  ExpectClose(centre.direction(), Vector3::forward(), 1e-5f);
  const float t = std::tan(30.0f * 3.14159265f / 180.0f);
  const Ray corner = cam->ScreenPointToRay({kW, kH, 0});
  // The top right corner is one half width and one half height off the axis at depth 1.
  ExpectClose(corner.direction(), Vector3(t * kW / kH, t, 1).normalized(), 1e-4f);
}

TEST(CameraProjection, ViewportRectAndTargetTexture) {
  Camera* cam = MakeCamera();
  cam->set_rect(Rect(0.5f, 0.0f, 0.5f, 1.0f));
  EXPECT_EQ(cam->pixelRect(), Rect(960, 0, 960, 1080));
  // The aspect follows the part of the screen the camera covers, not the whole screen.
  EXPECT_FLOAT_EQ(cam->aspect(), 960.0f / 1080.0f);
  // The centre of the view lands in the middle of the right half.
  ExpectClose(cam->WorldToScreenPoint({0, 0, 5}), {1440, 540, 5}, 1e-3f);

  auto rt = Object::New<RenderTexture>(256, 128, 24);
  cam->set_targetTexture(rt.get());
  // The full rect is restored so that the pixel size is that of the whole texture, which now
  // stands in for the screen: 256 / 128 = 2.
  cam->set_rect(Rect(0, 0, 1, 1));
  EXPECT_EQ(cam->pixelWidth(), 256);
  EXPECT_EQ(cam->pixelHeight(), 128);
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
  // An aspect set by hand holds until ResetAspect, which goes back to the shape of the target.
  cam->set_aspect(1.0f);
  EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
  cam->ResetAspect();
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
}

TEST(CameraProjection, LensShiftMovesTheImage) {
  Camera* cam = MakeCamera();
  cam->set_lensShift({0.0f, 0.5f});
  // Half a frame up: the view axis lands on the bottom edge.
  EXPECT_NEAR(cam->WorldToViewportPoint({0, 0, 10}).y, 0.0f, 1e-5f);
  // The new shift replaces the old one. A quarter of a frame moves the axis from 0.5 to 0.25, and
  // the inverse mapping has to undo the same shift.
  cam->set_lensShift({0.25f, 0.0f});
  EXPECT_NEAR(cam->WorldToViewportPoint({0, 0, 10}).x, 0.25f, 1e-5f);
  ExpectClose(cam->ViewportToWorldPoint({0.25f, 0.5f, 10}), {0, 0, 10}, 1e-3f);
}

TEST(CameraProjection, CustomMatricesUntilReset) {
  Camera* cam = MakeCamera();
  const Matrix4x4 ortho = Matrix4x4::Ortho(-1, 1, -1, 1, 0.1f, 100);
  cam->set_projectionMatrix(ortho);
  EXPECT_EQ(cam->projectionMatrix(), ortho);
  cam->ResetProjectionMatrix();
  // After the reset the matrix is built from the camera's own settings again, not from the last
  // matrix set.
  EXPECT_EQ(cam->projectionMatrix(), Matrix4x4::Perspective(60, kW / kH, 0.3f, 1000));
  // The view matrix flips z: a point in front of the camera has negative view z.
  EXPECT_NEAR(cam->worldToCameraMatrix().MultiplyPoint3x4({0, 0, 4}).z, -4.0f, 1e-5f);
  cam->set_worldToCameraMatrix(Matrix4x4::identity());
  EXPECT_TRUE(cam->worldToCameraMatrix().isIdentity());
  cam->ResetWorldToCameraMatrix();
  // Even an unmoved, unturned camera has a view matrix other than identity, because of the z flip.
  EXPECT_FALSE(cam->worldToCameraMatrix().isIdentity());
}

TEST(CameraProjection, GpuProjectionReversesDepthAndFlipsForTextures) {
  const Matrix4x4 p = Matrix4x4::Perspective(60, 1, 1, 100);
  const Matrix4x4 gpu = GL::GetGPUProjectionMatrix(p, false);
  auto depth = [&](const Matrix4x4& m, float z) {
    // The point is put at -z because view space looks along negative z; dividing by w gives the
    // depth the GPU compares.
    const Vector4 c = m * Vector4(0, 0, -z, 1);
    return c.z / c.w;
  };
  // Depth is reversed: the near plane at 1 maps to 1 and the far plane at 100 to 0.
  EXPECT_NEAR(depth(gpu, 1), 1.0f, 1e-5f);
  EXPECT_NEAR(depth(gpu, 100), 0.0f, 1e-5f);
  const Matrix4x4 tex = GL::GetGPUProjectionMatrix(p, true);
  // Drawing into a texture turns the image upside down, which shows as a negated y scale.
  EXPECT_FLOAT_EQ(tex.m11, -p.m11);
  EXPECT_FLOAT_EQ(gpu.m11, p.m11);
}

TEST(CameraProjection, KeptMatricesFollowEveryChange) {
  Camera* cam = MakeCamera({1, 2, 3}, {10, 20, 0});
  auto parent = GameObject::Create("Rig");
  // Passing true keeps the world pose, so the camera starts where it was made but follows the rig
  // from now on.
  cam->transform()->SetParent(parent->transformPtr(), true);
  const Vector3 world(3, -1, 25);
  const Vector3 screen(400, 300, 12);
  // The changes add up from row to row, so their order matters. The resolution row first resets
  // the aspect, as the 1.5 set before it would hide the new screen shape, and the orthographic
  // size has an effect only once the camera is orthographic.
  struct Change {
    const char* what;
    std::function<void(Camera&)> apply;
  } changes[] = {
      {"moved", [](Camera& c) { c.transform()->set_position({4, 5, 6}); }},
      {"turned", [](Camera& c) { c.transform()->set_eulerAngles({0, 45, 5}); }},
      {"parent moved", [&](Camera&) { parent->transform()->set_position({0, 1, 0}); }},
      {"field of view", [](Camera& c) { c.set_fieldOfView(40); }},
      {"near plane", [](Camera& c) { c.set_nearClipPlane(1); }},
      {"far plane", [](Camera& c) { c.set_farClipPlane(80); }},
      {"lens shift", [](Camera& c) { c.set_lensShift({0.1f, 0}); }},
      {"aspect", [](Camera& c) { c.set_aspect(1.5f); }},
      {"resolution", [](Camera& c) { c.ResetAspect(); Screen::SetResolution(1280, 720, false); }},
      {"orthographic", [](Camera& c) { c.set_orthographic(true); }},
      {"orthographic size", [](Camera& c) { c.set_orthographicSize(9); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    (void)cam->WorldToScreenPoint(world);  // the matrices before the change are kept
    change.apply(*cam);
    // A camera with the same settings that has kept nothing yet.
    auto fresh = GameObject::Create("Fresh")->AddComponent<Camera>();
    // The world pose is copied because the fresh camera has no parent. A setting left out of these
    // copies would make the two cameras differ for a reason other than a stale matrix.
    fresh->transform()->SetPositionAndRotation(cam->transform()->position(), cam->transform()->rotation());
    fresh->set_fieldOfView(cam->fieldOfView());
    fresh->set_nearClipPlane(cam->nearClipPlane());
    fresh->set_farClipPlane(cam->farClipPlane());
    fresh->set_lensShift(cam->lensShift());
    fresh->set_orthographic(cam->orthographic());
    fresh->set_orthographicSize(cam->orthographicSize());
    fresh->set_aspect(cam->aspect());
    ExpectClose(cam->WorldToScreenPoint(world), fresh->WorldToScreenPoint(world), 1e-2f);
    ExpectClose(cam->ScreenToWorldPoint(screen), fresh->ScreenToWorldPoint(screen), 1e-3f);
    Object::DestroyImmediate(fresh->gameObjectPtr());
  }
}

TEST(CameraRegistry, MainAndAllCameras) {
  Camera* a = MakeCamera();
  // An enabled camera is not enough: the main camera must also carry the tag.
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* b = MakeCamera();
  b->gameObjectPtr()->set_tag("MainCamera");
  EXPECT_EQ(Camera::main(), b);
  EXPECT_EQ(Camera::allCamerasCount(), 2);
  // Disabling takes the camera out of both the main lookup and the list, though its object still
  // exists. That is why destroying the other one brings the count to 0.
  b->set_enabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{a});
  Object::DestroyImmediate(a->gameObjectPtr());
  EXPECT_EQ(Camera::allCamerasCount(), 0);
}
