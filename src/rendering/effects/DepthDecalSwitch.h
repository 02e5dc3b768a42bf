#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/serialization/Fields.h"

#include <string_view>

namespace orvane {

// At start, asks the main camera of the render pipeline for its depth texture (or for none) and sets
// the shared material of its renderer to match; without the depth texture the material switches to
// its flat mode and the object is flattened into a decal. The camera's previous request comes back
// on disable.
class DepthDecalSwitch : public engine::MonoBehaviour {
public:
    // Enabled on the material when no depth texture is used.
    static constexpr std::string_view DepthDecalKeyword = "_DECAL_NO_DEPTH";
    // The material's depth test: 5 with the depth texture, 4 without.
    static constexpr std::string_view DepthDecalTestProperty = "_ZTest";

    bool useDepthTexture = true;
    engine::Ref<engine::ParticleSystem> particleSystem;
    bool savedDepthRequest = false;

    static void DescribeFields(engine::Fields<DepthDecalSwitch>& f) {
        f("useDepthTexture", &DepthDecalSwitch::useDepthTexture);
    }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDrawGizmos() override;
};

}  // namespace orvane
