/*
 * Checks that effect components keep the values they are given, and that device capabilities and
 * the platform flag can be overridden. The first test parses a prefab from JSON text, adds a
 * material in code, instantiates it and reads the values back from the copy. The second switches
 * static settings, which belong to the whole program and not to an object.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/WindZone.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Projector.h"
#include "engine/rendering/SystemInfo.h"
#include "engine/serialization/PrefabFile.h"

using namespace engine;

// The projector, the wind zone and the particle renderer keep their values, from code and from content,
// and a copy of the effect shares the assets they name.
TEST(EffectStandIns, ProjectorWindZoneAndParticleRendererKeepTheirValues) {
  // Fields left out of the text keep their defaults, which the checks on the copy and on freshly
  // added components rely on.
  const char* text = R"({"root": {"id": 1, "name": "Effect", "components": [
      {"type": "Projector", "fields": {"orthographicSize": 2.5, "orthographic": true}},
      {"type": "WindZone", "fields": {"mode": 1, "windMain": -0.75}},
      {"type": "ParticleSystemRenderer", "fields": {}}]}})";
  auto loaded = PrefabFile::Parse(text, "Effect.json");
  ASSERT_TRUE(loaded.prefab);
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  ASSERT_TRUE(loaded.report.ok()) << loaded.report.errors.front();
  EXPECT_TRUE(loaded.report.warnings.empty()) << loaded.report.warnings.front();

  auto trail = Object::New<Material>();
  trail->set_name("Trail");
  // The material is set on the prefab before it is instantiated, so the copy can only have it from
  // there.
  loaded.prefab->GetComponent<ParticleSystemRenderer>()->set_trailMaterial(trail.get());
  auto effect = Object::Instantiate(Ref<GameObject>(loaded.prefab.get()));

  auto projector = effect->GetComponent<Projector>();
  ASSERT_TRUE(projector);
  EXPECT_FLOAT_EQ(projector->orthographicSize(), 2.5f);
  EXPECT_TRUE(projector->orthographic());
  EXPECT_EQ(projector->material(), nullptr);
  auto wind = effect->GetComponent<WindZone>();
  ASSERT_TRUE(wind);
  EXPECT_EQ(wind->mode(), WindZoneMode::Spherical);
  EXPECT_FLOAT_EQ(wind->windMain(), -0.75f);
  // The text does not set the turbulence, so this is the default.
  EXPECT_FLOAT_EQ(wind->windTurbulence(), 1.0f);
  auto renderer = effect->GetComponent<ParticleSystemRenderer>();
  ASSERT_TRUE(renderer);
  EXPECT_EQ(renderer->trailMaterial(), trail.get());  // an asset: shared, not copied
  // A lookup by the base type finds the same component as one by its own type.
  EXPECT_EQ(effect->GetComponent<Renderer>(), renderer);

  auto fresh = GameObject::Create("Fresh");
  EXPECT_FLOAT_EQ(fresh->AddComponent<Projector>()->orthographicSize(), 10.0f);
  EXPECT_FLOAT_EQ(fresh->AddComponent<WindZone>()->windMain(), 1.0f);
  EXPECT_EQ(fresh->AddComponent<ParticleSystemRenderer>()->trailMaterial(), nullptr);
  // Destroying the asset makes the component's reference read as null, even while a local
  // reference to the material is still held.
  Object::DestroyImmediate(trail.get());
  EXPECT_EQ(renderer->trailMaterial(), nullptr);
}

TEST(EffectStandIns, DeviceCapsAndPlatformAreSettableForTests) {
  EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::RGB565));
  EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::Default));
  // Support is kept per format, so switching this one off must leave ARGB32 as it was.
  SystemInfo::SetRenderTextureFormatSupported(RenderTextureFormat::RGB565, false);
  EXPECT_FALSE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::RGB565));
  EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::ARGB32));
  // The setting is static, so it is put back by hand.
  SystemInfo::SetRenderTextureFormatSupported(RenderTextureFormat::RGB565, true);
  EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::RGB565));

  EXPECT_FALSE(Application::isMobilePlatform());
  Application::SetMobilePlatform(true);
  EXPECT_TRUE(Application::isMobilePlatform());
  EXPECT_TRUE(Application::isPlaying());
}
