/*
 * Walks the mesh filters under an object to recompute their meshes' bounds, optionally widen them,
 * and draw them. ExpandBounds and RecalculateBounds share one loop and differ only in the step
 * applied after the recalculation. The changes go to the shared meshes, so other filters using the
 * same mesh get them too.
 */
#include "character/presentation/meshes/MeshTools.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/rendering/Gizmos.h"
#include "engine/rendering/Renderer.h"

#include <cmath>

namespace orvane {

namespace {

engine::Vector3 Abs(engine::Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Recalculates the bounds of every child mesh, then applies `after`; the number of child filters.
template <class F>
int32_t ForEachChildMesh(const engine::Component& owner, F after) {
    const auto filters = owner.GetComponentsInChildren<engine::MeshFilter>();
    for (const auto& filter : filters) {
        if (engine::Mesh* mesh = filter->sharedMesh()) {
            // Starting from fresh bounds keeps the margin from adding up: with an x extent of 2
            // and a margin of 100, a repeated call or a mesh shared by two children still ends at
            // 102.
            mesh->RecalculateBounds();
            after(*mesh);
        }
    }
    return static_cast<int32_t>(filters.size());
}

}  // namespace

int32_t MeshTools::ExpandBounds() const {
    return ForEachChildMesh(*this, [this](engine::Mesh& mesh) {
        engine::Bounds b = mesh.bounds();
        b.set_extents(b.extents() + Margin);
        mesh.set_bounds(b);
    });
}

int32_t MeshTools::RecalculateBounds() const {
    // With no further step, this also takes back a margin added earlier.
    return ForEachChildMesh(*this, [](engine::Mesh&) {});
}

void MeshTools::DrawBoundsGizmos() const {
    if (!DrawGizmos) return;
    engine::Gizmos::set_color(engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
    for (const auto& filter : GetComponentsInChildren<engine::MeshFilter>()) {
        const engine::Mesh* mesh = filter->sharedMesh();
        if (!mesh) continue;
        const engine::Transform* t = filter->transform().get();
        const engine::Bounds b = mesh->bounds();
        const engine::Vector3 center = t->TransformPoint(b.center());
        // Extents are half sizes, hence the doubling; rotation can make components negative, hence
        // Abs.
        const engine::Vector3 size =
            engine::Vector3::Scale(Abs(t->TransformDirection(b.extents())) * 2.0f, t->lossyScale());
        engine::Gizmos::DrawWireCube(center, size);
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::MeshTools, MeshTools)
