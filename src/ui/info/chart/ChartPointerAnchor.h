#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// Where the chart's pointer goes for a pointer key: the anchor's local position.
struct ChartPointerAnchor {
    std::int32_t Key = 0;
    engine::Ref<engine::Component> Anchor;

    static void DescribeFields(engine::Fields<ChartPointerAnchor>& f);
};

}  // namespace orvane
