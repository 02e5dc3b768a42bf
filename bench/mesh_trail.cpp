// One camera's build of a 200-point mesh trail (rebuild of the strip or tube, upload into the
// dynamic mesh, one draw), against a bare loop that fills reserved vectors with as many vertices
// and indices and uploads them into a mesh the same way. Goal: at most 4x the bare loop.
// Counters: the trail's own allocations per build once warm (its geometry, without the mesh and
// draw stand-ins; goal 0, a build that allocates fails), the whole call's, and those of a
// steady-state point update.
// First: its pragma must precede every header.
#include "CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "BenchGoals.h"
#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "rendering/trail/MeshTrail.h"
#include "rendering/trail/TrailShape.h"

namespace {

using namespace engine;
using orvane::MeshTrail;
using orvane::TrailPoint;

constexpr int kPoints = 200;

enum class Kind { StripWithJoins, Tube };

// A 200-point trail along a rising curve, seen by a camera that renders nothing by itself (it is
// disabled, so the frame's rendering only drops the queued draw).
struct TrailScene {
    Ref<GameObject> object = GameObject::Create("Trail");
    Ref<MeshTrail> trail = object->AddComponent<MeshTrail>();
    Ref<GameObject> eye = GameObject::Create("Eye");
    Ref<Camera> camera = eye->AddComponent<Camera>();

    explicit TrailScene(Kind kind) {
        camera->set_enabled(false);
        eye->transform()->set_position({0, 20, -20});
        trail->emit = false;
        trail->materials = {Object::New<Material>()};
        if (kind == Kind::StripWithJoins) {
            trail->arcJoins = true;
        } else {
            auto shape = ScriptableObject::CreateInstance<orvane::TrailShape>();
            shape->MakeCircle(8);
            trail->shape = shape;
        }
        for (int i = 0; i < kPoints; ++i) {
            const float a = 0.05f * static_cast<float>(i);
            trail->Points().Add(TrailPoint({std::cos(a) * 3, 0.02f * static_cast<float>(i), std::sin(a) * 3}, {},
                                           {1, 0, 0}, {0, 1, 0}, Color(1, 1, 1, 1), 1.0f, a * 3, 100.0f));
        }
    }
    ~TrailScene() {
        Object::DestroyImmediate(object.get());
        Object::DestroyImmediate(eye.get());
    }
    void Build() {
        trail->OnCameraPreCull(camera.get());
        Graphics::RenderFrame();  // drops the queued draw
    }
};

// The camera callback (rebuild, upload, one draw) and the frame's drop of the queued draw.
void BM_TrailCameraBuild(benchmark::State& state, Kind kind) {
    TrailScene scene(kind);
    scene.Build();  // grows the lists once
    long calls = 0;
    for (auto _ : state) {
        const long before = allocations.load();
        scene.Build();
        calls += allocations.load() - before;
    }
    state.counters["vertices"] = scene.trail->Mesh()->vertexCount();
    state.counters["call_allocations_per_build"] = static_cast<double>(calls) / static_cast<double>(state.iterations());
}

// The trail's own part of it: clearing its lists and building the section's geometry.
void BM_TrailGeometry(benchmark::State& state, Kind kind) {
    TrailScene scene(kind);
    scene.Build();
    const Vector3 viewpoint = scene.eye->transform()->position();
    long built = 0;
    for (auto _ : state) {
        const long before = allocations.load();
        scene.trail->ClearMeshData();
        scene.trail->BuildSection(0, kPoints - 1, viewpoint);
        built += allocations.load() - before;
    }
    state.counters["trail_allocations_per_build"] = static_cast<double>(built) / static_cast<double>(state.iterations());
    if (built > 0) state.SkipWithError("the trail's geometry build allocated");
}

// Fills reserved vectors with the trail's vertex and index counts and uploads them.
void BM_BareFillAndUpload(benchmark::State& state, Kind kind) {
    TrailScene scene(kind);
    scene.Build();
    const int vertexCount = scene.trail->Mesh()->vertexCount();
    const int indexCount = static_cast<int>(scene.trail->Mesh()->GetTriangles(0).size());
    Ref<Mesh> mesh = Object::New<Mesh>();
    mesh->MarkDynamic();
    std::vector<Vector3> vertices, normals;
    std::vector<Vector4> tangents, uvs;
    std::vector<Color> colors;
    std::vector<int32_t> triangles;
    vertices.reserve(static_cast<size_t>(vertexCount));
    normals.reserve(static_cast<size_t>(vertexCount));
    tangents.reserve(static_cast<size_t>(vertexCount));
    uvs.reserve(static_cast<size_t>(vertexCount));
    colors.reserve(static_cast<size_t>(vertexCount));
    triangles.reserve(static_cast<size_t>(indexCount));
    for (auto _ : state) {
        mesh->Clear(false);
        vertices.clear();
        normals.clear();
        tangents.clear();
        uvs.clear();
        colors.clear();
        triangles.clear();
        for (int i = 0; i < vertexCount; ++i) {
            const float f = static_cast<float>(i);
            vertices.emplace_back(f, f * 0.5f, 0.0f);
            normals.emplace_back(0.0f, 1.0f, 0.0f);
            tangents.emplace_back(1.0f, 0.0f, 0.0f, 1.0f);
            uvs.emplace_back(f * 0.01f, 1.0f, 0.0f, 1.0f);
            colors.emplace_back(1.0f, 1.0f, 1.0f, 1.0f);
        }
        for (int i = 0; i < indexCount; ++i) triangles.push_back(i % vertexCount);
        mesh->SetVertices(vertices);
        mesh->SetNormals(normals);
        mesh->SetTangents(tangents);
        mesh->SetColors(colors);
        mesh->SetUVs(0, uvs);
        mesh->SetTriangles(triangles, 0, true);
        benchmark::DoNotOptimize(mesh.get());
    }
    state.counters["vertices"] = vertexCount;
    Object::DestroyImmediate(mesh.get());
}

// A steady-state point update: the object circles, points are added at the head and die at the tail.
void BM_TrailUpdate(benchmark::State& state) {
    Player::SetFrameRate(60);
    auto object = GameObject::Create("Emitter");
    auto trail = object->AddComponent<MeshTrail>();
    trail->lifetime = 200 * 0.025f;
    trail->minDistance = 0.0f;
    float angle = 0;
    auto frame = [&] {
        angle += 0.01f;
        object->transform()->set_position({std::cos(angle) * 3, 0, std::sin(angle) * 3});
        Player::Step();
    };
    for (int i = 0; i < 600; ++i) frame();  // fills and grows the list
    long updates = 0;
    for (auto _ : state) {
        const long before = allocations.load();
        trail->Update();
        updates += allocations.load() - before;
        state.PauseTiming();
        frame();
        state.ResumeTiming();
    }
    state.counters["points"] = trail->Points().Count();
    state.counters["allocations_per_update"] = static_cast<double>(updates) / static_cast<double>(state.iterations());
    Object::DestroyImmediate(object.get());
}

BENCHMARK_CAPTURE(BM_TrailCameraBuild, strip_joins, Kind::StripWithJoins)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BareFillAndUpload, strip_joins, Kind::StripWithJoins)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TrailCameraBuild, tube8, Kind::Tube)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BareFillAndUpload, tube8, Kind::Tube)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TrailGeometry, strip_joins, Kind::StripWithJoins)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TrailGeometry, tube8, Kind::Tube)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrailUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

ORVANE_BENCH_GOAL("BM_TrailCameraBuild/strip_joins", "BM_BareFillAndUpload/strip_joins", 4.0);
ORVANE_BENCH_GOAL("BM_TrailCameraBuild/tube8", "BM_BareFillAndUpload/tube8", 4.0);

ORVANE_BENCH_MAIN()
