#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace orvane {

// Widens the bounds of the meshes of this object and its children (for culling) and draws them as gizmos.
// Widens at Start; draws on the gizmo message.
class MeshTools : public engine::MonoBehaviour {
public:
    bool DrawGizmos = true;
    // Added to the extents of every child mesh's bounds.
    engine::Vector3 Margin{100.0f, 0.0f, 0.0f};

    void Start() override { ExpandBounds(); }
    void OnDrawGizmos() override { DrawBoundsGizmos(); }

    // Recalculates each child mesh's bounds and grows its extents by Margin; returns the number of child
    // mesh filters (a filter without a mesh is counted and passed over).
    int32_t ExpandBounds() const;
    int32_t RecalculateBounds() const;
    // A blue wire cube round each child mesh's bounds, while DrawGizmos is set.
    void DrawBoundsGizmos() const;

    static void DescribeFields(engine::Fields<MeshTools>& f) {
        f("DrawGizmos", &MeshTools::DrawGizmos)("Margin", &MeshTools::Margin);
    }
};

}  // namespace orvane
