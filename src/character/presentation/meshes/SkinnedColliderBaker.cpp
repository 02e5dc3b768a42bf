/*
 * Bakes a skinned renderer's pose into one reused mesh, then assigns that mesh to the filter and
 * the collider, so both are handed it after the new pose is in.
 */
#include "character/presentation/meshes/SkinnedColliderBaker.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void SkinnedColliderBaker::Bake() {
    if (!Source) return;
    if (!BakedMesh) BakedMesh = engine::Object::New<engine::Mesh>();
    if (!BakedMesh->isReadable()) return;
    Source->BakeMesh(BakedMesh.get());
    if (TargetFilter) TargetFilter->set_mesh(BakedMesh.get());
    if (TargetCollider) TargetCollider->set_sharedMesh(BakedMesh);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SkinnedColliderBaker, SkinnedColliderBaker)
