#pragma once

#include "character/presentation/meshes/WireframeSubmesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Builds the outline of a mesh's up-facing surfaces: a line mesh of every edge with a corner whose
// normal faces world up (cosine above Threshold), on the source's vertices. Builds at Start.
class MeshSplitter : public engine::MonoBehaviour {
public:
    engine::Ref<engine::MeshFilter> Source;
    engine::Ref<engine::MeshFilter> Target;
    float Threshold = 0.99f;
    // Authored with the component; the build does not use it.
    engine::Ref<engine::GameObject> Reference;
    // Made on first build and reused.
    engine::Ref<engine::Mesh> Result;

    void Start() override { Build(); }
    // Nothing without a source filter or mesh; the result is assigned when there is a target.
    void Build();

    static void AddEdge(int32_t a, int32_t b, WireframeSubmesh::EdgeSet& edges) {
        WireframeSubmesh::AddEdge(a, b, edges);
    }

    static void DescribeFields(engine::Fields<MeshSplitter>& f) {
        using C = MeshSplitter;
        f("Source", &C::Source)("Target", &C::Target)("Threshold", &C::Threshold)("Reference", &C::Reference);
    }
};

}  // namespace orvane
