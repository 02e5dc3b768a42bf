#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Stretches up to four UI transforms when the screen is relatively taller than 16:9, so that
// full-screen art still covers it: vertical targets take the factor as their y scale, horizontal
// targets as their x scale. The factor is recomputed before every canvas update while enabled.
class AspectScaler : public engine::MonoBehaviour {
public:
    static constexpr float ReferenceRatio = 9.0f / 16.0f;

    // Any may be empty.
    engine::Ref<engine::Transform> VerticalTarget1;
    engine::Ref<engine::Transform> VerticalTarget2;
    engine::Ref<engine::Transform> HorizontalTarget1;
    engine::Ref<engine::Transform> HorizontalTarget2;

    // max(1, (height / width) / (9 / 16)); 1 for a screen without width.
    static float Factor();
    void Apply();

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(engine::Fields<AspectScaler>& f) {
        f("VerticalTarget1", &AspectScaler::VerticalTarget1)("VerticalTarget2", &AspectScaler::VerticalTarget2)(
            "HorizontalTarget1", &AspectScaler::HorizontalTarget1)("HorizontalTarget2", &AspectScaler::HorizontalTarget2);
    }
};

}  // namespace orvane
