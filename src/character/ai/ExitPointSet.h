#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <vector>

namespace orvane {

// One way out of the field at its side.
struct ExitPoint {
    static constexpr int32_t ClosedKind = 2;

    engine::Ref<engine::Transform> Point;
    int32_t Kind = 0;

    static void DescribeFields(engine::Fields<ExitPoint>& f) { f("Point", &ExitPoint::Point)("Kind", &ExitPoint::Kind); }
};

// The scene's exit points; characters leaving the field run to the nearest side's one. Points of
// the closed kind are never chosen.
class ExitPointSet : public engine::MonoBehaviour {
public:
    std::vector<ExitPoint> Points;

    // The largest (or smallest) X of the open points; the lowest (or highest) float when none is open.
    float OpenExtremeX(bool largest) const;

    static void DescribeFields(engine::Fields<ExitPointSet>& f) { f("Points", &ExitPointSet::Points); }
};

}  // namespace orvane
