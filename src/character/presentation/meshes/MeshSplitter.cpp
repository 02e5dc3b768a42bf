/*
 * Gathers the triangles of a source mesh, keeps the edges that touch an up-facing corner, and
 * writes them as lines into a separate mesh. Edge storage and index output come from
 * WireframeSubmesh, so an edge shared by two triangles is drawn once. The source mesh is only
 * read.
 */
#include "character/presentation/meshes/MeshSplitter.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <stdexcept>

namespace orvane {

void MeshSplitter::Build() {
    if (!Source) return;
    const engine::Mesh* mesh = Source->sharedMesh();
    if (!mesh) return;
    const std::vector<engine::Vector3> vertices = mesh->vertices();
    const std::vector<engine::Vector3> normals = mesh->normals();
    const std::vector<engine::Vector2> uvs = mesh->uv();
    std::vector<int32_t> triangles;
    // Joining the sub-meshes first lets an edge shared between two of them be stored once as well.
    for (int32_t s = 0; s < mesh->subMeshCount(); ++s) {
        if (mesh->GetTopology(s) != engine::MeshTopology::Triangles) continue;  // lines and points have no faces
        const auto indices = mesh->GetTriangles(s);
        triangles.insert(triangles.end(), indices.begin(), indices.end());
    }
    engine::Debug::LogFormat("MeshSplitter: {} sub-meshes, {} triangle indices", mesh->subMeshCount(),
                             triangles.size());

    // Turning world up into local space once avoids turning every normal into world space.
    const engine::Vector3 up =
        Source->transform()->worldToLocalMatrix().MultiplyVector(engine::Vector3::up()).normalized();
    const auto facing = [&](int32_t i) {
        if (i < 0 || static_cast<size_t>(i) >= normals.size())
            throw std::out_of_range("MeshSplitter: vertex " + std::to_string(i) + " has no normal");
        // For unit normals the default Threshold of 0.99 accepts a tilt of up to about 8 degrees.
        return engine::Vector3::Dot(normals[static_cast<size_t>(i)], up) > Threshold;
    };
    WireframeSubmesh::EdgeSet edges;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // All three corners are tested up front, so a missing normal throws before Result is
        // touched.
        const bool fa = facing(a), fb = facing(b), fc = facing(c);
        // One facing end is enough: if only a faces up, a-b and c-a are kept and b-c is dropped.
        if (fa || fb) AddEdge(a, b, edges);
        if (fb || fc) AddEdge(b, c, edges);
        if (fc || fa) AddEdge(c, a, edges);
    }
    engine::Debug::LogFormat("MeshSplitter: {} edges", edges.size());

    if (!Result) Result = engine::Object::New<engine::Mesh>();
    Result->Clear();
    // The edge indices use the source's numbering, so the vertices are carried over whole,
    // including those no line uses.
    Result->set_vertices(vertices);
    Result->set_normals(normals);
    Result->set_uv(uvs);
    Result->SetIndices(WireframeSubmesh::ToLineIndices(edges), engine::MeshTopology::Lines, 0);
    if (Target) Target->set_sharedMesh(Result.get());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::MeshSplitter, MeshSplitter)
