// The renderers a highlight draws and its material instances per renderer and sub-mesh.
#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/HighlightShaders.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/SystemInfo.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>
#include <utility>

namespace orvane {

namespace {

// Refills the output from scratch, so whatever the caller left in it is dropped. The stored
// pointers are plain ones that keep nothing alive; null and dead renderers are weeded out by
// IsValidRenderer.
void AddValid(std::vector<engine::Renderer*>& out, const std::vector<engine::Ref<engine::Renderer>>& found) {
    out.clear();
    for (const auto& r : found)
        if (HighlightEffect::IsValidRenderer(r.get())) out.push_back(r.get());
}

// The layer is cut to its low five bits to keep the shift in range. Layer 8 with a mask of 0x100
// leaves 1 and matches. A renderer without a game object matches no mask, not even one with every
// bit set.
bool InLayer(const engine::Renderer* r, engine::LayerMask mask) {
    const engine::GameObject* go = r->gameObjectPtr();
    return go && ((mask.value >> (go->layer() & 31)) & 1) != 0;
}

}  // namespace

void HighlightEffect::InitMaterials() {
    HighlightShaders::Register();
    useInstancing = gpuInstancing && engine::SystemInfo::supportsInstancing();
    reversedZ = engine::SystemInfo::usesReversedZBuffer();
    InitMaterial(maskMaterialTemplate, HighlightShaders::Mask);
    // Read before InitMaterial fills the slot, so that instancing is set only on a material
    // created here. One that was already assigned keeps its own flag; the outline material is
    // handled the same way.
    const bool glowMissing = !glowMaterial;
    InitMaterial(glowMaterial, HighlightShaders::Glow);
    if (glowMissing && glowMaterial) glowMaterial->set_enableInstancing(useInstancing);
    InitMaterial(innerGlowMaterial, HighlightShaders::InnerGlow);
    const bool outlineMissing = !outlineMaterial;
    InitMaterial(outlineMaterial, HighlightShaders::Outline);
    if (outlineMissing && outlineMaterial) outlineMaterial->set_enableInstancing(useInstancing);
    InitMaterial(overlayMaterialTemplate, HighlightShaders::Overlay);
    InitMaterial(seeThroughMaterialTemplate, HighlightShaders::SeeThrough);
    InitMaterial(seeThroughBorderMaterialTemplate, HighlightShaders::SeeThroughBorder);
    InitMaterial(occluderMaskMaterial, HighlightShaders::SeeThroughMask);
    InitMaterial(markerMaterial, HighlightShaders::Target);
    InitMaterial(glowComposeMaterial, HighlightShaders::ComposeGlow);
    InitMaterial(outlineComposeMaterial, HighlightShaders::ComposeOutline);
    InitMaterial(solidColorMaterialTemplate, HighlightShaders::SolidColor);
    InitMaterial(glowBlurMaterial, HighlightShaders::BlurGlow);
    InitMaterial(outlineBlurMaterial, HighlightShaders::BlurOutline);
    InitMaterial(clearStencilMaterial, HighlightShaders::ClearStencil);
}

// A slot that already holds a material is left alone, so repeated calls keep assigned materials.
// If the shader is not found the slot stays empty and its users have to cope: SetupMaterial gives
// up without a mask template, and CreateMaterialInstances leaves its array slots empty.
void HighlightEffect::InitMaterial(engine::Ref<engine::Material>& m, std::string_view shaderName) {
    if (m) return;
    engine::Shader* shader = engine::Shader::Find(shaderName);
    if (!shader) {
        engine::Debug::LogError(std::string(kShaderMissingPrefix) + std::string(shaderName) +
                                std::string(kShaderMissingSuffix));
        m.reset();
        return;
    }
    m = engine::Object::New<engine::Material>(shader);
    m->set_name(std::string(shaderName));
}

bool HighlightEffect::IsValidRenderer(const engine::Renderer* r) {
    if (!r || !r->alive()) return false;
    // Types derived from the mesh renderers are accepted, but a sprite renderer has to be exactly
    // SpriteRenderer. SetupMaterial recognises sprites by the same typeid comparison, so the two
    // tests must change together.
    return dynamic_cast<const engine::MeshRenderer*>(r) != nullptr || typeid(*r) == typeid(engine::SpriteRenderer) ||
           dynamic_cast<const engine::SkinnedMeshRenderer*>(r) != nullptr;
}

// The member list is only scratch space: the caller gets a copy, which a later search does not
// alter.
std::vector<engine::Renderer*> HighlightEffect::FindRenderersInChildren(engine::Transform* t) {
    tempRenderers.clear();
    if (!t) return {};
    AddValid(tempRenderers, t->GetComponentsInChildren<engine::Renderer>());
    return tempRenderers;
}

std::vector<engine::Renderer*> HighlightEffect::FindRenderersInChildrenInLayer(engine::LayerMask mask) {
    std::vector<engine::Renderer*> out;
    if (!target) return out;
    for (const auto& r : target->GetComponentsInChildren<engine::Renderer>())
        if (InLayer(r.get(), mask) && IsValidRenderer(r.get())) out.push_back(r.get());
    return out;
}

std::vector<engine::Renderer*> HighlightEffect::FindRenderersInSceneInLayer(engine::LayerMask mask) {
    std::vector<engine::Renderer*> out;
    for (const auto& r : engine::Object::FindObjectsOfType<engine::Renderer>())
        if (InLayer(r.get(), mask) && IsValidRenderer(r.get())) out.push_back(r.get());
    return out;
}

void HighlightEffect::AddUniqueValidRenderers(std::vector<engine::Renderer*>& destination,
                                              const std::vector<engine::Renderer*>& source) {
    // The linear search keeps the order of the destination and also catches duplicates within the
    // source itself. Its cost grows with the product of both lengths.
    for (engine::Renderer* r : source)
        if (r && std::find(destination.begin(), destination.end(), r) == destination.end() && IsValidRenderer(r))
            destination.push_back(r);
}

void HighlightEffect::SetupMaterial() {
    // Leaves the previous collection and its count untouched, as the Scripted mode does further
    // down.
    if (!target || !maskMaterialTemplate) return;
    std::vector<engine::Renderer*> renderers;
    switch (targetMode) {
        case TargetMode::TargetAndChildren: renderers = FindRenderersInChildren(target.get()); break;
        case TargetMode::TargetOnly:
            if (const auto own = target->GetComponent<engine::Renderer>(); IsValidRenderer(own.get()))
                renderers.push_back(own.get());
            break;
        case TargetMode::RootAndChildren: {
            engine::Transform* top = target.get();
            while (top->parentPtr()) top = top->parentPtr();
            renderers = FindRenderersInChildren(top);
            break;
        }
        case TargetMode::LayerInScene:
        case TargetMode::LayerInChildren: {
            engine::LayerMask mask = targetLayerMask;
            // When the target is another object that carries its own effect, that effect's layer
            // mask replaces this one's.
            if (target.get() != transformPtr())
                if (const auto other = target->GetComponent<HighlightEffect>()) mask = other->targetLayerMask;
            renderers = targetMode == TargetMode::LayerInScene ? FindRenderersInSceneInLayer(mask)
                                                               : FindRenderersInChildrenInLayer(mask);
            break;
        }
        case TargetMode::Scripted: return;
    }
    SetupMaterial(renderers);
}

void HighlightEffect::SetupMaterial(const std::vector<engine::Renderer*>& renderers) {
    // The version is among the values WriteRecordingInputs stores, so a recording made from the
    // earlier collection no longer matches.
    ++materialsVersion_;
    // The list only grows. Entries past modelMaterialCount may be left over from a larger
    // collection, so drawing loops must stop at the count, not at the size.
    if (modelMaterials.size() < renderers.size()) modelMaterials.resize(renderers.size());
    EnsureCommandBuffer();
    modelMaterialCount = 0;
    hasSpriteRenderer = false;
    // The registrations of the previous collection are released once this one has registered its
    // own, so that a mesh used by both stays alive.
    std::vector<engine::Ref<engine::Mesh>> previousMeshes = std::move(ownedMeshes);
    ownedMeshes.clear();

    for (engine::Renderer* r : renderers) {
        // The count doubles as the write position. A continue without raising it gives the slot to
        // the next renderer: with three renderers of which the second has no mesh, the first and
        // third end up in slots 0 and 1.
        ModelMaterials& e = modelMaterials[static_cast<size_t>(modelMaterialCount)];
        e.Reset();
        if (!r || !r->alive()) continue;
        engine::GameObject* go = r->gameObjectPtr();
        // The filter is a case-sensitive substring match on the object's name, and does not apply
        // when only the target itself is highlighted.
        if (targetMode != TargetMode::TargetOnly && !nameFilter.empty() &&
            (!go || go->name().find(nameFilter) == std::string::npos))
            continue;
        e.renderer = engine::Ref<engine::Renderer>(r);
        e.visibleAtSetup = r->isVisible();
        const engine::Vector3 size = r->bounds().size();
        // Overwritten for each renderer that gets this far, so the last one decides. The remainder
        // stays below 0.0001, and a renderer ignored just below still has its say.
        sortTieBreak = std::fmod(size.x + size.y + size.z, 0.0001f);
        if (r->transformPtr() != target.get())
            if (const auto other = r->GetComponent<HighlightEffect>(); other && other->enabled() && other->ignore) continue;
        // A handler that returns false still uses up a slot. The entry gets its renderer but no
        // transform or mesh here, and the drawing loop passes over entries without a transform.
        if (beforeRendererHighlight.HasHandlers() && !beforeRendererHighlight.Invoke(r)) {
            ++modelMaterialCount;
            continue;
        }
        e.isCombined = false;
        auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(r);
        e.isSkinned = skinned != nullptr;
        e.normalsMode = e.isSkinned ? NormalsMode::Preserve : normalsMode;

        engine::Ref<engine::Mesh> mesh;
        if (typeid(*r) == typeid(engine::SpriteRenderer)) {
            mesh = quadMesh;
            hasSpriteRenderer = true;
        } else if (skinned) {
            mesh = engine::Ref<engine::Mesh>(skinned->sharedMesh());
        } else if (engine::Application::isPlaying() && r->isPartOfStaticBatch()) {
            // In play mode a statically batched renderer takes its mesh from its collider; without
            // a collider it ends up with no mesh and is left out.
            if (const auto collider = r->GetComponent<engine::MeshCollider>()) mesh = collider->sharedMesh();
        } else if (const auto filter = r->GetComponent<engine::MeshFilter>()) {
            mesh = engine::Ref<engine::Mesh>(filter->sharedMesh());
        }
        e.mesh = mesh;
        if (!mesh) continue;
        e.transform = r->transform();

        CreateMaterialInstances(maskMaterialTemplate, e.maskMaterials, mesh.get());
        CreateMaterialInstances(outlineMaterial, e.outlineMaterials, mesh.get());
        CreateMaterialInstances(glowMaterial, e.glowMaterials, mesh.get());
        CreateMaterialInstances(seeThroughMaterialTemplate, e.seeThroughMaterials, mesh.get());
        CreateMaterialInstances(seeThroughBorderMaterialTemplate, e.seeThroughBorderMaterials, mesh.get());
        CreateMaterialInstances(overlayMaterialTemplate, e.overlayMaterials, mesh.get());
        CreateMaterialInstances(innerGlowMaterial, e.innerGlowMaterials, mesh.get());
        CreateMaterialInstances(solidColorMaterialTemplate, e.solidColorMaterials, mesh.get());
        // Taken before the normals step below, so it is the mesh as found for this renderer.
        e.originalMesh = e.mesh;

        // The normals are worked on only if an inner glow, or a glow or outline that is not
        // blurred, will be drawn. Both methods take the index of the current slot, so the count
        // may be raised only afterwards.
        if (!e.PreservesMesh() && (innerGlow > 0.0f || (glow > 0.0f && glowQuality != HighlightQuality::Blurred) ||
                                   (outline > 0.0f && outlineQuality != HighlightQuality::Blurred))) {
            if (normalsMode == NormalsMode::Radial) RadialNormals(modelMaterialCount);
            else SmoothNormals(modelMaterialCount);
        }
        ++modelMaterialCount;
    }

    // One sprite changes the settings of the whole effect, for the mesh renderers collected with
    // it too, and also rules out combining meshes. The changes are written to the settings
    // themselves and so outlast this call.
    if (hasSpriteRenderer) {
        outlineDepthPrepass = false;
        outlineQuality = HighlightQuality::Blurred;
        glowQuality = HighlightQuality::Blurred;
        innerGlow = 0.0f;
        cullBackFaces = false;
        seeThrough = SeeThroughMode::Never;
        if (!(alphaCutOff > 0.0f)) alphaCutOff = 0.5f;
    } else if (combineMeshes && modelMaterialCount > 1) {
        CombineMeshes();
    }
    // ReleaseOwnedMeshes takes no list and works on the member, so the old registrations are
    // swapped in for the call and the new ones moved back afterwards.
    std::swap(previousMeshes, ownedMeshes);
    ReleaseOwnedMeshes();
    ownedMeshes = std::move(previousMeshes);
    UpdateMaterialProperties();
}

void HighlightEffect::CreateMaterialInstances(const engine::Ref<engine::Material>& materialTemplate,
                                              ModelMaterials::MaterialArray& arr, const engine::Mesh* mesh) {
    if (!mesh) return;
    CreateMaterialInstances(materialTemplate, arr, mesh->subMeshCount());
}

// Arrays only grow. With 2 slots and 3 sub-meshes both old materials are destroyed and 3 new
// clones made; with 3 slots and 2 sub-meshes nothing is replaced and the third stays. A negative
// count is treated as 0.
void HighlightEffect::CreateMaterialInstances(const engine::Ref<engine::Material>& materialTemplate,
                                              ModelMaterials::MaterialArray& arr, int32_t count) {
    const size_t n = static_cast<size_t>(std::max(count, 0));
    if (arr.size() < n) {
        DestroyMaterials(arr);
        arr.assign(n, {});
    }
    for (size_t i = 0; i < n; ++i) {
        if (arr[i] || !materialTemplate) continue;
        engine::Ref<engine::Material> clone = engine::Object::New<engine::Material>(*materialTemplate);
        clone->set_name(materialTemplate->name() + "(Clone)");
        arr[i] = clone;
    }
}

void HighlightEffect::DestroyMaterial(const engine::Ref<engine::Material>& m) {
    if (m) engine::Object::DestroyImmediate(m.get());
}

// The array keeps its references to the destroyed materials, so the caller has to overwrite it, as
// CreateMaterialInstances does with assign.
void HighlightEffect::DestroyMaterials(const ModelMaterials::MaterialArray& arr) {
    for (const auto& m : arr) DestroyMaterial(m);
}

}  // namespace orvane
