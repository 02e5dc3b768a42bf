#pragma once

#include "presentation/widgets/AnimatedPanel.h"

#include "engine/math/Color.h"
#include "ui/Graphic.h"

#include <vector>

namespace orvane {

// An animated panel whose children's graphics all take one reset colour before each show.
class AnimatedGraphicGroup : public AnimatedPanel {
public:
    // Collected from the children when the component wakes.
    std::vector<engine::Ref<ui::Graphic>> Graphics;
    engine::Color ResetColor{1, 1, 1, 0};

    void Awake() override;
    void Show() override;

    static void DescribeFields(engine::Fields<AnimatedGraphicGroup>& f) {
        DescribeWidgetFields(f);
        f("ResetColor", &AnimatedGraphicGroup::ResetColor);
    }
};

}  // namespace orvane
