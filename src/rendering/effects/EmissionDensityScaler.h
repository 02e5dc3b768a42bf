#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Thins out the particle system on its object at start (fewer particles, lower emission rates and
// bursts) and, while enabled, asks the main camera of the render pipeline for its opaque colour
// texture, putting the camera's previous request back when disabled.
class EmissionDensityScaler : public engine::MonoBehaviour {
public:
    float factor = 0.5f;
    bool savedColorRequest = false;

    void ScaleEmission(float factor);

    static void DescribeFields(engine::Fields<EmissionDensityScaler>& f) {
        f("factor", &EmissionDensityScaler::factor);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RequestColorTexture();
    void RestoreColorTexture();
};

}  // namespace orvane
