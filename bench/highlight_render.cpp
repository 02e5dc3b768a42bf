// Recording one highlighted effect for a camera: four renderers of two sub-meshes each, with a
// four-offset outline and glow (mask, 16 glow copies and 4 outline copies per sub-mesh, or one
// instanced glow and one instanced outline draw), against a bare loop that records the same draw
// commands into a command buffer. Goal: at most 4x, with and without instancing.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "BenchGoals.h"

#include "rendering/highlight/HighlightEffect.h"

#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/CommandBuffer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace engine;

// Two separate triangles, one per sub-mesh, over six vertices that are not shared: indices 0 to 2
// belong to sub-mesh 0 and 3 to 5 to sub-mesh 1.
Ref<Mesh> TwoSubMeshes() {
    auto mesh = Object::New<Mesh>();
    mesh->set_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}});
    // One normal per vertex, so this count has to follow the vertex list above.
    mesh->set_normals(std::vector<Vector3>(6, Vector3(0, 0, 1)));
    // The count goes up before the triangle lists are set, so that index 1 names an existing
    // sub-mesh.
    mesh->set_subMeshCount(2);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({3, 4, 5}, 1);
    return mesh;
}

// Needs a started engine, because even the initialiser of mesh creates an engine object; both
// callers run StartEngineOnce first. That initialiser runs before the constructor body, so the
// mesh is ready when the parts are built.
struct Scene {
    Ref<Camera> camera;
    Ref<orvane::HighlightEffect> effect;
    Ref<Mesh> mesh = TwoSubMeshes();
    std::vector<Ref<GameObject>> objects;

    // The two variants of the scene differ in useInstancing alone, which keeps their timings
    // comparable. The constructor leaves one finished recording in the effect's command buffer.
    explicit Scene(bool instancing) {
        auto cam = GameObject::Create("Camera");
        cam->transform()->set_position({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        auto root = GameObject::Create("Root");
        objects.push_back(root);
        Ref<Material> source = Object::New<Material>(Shader::Find("Universal Render Pipeline/Lit"));
        for (int i = 0; i < 4; ++i) {
            auto go = GameObject::Create("Part" + std::to_string(i));
            go->transform()->SetParent(root->transform().get(), false);
            go->transform()->set_position({static_cast<float>(i), 0, 0});
            go->AddComponent<MeshFilter>()->set_sharedMesh(mesh.get());
            // One material slot per sub-mesh, both with the same source. Four parts with two slots
            // give 8 sub-meshes to draw; at the 21 copies each that the head of the file counts
            // without instancing, that makes 168 draws.
            go->AddComponent<MeshRenderer>()->set_sharedMaterials({source.get(), source.get()});
            objects.push_back(go);
        }
        effect = root->AddComponent<orvane::HighlightEffect>();
        // All settings are made before SetupMaterial, so that the materials are set up for the
        // configuration that is then recorded.
        effect->drawWhenInvisible = true;
        effect->outline = 1.0f;
        effect->outlineQuality = orvane::HighlightQuality::FourOffsets;
        effect->glow = 1.0f;
        effect->glowQuality = orvane::HighlightQuality::FourOffsets;
        effect->useInstancing = instancing;
        effect->SetupMaterial();
        effect->SetHighlighted(true);
        // BareRecording reads the command buffer straight after construction and never calls
        // Record itself, so without this call it would have no draws to replay.
        Record();
    }
    // The library may call a benchmark function several times while it looks for an iteration
    // count, and each call builds its own scene, so the objects are removed here. The camera's
    // object is not in the list and goes separately.
    ~Scene() {
        for (auto& go : objects) Object::DestroyImmediate(go.get());
        Object::DestroyImmediate(camera->gameObjectPtr());
    }
    void Record() {
        effect->RenderForCamera(camera.get(), RenderTargetIdentifier(BuiltinRenderTextureType::CameraTarget),
                                RenderTargetIdentifier(BuiltinRenderTextureType::Depth), {}, false);
    }
    // Counts what the buffer holds at the moment of the call. Commands of other kinds add 0.
    // BareRecording filters by the same three kinds, so a new kind of draw has to be added in both
    // places and in the replay's branches.
    int64_t Draws() const {
        int64_t n = 0;
        for (const RenderCommand& c : effect->commandBuffer->commands())
            n += c.kind == RenderCommand::Kind::DrawRenderer || c.kind == RenderCommand::Kind::DrawMesh ||
                 c.kind == RenderCommand::Kind::DrawMeshInstanced;
        return n;
    }
};

// Replays the draws the effect recorded, each as it was (an instanced draw with its instances and
// property block), without anything else the effect records or computes.
void BareRecording(benchmark::State& state, bool instancing) {
    orvane_bench::StartEngineOnce();
    Scene scene(instancing);
    // The commands are copied out before timing starts, so the loop does not touch the effect. The
    // scene stays alive beside them until the function ends.
    std::vector<RenderCommand> draws;
    for (const RenderCommand& c : scene.effect->commandBuffer->commands())
        if (c.kind == RenderCommand::Kind::DrawRenderer || c.kind == RenderCommand::Kind::DrawMesh ||
            c.kind == RenderCommand::Kind::DrawMeshInstanced)
            draws.push_back(c);
    // Stands in for the transforms of every instanced draw; only the number of instances comes
    // from the recorded command. It must hold at least as many entries as the largest count
    // replayed.
    const std::vector<Matrix4x4> matrices(32);
    CommandBuffer cb("Bare");
    for (auto _ : state) {
        // Part of the timed work: without it the buffer would grow by a full set of draws in each
        // iteration.
        cb.Clear();
        for (const RenderCommand& c : draws) {
            // The last branch can assume an instanced draw, since the filter above let only three
            // kinds through.
            if (c.kind == RenderCommand::Kind::DrawRenderer)
                cb.DrawRenderer(c.renderer.get(), c.material.get(), c.submesh, c.pass);
            else if (c.kind == RenderCommand::Kind::DrawMesh)
                cb.DrawMesh(c.mesh.get(), c.matrix, c.material.get(), c.submesh, c.pass);
            else
                cb.DrawMeshInstanced(c.mesh.get(), c.submesh, c.material.get(), c.pass, matrices, c.count, &c.properties);
        }
        benchmark::DoNotOptimize(cb.commands().data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(draws.size()));
}

void EffectRecording(benchmark::State& state, bool instancing) {
    orvane_bench::StartEngineOnce();
    Scene scene(instancing);
    for (auto _ : state) {
        scene.Record();
        benchmark::DoNotOptimize(scene.effect->commandBuffer->commands().data());
    }
    // Draws runs once, after timing, and its result is multiplied by the iterations, which
    // presumes that every recording yields the same number of draws.
    state.SetItemsProcessed(state.iterations() * scene.Draws());
}

// BENCHMARK registers a function under its own name, and the goals at the end of the file refer to
// these names as strings, so a renamed wrapper needs its string changed too.
void BM_BareDrawCommands(benchmark::State& state) { BareRecording(state, false); }
void BM_BareDrawCommandsInstanced(benchmark::State& state) { BareRecording(state, true); }
void BM_HighlightRecording(benchmark::State& state) { EffectRecording(state, false); }
void BM_HighlightRecordingInstanced(benchmark::State& state) { EffectRecording(state, true); }
BENCHMARK(BM_BareDrawCommands)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HighlightRecording)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareDrawCommandsInstanced)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HighlightRecordingInstanced)->Unit(benchmark::kMicrosecond);

}  // namespace

// Each goal pairs an effect run with the bare run of the same instancing flag, because the two
// variants replay different sets of draws.
ORVANE_BENCH_GOAL("BM_HighlightRecording", "BM_BareDrawCommands", 4.0);
ORVANE_BENCH_GOAL("BM_HighlightRecordingInstanced", "BM_BareDrawCommandsInstanced", 4.0);

ORVANE_BENCH_MAIN();
