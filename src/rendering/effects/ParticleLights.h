#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Light.h"
#include "engine/serialization/Fields.h"

#include <string_view>
#include <vector>

namespace orvane {

// Lights the particles of the system on its object: a pool of point lights, built once at awake with
// one light per possible particle (the particle limit is capped at maxLights), and every frame light j
// sits on particle j with its current colour, size and opacity. Idle lights are deactivated.
class ParticleLights : public engine::MonoBehaviour {
public:
    // Name of the pooled light objects, followed by their index.
    static constexpr std::string_view ParticleLightName = "ParticleLight";

    // Intensity at full particle opacity.
    float intensityMultiplier = 1.0f;
    // Soft shadows when set, none when clear.
    bool shadows = false;
    int32_t maxLights = 10;
    engine::Ref<engine::ParticleSystem> particleSystem;
    std::vector<engine::ParticleSystem::Particle> particles;
    std::vector<engine::Ref<engine::Light>> lights;
    bool localSpace = false;

    static void DescribeFields(engine::Fields<ParticleLights>& f) {
        using C = ParticleLights;
        f("intensityMultiplier", &C::intensityMultiplier)("shadows", &C::shadows)("maxLights", &C::maxLights);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    // A copy of a lit object brings the original's light objects along; they are dropped for its own.
    void DropCopiedLights();
    engine::LightShadows ShadowMode() const { return shadows ? engine::LightShadows::Soft : engine::LightShadows::None; }
};

}  // namespace orvane
