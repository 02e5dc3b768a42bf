/*
 * Collects the edges of a mesh's single triangle sub-mesh in a set and appends them as a line
 * sub-mesh. The set and its conversion to indices are static helpers that MeshSplitter uses too.
 */
#include "character/presentation/meshes/WireframeSubmesh.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace orvane {

void WireframeSubmesh::Build() {
    if (!Filter) return;
    engine::Mesh* mesh = Filter->sharedMesh();
    // A finished build leaves two sub-meshes, so this check also stops a second build on the same
    // shared mesh.
    if (!mesh || mesh->subMeshCount() != 1) return;
    const std::vector<int32_t> triangles = mesh->GetTriangles(0);
    engine::Debug::LogFormat("WireframeSubmesh: {} triangle indices", triangles.size());
    EdgeSet edges;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        AddEdge(triangles[i], triangles[i + 1], edges);
        AddEdge(triangles[i + 1], triangles[i + 2], edges);
        AddEdge(triangles[i + 2], triangles[i], edges);
    }
    engine::Debug::LogFormat("WireframeSubmesh: {} edges", edges.size());
    mesh->set_subMeshCount(2);
    mesh->SetIndices(ToLineIndices(edges), engine::MeshTopology::Lines, 1);
}

// Ordering the ends makes both directions equal: triangles (0, 1, 2) and (2, 1, 3) give 1-2 and
// 2-1, stored once, so five edges remain and ToLineIndices returns ten indices.
void WireframeSubmesh::AddEdge(int32_t a, int32_t b, EdgeSet& edges) { edges.insert({std::min(a, b), std::max(a, b)}); }

std::vector<int32_t> WireframeSubmesh::ToLineIndices(const EdgeSet& edges) {
    std::vector<int32_t> indices;
    indices.reserve(edges.size() * 2);
    for (const auto& [first, second] : edges) {
        indices.push_back(first);
        indices.push_back(second);
    }
    return indices;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::WireframeSubmesh, WireframeSubmesh)
