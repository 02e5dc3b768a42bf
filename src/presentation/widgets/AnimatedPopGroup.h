#pragma once

#include "presentation/widgets/AnimatedWidget.h"

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "ui/Graphic.h"

#include <vector>

namespace orvane {

// An animated widget with child widgets: the children are hidden and three graphics reset before
// each show; it plays while it or any child plays, and is finished once it and every child are.
class AnimatedPopGroup : public AnimatedWidget {
public:
    std::vector<engine::Ref<AnimatedWidget>> Children;
    engine::Ref<ui::Graphic> FirstGraphic;
    engine::Color FirstResetColor{1, 1, 1, 0};
    engine::Ref<ui::Graphic> SecondGraphic;
    engine::Color SecondResetColor{1, 1, 1, 0};
    engine::Vector3 SecondResetScale{1.5f, 1.5f, 1.0f};
    engine::Ref<ui::Graphic> ThirdGraphic;
    engine::Color ThirdResetColor{1, 1, 1, 0};

    bool IsPlaying() const override;
    bool IsFinished() const override;
    void Show() override;
    void Hide() override;

    static void DescribeFields(engine::Fields<AnimatedPopGroup>& f) {
        DescribeWidgetFields(f);
        f("Children", &AnimatedPopGroup::Children)("FirstGraphic", &AnimatedPopGroup::FirstGraphic)(
            "FirstResetColor", &AnimatedPopGroup::FirstResetColor)("SecondGraphic", &AnimatedPopGroup::SecondGraphic)(
            "SecondResetColor", &AnimatedPopGroup::SecondResetColor)(
            "SecondResetScale", &AnimatedPopGroup::SecondResetScale)("ThirdGraphic", &AnimatedPopGroup::ThirdGraphic)(
            "ThirdResetColor", &AnimatedPopGroup::ThirdResetColor);
    }
};

}  // namespace orvane
