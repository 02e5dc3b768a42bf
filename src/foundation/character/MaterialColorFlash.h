#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Renderer.h"
#include "engine/serialization/Fields.h"

#include <vector>

namespace orvane {

// A glowing orb of one main renderer and further renderers. Absorption: after Begin it travels
// into the target while fading in and, on arrival, sends the target's character command 0.
// Release (FlashAsync): it rises out of a point, grows, then fades out while flying away.
class MaterialColorFlash : public engine::MonoBehaviour {
public:
    // The main renderer's colour property that carries the fade.
    static constexpr const char* ColorProperty = "_TintColor";
    static constexpr float MaxStep = 0.05f;

    engine::Ref<engine::Transform> Target;
    engine::Vector3 TargetPosition = engine::Vector3::zero();
    bool Active = false;
    float MainFadeStep = 0.01f;
    float OtherFadeStep = 0.005f;
    float MainAlpha = 0.0f;
    engine::Ref<engine::Renderer> MainRenderer;
    // Faded through their main colour; the first two also scale in the release.
    std::vector<engine::Ref<engine::Renderer>> OtherRenderers;

    // Clears every alpha, records the target and its position and starts the absorption.
    engine::Vector3 Begin(engine::Ref<engine::Transform> target);
    // The release from the origin; destroys the flash at its end (also when it is destroyed early).
    static void FlashAsync(engine::Ref<MaterialColorFlash> flash, engine::Ref<engine::Transform> origin);

    void Update() override;

    static void DescribeFields(engine::Fields<MaterialColorFlash>& f) {
        using C = MaterialColorFlash;
        f("MainFadeStep", &C::MainFadeStep)("OtherFadeStep", &C::OtherFadeStep)("MainRenderer", &C::MainRenderer)(
            "OtherRenderers", &C::OtherRenderers);
    }
};

}  // namespace orvane
