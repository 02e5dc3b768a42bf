#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Graphic.h"

#include <vector>

namespace orvane {

// A waiting indicator: the UI graphics of the object and its children, placed evenly on a circle of
// Radius (clockwise from the right), each fading its alpha to 0 and back without end, one after another.
class DotRing : public engine::MonoBehaviour {
public:
    static constexpr float Radius = 30.0f;
    // One fade, and the spread of the start delays over the ring.
    static constexpr float FadeDuration = 0.4f;

    const std::vector<engine::Ref<ui::Graphic>>& Elements() const { return elements_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(engine::Fields<DotRing>&) {}

private:
    std::vector<engine::Ref<ui::Graphic>> elements_;
};

}  // namespace orvane
