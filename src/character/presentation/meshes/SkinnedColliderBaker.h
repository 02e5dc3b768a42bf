#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/MeshCollider.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Keeps a collider on a skinned body's pose: bakes the current pose into one mesh and hands it to a
// filter and a mesh collider. Bakes at Start and after every frame's animation (LateUpdate).
class SkinnedColliderBaker : public engine::MonoBehaviour {
public:
    engine::Ref<engine::MeshFilter> TargetFilter;
    engine::Ref<engine::SkinnedMeshRenderer> Source;
    engine::Ref<engine::MeshCollider> TargetCollider;
    // Made on first bake and reused.
    engine::Ref<engine::Mesh> BakedMesh;

    void Start() override { Bake(); }
    void LateUpdate() override { Bake(); }
    // Nothing without a source, or when the baked mesh is not readable; a missing target is passed over.
    void Bake();

    static void DescribeFields(engine::Fields<SkinnedColliderBaker>& f) {
        using C = SkinnedColliderBaker;
        f("TargetFilter", &C::TargetFilter)("Source", &C::Source)("TargetCollider", &C::TargetCollider);
    }
};

}  // namespace orvane
