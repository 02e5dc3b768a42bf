/*
 * Returns an entry to its unset state, so that it can take another renderer.
 */
#include "rendering/highlight/ModelMaterials.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"

namespace orvane {

void ModelMaterials::Reset() {
    render = false;
    transform.reset();
    originalMesh.reset();
    mesh.reset();
    // Only the baked mesh is destroyed; the other meshes merely lose their references.
    if (bakedMesh) engine::Object::DestroyImmediate(bakedMesh.get());
    renderer.reset();
    isSkinned = false;
    normalsMode = NormalsMode::Smooth;
    isCombined = false;
}

}  // namespace orvane
