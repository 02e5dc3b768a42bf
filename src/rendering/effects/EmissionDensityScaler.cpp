#include "rendering/effects/EmissionDensityScaler.h"

#include "rendering/effects/ParticleScaling.h"

#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Camera.h"
#include "render/UniversalAdditionalCameraData.h"

namespace orvane {

namespace {
// The pipeline's settings of the main camera, or null without either.
render::UniversalAdditionalCameraData* MainCameraExtras() {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->GetComponent<render::UniversalAdditionalCameraData>().get() : nullptr;
}
}  // namespace

void EmissionDensityScaler::Start() { ScaleEmission(factor); }

void EmissionDensityScaler::OnEnable() { RequestColorTexture(); }

void EmissionDensityScaler::OnDisable() { RestoreColorTexture(); }

void EmissionDensityScaler::ScaleEmission(float factor) {
    auto ps = GetComponent<engine::ParticleSystem>();
    if (!ps) return;
    if (particle_scaling::ScaleCountsAndRates(*ps, factor)) particle_scaling::ScaleBursts(*ps, factor);
}

void EmissionDensityScaler::RequestColorTexture() {
    auto* data = MainCameraExtras();
    if (!data) return;
    savedColorRequest = data->requiresColorTexture();
    data->set_requiresColorTexture(true);
}

void EmissionDensityScaler::RestoreColorTexture() {
    if (auto* data = MainCameraExtras()) data->set_requiresColorTexture(savedColorRequest);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::EmissionDensityScaler, EmissionDensityScaler)
