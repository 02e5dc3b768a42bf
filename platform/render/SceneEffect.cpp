/*
 * Clamps the effect's settings, copies them into components as they are enabled, and keeps the
 * list of enabled components in a shared system. Later edits to the settings reach a component
 * only at its next OnEnable.
 */
#include "render/SceneEffect.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "render/SceneEffectSystem.h"
#include "render/UniversalRenderPipelineAsset.h"

ENGINE_REGISTER_TYPE_NAMED(render::SceneEffect, SceneEffect)
ENGINE_REGISTER_TYPE_NAMED(render::SceneEffectSettings, SceneEffectSettings)

namespace render {

void SceneEffectSettings::Validate() {
  mode = std::clamp(mode, 0, 2);
  intensity = std::clamp(intensity, 0.0f, 100.0f);
  startDistance = std::max(startDistance, 0.0f);
  // Needs startDistance already clamped: a start of -5 and an end of -10 become 0 and 0, never an
  // end before the start.
  endDistance = std::max(endDistance, startDistance);
  Rebuild();
  ++validations_;
}

void SceneEffectSettings::Rebuild() {
  // Modes 0, 1 and 2 give 64, 32 and 16; the clamp keeps the shift count within that range
  // whatever mode holds.
  sampleCount_ = 64 >> std::clamp(mode, 0, 2);
  // An empty range gives 0 instead of a division by zero; 0 to 100 gives 0.01.
  inverseRange_ = endDistance > startDistance ? 1.0f / (endDistance - startDistance) : 0.0f;
}

void SceneEffect::OnEnable() {
  ++enables_;
  // The sample count dates from the last Validate, so call that after changing mode and before
  // enabling.
  if (SceneEffectSettings* s = settings.get())
    applied_ = Applied{s->mode, s->intensity, s->startDistance, s->endDistance, s->sampleCount()};
  else
    applied_.reset();
  if (SceneEffectSystem* system = SceneEffectSystem::instance()) system->Register(this);
}

void SceneEffect::OnDisable() {
  if (SceneEffectSystem* system = SceneEffectSystem::instance()) system->Unregister(this);
}

namespace {
SceneEffectSystem*& System() {
  static SceneEffectSystem* system = nullptr;
  return system;
}
}  // namespace

SceneEffectSystem* SceneEffectSystem::instance() {
  SceneEffectSystem*& system = System();
  // Until an asset is current this stays null and callers must check; once made, the system
  // outlives a change of asset.
  if (!system && UniversalRenderPipelineAsset::current()) system = new SceneEffectSystem();
  return system;
}

void SceneEffectSystem::ResetForTests() {
  delete System();
  System() = nullptr;
}

std::vector<SceneEffect*> SceneEffectSystem::effects() const {
  std::vector<SceneEffect*> out;
  for (const auto& e : effects_)
    if (e) out.push_back(e.get());
  return out;
}

void SceneEffectSystem::Register(SceneEffect* effect) {
  if (!effect) return;
  // Empty references go first, then the effect is added only if absent, so registering twice keeps
  // its first position.
  std::erase_if(effects_, [](const auto& e) { return !e; });
  if (std::none_of(effects_.begin(), effects_.end(), [effect](const auto& e) { return e.get() == effect; }))
    effects_.push_back(engine::Ref<SceneEffect>(effect));
}

void SceneEffectSystem::Unregister(SceneEffect* effect) {
  std::erase_if(effects_, [effect](const auto& e) { return !e || e.get() == effect; });
}

}  // namespace render
