/*
 * Checks the scene-wide lighting state, screen capture and the way rendering components are cloned
 * or filled from content. The lighting and capture tests work on static state, so a value set
 * through one call is read back through another and the exact counts assume a fresh start. The
 * component tests go through the serialized fields instead, once by instantiating an object and
 * once by reading JSON into a texture made by the type registry.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/ScreenCapture.h"
#include "engine/rendering/Texture.h"
#include "engine/serialization/Serialization.h"

using namespace engine;

TEST(Lighting, SettingsAndNearestProbe) {
  EXPECT_EQ(LightmapSettings::lightProbes(), nullptr);  // a scene without probes
  SphericalHarmonicsL2 sh;
  RenderSettings::set_ambientLight(Color(0.1f, 0.2f, 0.3f));
  LightProbes::GetInterpolatedProbe({0, 0, 0}, nullptr, sh);
  // Without probes the ambient colour stands in; the first index is the colour channel, so 1 reads
  // the green 0.2.
  EXPECT_FLOAT_EQ(sh(1, 0), 0.2f);

  auto probes = Object::New<LightProbes>();
  SphericalHarmonicsL2 a, b;
  a(0, 0) = 1;
  b(0, 0) = 2;
  probes->set_positions({{0, 0, 0}, {10, 0, 0}});
  probes->set_bakedProbes({a, b});
  LightmapSettings::set_lightProbes(probes.get());
  // x = 8 is 8 units from the first probe and 2 from the second, so the second is returned whole,
  // with no blend by distance.
  LightProbes::GetInterpolatedProbe({8, 0, 0}, nullptr, sh);
  EXPECT_EQ(sh, b);

  auto sunObject = GameObject::Create("Sun");
  auto sun = sunObject->AddComponent<Light>();
  auto sky = Object::New<Material>();
  RenderSettings::set_sun(sun.get());
  RenderSettings::set_skybox(sky.get());
  RenderSettings::set_fog(true);
  EXPECT_EQ(RenderSettings::sun(), sun.get());
  EXPECT_EQ(RenderSettings::skybox(), sky.get());
  Object::DestroyImmediate(sunObject.get());
  // The setting reads as null once its object is destroyed, even though the local handle is still
  // in scope.
  EXPECT_EQ(RenderSettings::sun(), nullptr);
}

TEST(ScreenCapture, IntoRenderTextureAndAsTexture) {
  Screen::SetResolution(64, 32, false);
  auto go = GameObject::Create("Cam");
  go->set_tag("MainCamera");
  go->AddComponent<Camera>()->set_backgroundColor(Color(0, 0, 1, 0));
  Ref<RenderTexture> rt = RenderTexture::GetTemporary(Screen::width(), Screen::height(), 0, RenderTextureFormat::ARGB32);
  ScreenCapture::CaptureScreenshotIntoRenderTexture(rt.get());
  EXPECT_EQ(ScreenCapture::lastTarget(), rt.get());
  Ref<Texture2D> tex = ScreenCapture::CaptureScreenshotAsTexture();
  EXPECT_EQ(tex->width(), 64);
  // The background was given alpha 0, yet the captured pixel comes back opaque.
  EXPECT_EQ(tex->GetPixel(10, 10), Color(0, 0, 1, 1));
  // Both kinds of capture add to the same counter: one into the render texture, one as a new
  // texture.
  EXPECT_EQ(ScreenCapture::captureCount(), 2);
  EXPECT_THROW(ScreenCapture::CaptureScreenshotIntoRenderTexture(nullptr), std::invalid_argument);
}

TEST(RenderingComponents, SerializedFieldsTravelWithClones) {
  auto go = GameObject::Create("Cam");
  auto cam = go->AddComponent<Camera>();
  cam->set_fieldOfView(35);
  cam->set_cullingMask(1 << 4);
  cam->set_rect(Rect(0, 0, 0.5f, 0.5f));
  auto mat = Object::New<Material>();
  auto r = go->AddComponent<MeshRenderer>();
  r->set_sharedMaterial(mat.get());
  auto clone = Object::Instantiate(go);
  auto cc = clone->GetComponent<Camera>();
  EXPECT_FLOAT_EQ(cc->fieldOfView(), 35);
  EXPECT_EQ(cc->cullingMask(), 1 << 4);
  EXPECT_EQ(cc->rect(), Rect(0, 0, 0.5f, 0.5f));
  // The material lies outside the cloned hierarchy, so the clone points to the same one instead of
  // a copy.
  EXPECT_EQ(clone->GetComponent<MeshRenderer>()->sharedMaterial(), mat.get());
}

TEST(RenderingComponents, RenderTextureFromContentFields) {
  const TypeInfo* info = TypeRegistry::Find("RenderTexture");
  ASSERT_NE(info, nullptr);
  std::shared_ptr<Object> obj = info->create();
  // Casting to a reference throws if the registry made another type, so the test cannot go on with
  // a wrong object.
  auto& rt = dynamic_cast<RenderTexture&>(*obj);
  ReadContext context("video.json");
  // Enum fields are given as numbers here; filterMode 0 must arrive as Point.
  Serialization::ReadFields(rt, Json::parse(R"({"descriptor": {"width": 640, "height": 360, "colorFormat": 0},
                                                "filterMode": 0})"),
                            context);
  EXPECT_TRUE(context.errors.empty());
  EXPECT_EQ(rt.width(), 640);
  EXPECT_EQ(rt.height(), 360);
  EXPECT_EQ(rt.filterMode(), FilterMode::Point);
  EXPECT_TRUE(rt.Create());
}
