#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "ui/Selectable.h"

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// A chart node's candidates for explicit navigation, per direction, in order of preference.
struct ChartNavigationTargets {
    std::vector<engine::Ref<ui::Selectable>> Up;
    std::vector<engine::Ref<ui::Selectable>> Down;
    std::vector<engine::Ref<ui::Selectable>> Left;
    std::vector<engine::Ref<ui::Selectable>> Right;

    static void DescribeFields(engine::Fields<ChartNavigationTargets>& f);
};

}  // namespace orvane
