#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/Image.h"

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

class ChartNode;

// One line of a chart node to another node.
struct ChartLink {
    engine::Ref<ChartNode> Target;
    engine::Ref<ui::Image> Line;
    // Shown instead of the line while the target glows; either may be missing.
    engine::Ref<engine::Behaviour> PrimaryGlow;
    engine::Ref<engine::Behaviour> SecondaryGlow;

    static void DescribeFields(engine::Fields<ChartLink>& f);
};

}  // namespace orvane
