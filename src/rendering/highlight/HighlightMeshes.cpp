// Processed copies of the collected meshes (smoothed or radial normals), the combined mesh of an
// effect's static renderers, and the usage counts that decide when a shared mesh is destroyed.
#include "rendering/highlight/HighlightEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// Vectors no longer than this become zero in NormalisedOrZero instead of being divided by a length
// near zero.
constexpr float kMinLength = 0.00001f;
// Limits the running vertex total of a merge. A mesh that would pass it is skipped, not the rest:
// after 40000 vertices a mesh of 30000 is left out, but a later one of 20000 still joins.
constexpr int32_t kMaxCombinedVertices = 65535;

engine::Vector3 NormalisedOrZero(const engine::Vector3& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > kMinLength ? engine::Vector3(v.x / length, v.y / length, v.z / length) : engine::Vector3::zero();
}

}  // namespace

// Swaps the entry's mesh for a processed copy, shared through the cache under the source mesh's
// instance ID. The callback reads the source and leaves its result in tempNormals, which is then
// written to a fresh copy, so the source keeps its own normals. A bad index, a missing or
// unreadable mesh, or a callback returning false leaves the entry as it was.
template <class Process>
void HighlightEffect::ProcessMesh(int32_t index, std::unordered_map<int32_t, engine::Ref<engine::Mesh>>& cache,
                                  Process&& process) {
    if (index < 0 || static_cast<size_t>(index) >= modelMaterials.size()) return;
    ModelMaterials& e = modelMaterials[static_cast<size_t>(index)];
    const engine::Ref<engine::Mesh> m = e.mesh;
    if (!m) return;
    const int32_t key = m->GetInstanceID();
    // ReleaseOwnedMeshes destroys meshes without touching the caches, so an entry may hold a dead
    // one. It fails this test and is replaced by a new copy below.
    if (const auto it = cache.find(key); it != cache.end() && it->second) {
        e.mesh = it->second;
        RegisterMeshUsage(it->second);
        return;
    }
    if (!m->isReadable()) return;
    if (!process(*m)) return;
    engine::Ref<engine::Mesh> copy = engine::Object::Instantiate(m);
    if (!copy) return;
    copy->set_normals(tempNormals);
    cache[key] = copy;
    RegisterMeshUsage(copy);
    e.mesh = copy;
}

// Gives vertices at the same position one common normal, so that hard edges do not split when the
// mesh is enlarged. Each vertex maps to the first index seen at its position; normals (1,0,0) and
// (0,1,0) there sum to (1,1,0), and both vertices get about (0.71,0.71,0). Normals that cancel out
// give zero.
void HighlightEffect::SmoothNormals(int32_t index) {
    ProcessMesh(index, smoothedMeshCache, [](const engine::Mesh& m) {
        tempNormals = m.normals();
        if (tempNormals.empty()) return false;
        tempVertices = m.vertices();
        const size_t n = std::min(tempNormals.size(), tempVertices.size());
        // The buffer is reused and may be longer than this mesh needs, so the first n sums must be
        // cleared of the previous mesh's values.
        if (tempNormalSums.size() >= n) std::fill_n(tempNormalSums.begin(), n, engine::Vector3::zero());
        else tempNormalSums.assign(n, engine::Vector3::zero());
        if (tempVertexMap.size() < n) tempVertexMap.resize(n);

        vertexIndexByPosition.clear();
        for (size_t i = 0; i < n; ++i) {
            const auto [it, added] = vertexIndexByPosition.try_emplace(tempVertices[i], static_cast<int32_t>(i));
            tempVertexMap[i] = it->second;
        }
        // The sums must be complete before the next loop starts overwriting tempNormals, which
        // they are read from.
        for (size_t j = 0; j < n; ++j) tempNormalSums[static_cast<size_t>(tempVertexMap[j])] += tempNormals[j];
        for (size_t k = 0; k < n; ++k) tempNormals[k] = NormalisedOrZero(tempNormalSums[static_cast<size_t>(tempVertexMap[k])]);
        return true;
    });
}

// Points each normal away from the average vertex position: vertices at x = 0 and x = 2 average to
// 1 and get normals -1 and +1 along x. The source needs no normals of its own.
void HighlightEffect::RadialNormals(int32_t index) {
    ProcessMesh(index, radialMeshCache, [](const engine::Mesh& m) {
        tempVertices = m.vertices();
        if (tempVertices.empty()) return false;
        engine::Vector3 centre = engine::Vector3::zero();
        for (const engine::Vector3& v : tempVertices) centre += v;
        centre = centre / static_cast<float>(tempVertices.size());
        tempNormals.clear();
        for (const engine::Vector3& v : tempVertices) tempNormals.push_back(NormalisedOrZero(v - centre));
        return true;
    });
}

// Merges the eligible static entries into the first of them, which then holds the combined mesh,
// while the others lose theirs. The key built from their game object IDs finds an earlier result
// in the cache, and DiscardCachedMeshes uses it again later.
void HighlightEffect::CombineMeshes() {
    if (modelMaterialCount <= 1) return;
    const size_t count = static_cast<size_t>(modelMaterialCount);
    if (combineBuffer.size() != count) combineBuffer.assign(count, engine::CombineInstance{});
    combinedMeshKey = 0;
    int32_t first = -1;
    int32_t merged = 0;
    int32_t vertices = 0;
    engine::Matrix4x4 base = engine::Matrix4x4::identity();
    for (size_t j = 0; j < count; ++j) {
        ModelMaterials& e = modelMaterials[j];
        engine::CombineInstance& element = combineBuffer[j];
        // The buffer is kept between calls of equal size, so a skipped entry must not retain its
        // old mesh.
        element.mesh = nullptr;
        engine::Mesh* mesh = e.mesh.get();
        // A mesh without sub-meshes has nothing to merge.
        if (e.isSkinned || !mesh || !mesh->isReadable() || mesh->subMeshCount() == 0 || !e.transform ||
            !e.renderer || vertices + mesh->vertexCount() > kMaxCombinedVertices)
            continue;
        element.mesh = mesh;
        element.subMeshIndex = 0;
        const engine::GameObject* go = e.renderer->gameObjectPtr();
        const int32_t id = go ? go->GetInstanceID() : 0;
        if (first < 0) {
            combinedMeshKey = id;
            first = static_cast<int32_t>(j);
            base = e.transform->worldToLocalMatrix();
        } else {
            combinedMeshKey ^= id;
            e.mesh.reset();
        }
        // Brings the vertices into the first entry's local space. With no rotation or scale, a
        // first object at x = 5 and another at x = 8 give the second an offset of 3.
        element.transform = base * e.transform->localToWorldMatrix();
        ++merged;
        vertices += mesh->vertexCount();
    }
    // A lone eligible entry still has its mesh here, because the loop resets only those after the
    // first.
    if (merged < 2) return;

    engine::Ref<engine::Mesh> combined;
    if (const auto it = combinedMeshCache.find(combinedMeshKey); it != combinedMeshCache.end() && it->second) {
        combined = it->second;
    } else {
        combined = engine::Object::New<engine::Mesh>();
        combined->set_name("Highlight combined mesh");
        combined->CombineMeshes(combineBuffer, true, true);
        combinedMeshCache[combinedMeshKey] = combined;
    }
    RegisterMeshUsage(combined);
    ModelMaterials& entry = modelMaterials[static_cast<size_t>(first)];
    entry.mesh = combined;
    entry.isCombined = true;
}

// Adds one count and one list entry per call, so that ReleaseOwnedMeshes gives back as many uses
// as were taken. A mesh registered twice survives the first release and is destroyed by the
// second.
void HighlightEffect::RegisterMeshUsage(const engine::Ref<engine::Mesh>& mesh) {
    if (!mesh) return;
    ++meshUsageCounts[mesh];
    ownedMeshes.push_back(mesh);
}

void HighlightEffect::ReleaseOwnedMeshes() {
    for (const engine::Ref<engine::Mesh>& mesh : ownedMeshes) {
        if (!mesh.liveness()) continue;
        // A destroyed mesh is still found by identity, so its count stays balanced.
        const auto it = meshUsageCounts.find(mesh);
        if (it == meshUsageCounts.end()) continue;
        if (it->second < 2) {
            meshUsageCounts.erase(it);
            if (mesh) engine::Object::DestroyImmediate(mesh.get());
        } else {
            --it->second;
        }
    }
    ownedMeshes.clear();
}

void HighlightEffect::DiscardCachedMeshes() {
    if (const auto it = combinedMeshCache.find(combinedMeshKey); it != combinedMeshCache.end()) {
        if (it->second) engine::Object::DestroyImmediate(it->second.get());
        combinedMeshCache.erase(it);
    }
    const auto cached = [](const std::unordered_map<int32_t, engine::Ref<engine::Mesh>>& cache, const engine::Mesh* m) {
        return std::any_of(cache.begin(), cache.end(), [m](const auto& kv) { return kv.second.get() == m; });
    };
    for (ModelMaterials& e : modelMaterials) {
        engine::Mesh* m = e.mesh.get();
        // Only copies found in the two caches are destroyed; an entry still holding its source
        // mesh leaves that mesh alone.
        if (m && (cached(smoothedMeshCache, m) || cached(radialMeshCache, m))) engine::Object::DestroyImmediate(m);
    }
}

void HighlightEffect::DestroyCachedMeshes() {
    for (auto* cache : {&combinedMeshCache, &smoothedMeshCache, &radialMeshCache})
        for (auto& [key, mesh] : *cache)
            if (mesh) engine::Object::DestroyImmediate(mesh.get());
}

void HighlightEffect::CreateQuadMesh() {
    engine::Ref<engine::Mesh> quad = engine::Object::New<engine::Mesh>();
    quad->set_name("Highlight quad");
    quad->set_vertices({{-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}});
    quad->set_uv({{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}});
    quad->set_normals(std::vector<engine::Vector3>(4, engine::Vector3(0.0f, 0.0f, 1.0f)));
    // Both triangles share the diagonal 1-2 and wind the same way, so face culling treats them
    // alike.
    quad->set_triangles({0, 1, 2, 2, 1, 3});
    quad->RecalculateBounds();
    quadMesh = quad;
}

}  // namespace orvane
