#pragma once

#include "rendering/trail/PointList.h"
#include "rendering/trail/TrailPoint.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Leaves a trail behind its object: while it emits it records the object's path as points. Game
// code enables it and sets emit to start a trail, clears emit to let the trail fade, clears the
// points to drop the trail at once and disables it.
class MeshTrail : public engine::MonoBehaviour {
public:
    // New points are added and the newest follows the object while set.
    bool emit = true;

    // Removes every point.
    void Clear() { points_.Clear(); }
    // Oldest first, newest last.
    PointList<TrailPoint>& Points() { return points_; }
    const PointList<TrailPoint>& Points() const { return points_; }

    static void DescribeFields(engine::Fields<MeshTrail>& f) { f("emit", &MeshTrail::emit); }

private:
    PointList<TrailPoint> points_;
};

}  // namespace orvane
