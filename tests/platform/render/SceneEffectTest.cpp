/*
 * Checks how effect settings are clamped and how an effect takes them over. Validate corrects the
 * raw values and rebuilds what is derived from them, while an effect reads its settings only on
 * being enabled. The system lists the enabled effects in the order they were enabled, and it
 * exists only once a pipeline asset is set.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/rendering/RenderPipelineAsset.h"
#include "render/SceneEffect.h"
#include "render/SceneEffectSystem.h"
#include "render/UniversalRenderPipelineAsset.h"

namespace scene_effect_test {

using namespace engine;
using namespace render;

TEST(SceneEffectSettings, ValidateClampsTheValuesAndRebuildsTheDerivedData) {
  struct Case {
    int32_t mode;
    float intensity, start, end;
    int32_t wantMode;
    float wantIntensity, wantStart, wantEnd;
    int32_t samples;
    float inverseRange;
  };
  // Mode is held to 0 through 2 and intensity to 0 through 100. The sample count halves with each
  // mode: 64, 32, 16. The inverse range is one over end minus start, so 0 to 50 gives 0.02; an
  // empty range gives 0 instead of dividing by zero.
  const Case cases[] = {
      {1, 10.0f, 0.0f, 50.0f, 1, 10.0f, 0.0f, 50.0f, 32, 0.02f},
      {-4, -1.0f, -5.0f, 20.0f, 0, 0.0f, 0.0f, 20.0f, 64, 0.05f},
      {9, 300.0f, 30.0f, 10.0f, 2, 100.0f, 30.0f, 30.0f, 16, 0.0f},  // an end before the start meets it
  };
  for (const Case& c : cases) {
    auto settings = ScriptableObject::CreateInstance<SceneEffectSettings>();
    settings->mode = c.mode, settings->intensity = c.intensity;
    settings->startDistance = c.start, settings->endDistance = c.end;
    EXPECT_EQ(settings->sampleCount(), 64) << "derived from the values it was made with";
    settings->Validate();
    EXPECT_EQ(settings->mode, c.wantMode);
    EXPECT_FLOAT_EQ(settings->intensity, c.wantIntensity);
    EXPECT_FLOAT_EQ(settings->startDistance, c.wantStart);
    EXPECT_FLOAT_EQ(settings->endDistance, c.wantEnd);
    EXPECT_EQ(settings->sampleCount(), c.samples);
    EXPECT_FLOAT_EQ(settings->inverseRange(), c.inverseRange);
    EXPECT_EQ(settings->validationCount(), 1);
  }
}

TEST(SceneEffect, TakesItsSettingsWhenEnabledAndIsListedByTheSystemWhileEnabled) {
  EXPECT_EQ(SceneEffectSystem::instance(), nullptr) << "no system without the pipeline";
  GraphicsSettings::set_defaultRenderPipeline(ScriptableObject::CreateInstance<UniversalRenderPipelineAsset>());
  SceneEffectSystem* system = SceneEffectSystem::instance();
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(SceneEffectSystem::instance(), system) << "made once";

  auto settings = ScriptableObject::CreateInstance<SceneEffectSettings>();
  auto object = GameObject::Create("Effect");
  // The object is inactive while the component is added, so the settings are in place before the
  // first enable. The second effect is enabled at once, without any.
  object->SetActive(false);
  auto first = object->AddComponent<SceneEffect>();
  first->settings = settings;
  object->SetActive(true);
  auto second = GameObject::Create("Second")->AddComponent<SceneEffect>();
  EXPECT_FALSE(second->applied()) << "no settings";
  EXPECT_EQ(system->effects(), (std::vector<SceneEffect*>{first.get(), second.get()}));

  settings->mode = 2;
  EXPECT_EQ(first->applied()->mode, 0) << "changed settings wait for the next enable";
  first->set_enabled(false);
  EXPECT_EQ(system->effects(), (std::vector<SceneEffect*>{second.get()}));
  first->set_enabled(true);
  EXPECT_EQ(first->applied()->mode, 2);
  EXPECT_EQ(first->enableCount(), 2);
  // Enabling again appends the effect at the end, so the two have changed places.
  EXPECT_EQ(system->effects(), (std::vector<SceneEffect*>{second.get(), first.get()}));
  // Destroying the object takes its effect off the list without a disable call.
  Object::DestroyImmediate(second->gameObjectPtr());
  EXPECT_EQ(system->effects(), (std::vector<SceneEffect*>{first.get()}));
}

}  // namespace scene_effect_test
