#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Builds a flat copy of a renderer's mesh laid out in UV space (vertex i at (u, v, 0)) whose colours carry
// the tangent frame, for rendering an effect into the model's texture space. Bakes at Start and when its
// fields are edited (OnValidate).
class MeshBaker : public engine::MonoBehaviour {
public:
    engine::Ref<engine::MeshFilter> TargetFilter;
    // A SkinnedMeshRenderer (its current pose) or a MeshRenderer (its filter's mesh in world orientation).
    engine::Ref<engine::Renderer> Source;
    // Made on first bake and reused.
    engine::Ref<engine::Mesh> Result;

    void Start() override { Bake(); }
    void OnValidate() override { Bake(); }
    // Nothing without a source (or a mesh-renderer source without a mesh), or for another kind of renderer.
    // A vertex without a normal, tangent or UV throws std::out_of_range.
    void Bake();

    // The colour of a vertex with normal n and tangent t: r = t.y / 2 + 1/2, g = -cross(n, t).y / 2 + 1/2,
    // b = 0, a = 1.
    static engine::Color FrameColor(engine::Vector3 n, engine::Vector3 t);

    static void DescribeFields(engine::Fields<MeshBaker>& f) {
        f("TargetFilter", &MeshBaker::TargetFilter)("Source", &MeshBaker::Source);
    }
};

}  // namespace orvane
