// Smoothing the normals of a 60,000-vertex mesh for a highlight (read the streams, weld by position,
// sum, normalise, copy the mesh with the new normals), against a bare loop that copies the same
// vertices and normals and inserts each position into a hash map. Goal: at most 4x.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "BenchGoals.h"

#include "rendering/highlight/HighlightEffect.h"

#include "engine/Engine.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace {

using namespace engine;

constexpr int kGrid = 100;  // 100 x 100 cells of 6 unshared vertices: 60,000 vertices

Ref<Mesh> GridMesh() {
    std::vector<Vector3> vertices, normals;
    std::vector<int32_t> triangles;
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const Vector3 quad[6] = {{fx, fy, 0}, {fx + 1, fy, 0}, {fx, fy + 1, 0}, {fx + 1, fy, 0}, {fx + 1, fy + 1, 0}, {fx, fy + 1, 0}};
            for (const Vector3& v : quad) {
                triangles.push_back(static_cast<int32_t>(vertices.size()));
                vertices.push_back(v);
                normals.push_back(Vector3(0.1f * static_cast<float>(x % 3), 0.1f * static_cast<float>(y % 3), 1));
            }
        }
    auto mesh = Object::New<Mesh>();
    mesh->set_vertices(vertices);
    mesh->set_normals(normals);
    mesh->SetTriangles(triangles, 0);
    return mesh;
}

struct PositionHash {
    size_t operator()(const Vector3& v) const noexcept {
        return std::hash<float>()(v.x) * 31u ^ std::hash<float>()(v.y) * 17u ^ std::hash<float>()(v.z);
    }
};
struct PositionEqual {
    bool operator()(const Vector3& a, const Vector3& b) const noexcept { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

void BM_BareCopyAndHash(benchmark::State& state) {
    orvane_bench::StartEngineOnce();
    const Ref<Mesh> mesh = GridMesh();
    std::vector<Vector3> vertices, normals;
    std::unordered_map<Vector3, int32_t, PositionHash, PositionEqual> map;
    for (auto _ : state) {
        vertices = mesh->vertices();
        normals = mesh->normals();
        map.clear();
        for (size_t i = 0; i < vertices.size(); ++i) map.try_emplace(vertices[i], static_cast<int32_t>(i));
        benchmark::DoNotOptimize(map.size());
        benchmark::DoNotOptimize(normals.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(mesh->vertexCount()));
}
BENCHMARK(BM_BareCopyAndHash)->Unit(benchmark::kMillisecond);

void BM_SmoothNormals(benchmark::State& state) {
    orvane_bench::StartEngineOnce();
    const Ref<Mesh> mesh = GridMesh();
    auto go = GameObject::Create("Model");
    go->AddComponent<MeshFilter>()->set_sharedMesh(mesh.get());
    auto renderer = go->AddComponent<MeshRenderer>();
    renderer->set_sharedMaterial(Object::New<Material>().get());
    auto effect = go->AddComponent<orvane::HighlightEffect>();
    effect->modelMaterials.resize(1);
    effect->modelMaterialCount = 1;
    for (auto _ : state) {
        // Each round starts from the source mesh and a cache whose copy is gone, so it rebuilds.
        state.PauseTiming();
        effect->DiscardCachedMeshes();
        effect->modelMaterials[0].mesh = mesh;
        effect->ReleaseOwnedMeshes();
        state.ResumeTiming();
        effect->SmoothNormals(0);
        benchmark::DoNotOptimize(effect->modelMaterials[0].mesh.get());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(mesh->vertexCount()));
}
BENCHMARK(BM_SmoothNormals)->Unit(benchmark::kMillisecond);

}  // namespace

ORVANE_BENCH_GOAL("BM_SmoothNormals", "BM_BareCopyAndHash", 4.0);

ORVANE_BENCH_MAIN();
