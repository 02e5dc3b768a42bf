#pragma once

#include "presentation/widgets/AnimatedWidget.h"

namespace orvane {

// The plain animated widget: shows its target and replays its animation; hides both.
class AnimatedPanel : public AnimatedWidget {
public:
    void Show() override;
    void Hide() override;

    static void DescribeFields(engine::Fields<AnimatedPanel>& f) { DescribeWidgetFields(f); }
};

}  // namespace orvane
