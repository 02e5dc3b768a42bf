/*
 * Bakes a renderer's mesh, turns each vertex's normal and tangent into a colour, and then replaces
 * the positions with the UV coordinates. Skinned renderers bake their own pose, while plain mesh
 * renderers go through CopyInWorldOrientation. Both paths leave their data in Result, which the
 * second half of Bake reads back and overwrites.
 */
#include "character/presentation/meshes/MeshBaker.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <stdexcept>
#include <string>

namespace orvane {

namespace {

template <class T>
const T& At(const std::vector<T>& values, size_t i, const char* what) {
    if (i >= values.size()) throw std::out_of_range(std::string("MeshBaker: vertex ") + std::to_string(i) + " has no " + what);
    return values[i];
}

// Copies the mesh with its normals and tangents turned by m (not renormalised; tangent w set to 1).
bool CopyInWorldOrientation(const engine::Renderer& renderer, engine::Mesh& result) {
    const auto filter = renderer.GetComponent<engine::MeshFilter>();
    const engine::Mesh* source = filter ? filter->sharedMesh() : nullptr;
    if (!source) return false;
    const engine::Matrix4x4 m = renderer.transform()->localToWorldMatrix();
    // Positions can stay in local space, since Bake replaces them with UV positions; only the
    // directions feed the colours.
    result.set_vertices(source->vertices());
    result.set_triangles(source->triangles());
    result.set_uv(source->uv());
    std::vector<engine::Vector3> normals = source->normals();
    for (auto& n : normals) n = m.MultiplyVector(n);
    std::vector<engine::Vector4> tangents = source->tangents();
    for (auto& t : tangents) {
        const engine::Vector3 d = m.MultiplyVector(engine::Vector3(t.x, t.y, t.z));
        // FrameColor reads x, y and z only, so the fixed w does not affect the colours.
        t = engine::Vector4(d.x, d.y, d.z, 1.0f);
    }
    result.set_normals(normals);
    result.set_tangents(tangents);
    return true;
}

}  // namespace

void MeshBaker::Bake() {
    if (!Source) return;
    if (!Result) Result = engine::Object::New<engine::Mesh>();
    Result->Clear();
    if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(Source.get())) {
        skinned->BakeMesh(Result.get());
    } else if (dynamic_cast<engine::MeshRenderer*>(Source.get())) {
        // Result is already cleared here, so a source without a mesh leaves it empty and the
        // target filter unassigned.
        if (!CopyInWorldOrientation(*Source, *Result)) return;
    } else {
        return;
    }

    const auto normals = Result->normals();
    const auto tangents = Result->tangents();
    const auto uvs = Result->uv();
    const size_t count = static_cast<size_t>(Result->vertexCount());
    std::vector<engine::Color> colors(count);
    std::vector<engine::Vector3> flat(count);
    // Both arrays are filled before either is written back, so a vertex with missing data throws
    // while Result still has its unflattened positions.
    for (size_t i = 0; i < count; ++i) {
        const engine::Vector4& t = At(tangents, i, "tangent");
        colors[i] = FrameColor(At(normals, i, "normal"), engine::Vector3(t.x, t.y, t.z));
        const engine::Vector2& uv = At(uvs, i, "UV");
        flat[i] = engine::Vector3(uv.x, uv.y, 0.0f);
    }
    Result->set_colors(colors);
    Result->set_vertices(flat);
    if (TargetFilter) TargetFilter->set_mesh(Result.get());
}

engine::Color MeshBaker::FrameColor(engine::Vector3 n, engine::Vector3 t) {
    const engine::Vector3 bitangent = engine::Vector3::Cross(n, t);
    // Maps y from -1..1 to 0..1 for unit vectors. With n = (0, 0, 1) and t = (1, 0, 0) the cross
    // product is (0, 1, 0), giving r = 0.5 and g = 0.
    return {t.y * 0.5f + 0.5f, bitangent.y * -1.0f * 0.5f + 0.5f, 0.0f, 1.0f};
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::MeshBaker, MeshBaker)
