/*
 * Captures the renderers beneath an object when it is enabled in an active hierarchy, with a
 * sub-mesh count for each, and registers the object with HighlightEffect until it is disabled.
 * Raycast mode skips the capture and only registers.
 */
#include "rendering/highlight/HighlightOccluder.h"

#include "rendering/highlight/HighlightEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"

namespace orvane {

namespace {

int32_t SubMeshesOf(engine::Renderer& r) {
    const engine::Mesh* mesh = nullptr;
    if (dynamic_cast<engine::MeshRenderer*>(&r)) {
        if (const auto filter = r.GetComponent<engine::MeshFilter>()) mesh = filter->sharedMesh();
    } else if (const auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(&r)) {
        mesh = skinned->sharedMesh();
    }
    // A renderer without a live mesh, or of another kind, counts as one sub-mesh.
    return mesh && mesh->alive() ? mesh->subMeshCount() : 1;
}

}  // namespace

void HighlightOccluder::Init() {
    if (mode != OccluderMode::Raycast) {
        renderers.clear();
        for (const auto& r : GetComponentsInChildren<engine::Renderer>())
            if (r) renderers.push_back(r);
        // Rebuilt from scratch to match renderers index by index, so calling Init again adds no
        // duplicates here.
        meshData.assign(renderers.size(), MeshData{});
        for (size_t i = 0; i < renderers.size(); ++i) {
            meshData[i].renderer = renderers[i];
            meshData[i].subMeshCount = SubMeshesOf(*renderers[i]);
        }
    }
    HighlightEffect::RegisterOccluder(this);
}

void HighlightOccluder::OnEnable() {
    if (gameObjectPtr() && gameObjectPtr()->activeInHierarchy()) Init();
}

void HighlightOccluder::OnDisable() { HighlightEffect::UnregisterOccluder(this); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::HighlightOccluder, HighlightOccluder)
