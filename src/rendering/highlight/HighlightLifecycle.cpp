// The effect's engine messages and the operations the game, the picking components and the render
// feature call: switching on and off with fades, flashes, targets, profiles and occluders.
#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/HighlightOccluder.h"

#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/SystemInfo.h"
#include "engine/rendering/Texture.h"

#include <algorithm>

namespace orvane {

// Prepares what drawing needs and can run again on a later enable: the size and null checks keep
// what an earlier enable built, while tints, the instancing choice and the depth direction are set
// afresh.
void HighlightEffect::OnEnable() {
    tintOnColor = engine::Color(1.0f, 0.0f, 0.0f, 0.5f);
    tintOffColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    lastOutlineVisibility = outlineVisibility;
    if (offsetDirections.size() != 8) BuildOffsetDirections();
    if (cornerPoints.size() != 8) cornerPoints.assign(8, engine::Vector4());
    EnsureCommandBuffer();
    if (!quadMesh) CreateQuadMesh();
    if (!markerMesh) markerMesh = engine::Resources::GetBuiltinResource<engine::Mesh>(kMarkerMeshName);
    if (!target) target = transform();
    // The profile loads before the glow pass check because glowPasses is part of the look: a
    // profile with an empty list still ends up with the default passes.
    if (copyProfileOnEnable && profile) profile->Load(*this);
    if (glowPasses.empty()) glowPasses = DefaultGlowPasses();
    maskTargetId = engine::Shader::PropertyToID(kMaskTargetName);
    useInstancing = gpuInstancing && engine::SystemInfo::supportsInstancing();
    reversedZ = engine::SystemInfo::usesReversedZBuffer();
    if (useInstancing) {
        if (!glowPropertyBlock) glowPropertyBlock = std::make_shared<engine::MaterialPropertyBlock>();
        if (!outlinePropertyBlock) outlinePropertyBlock = std::make_shared<engine::MaterialPropertyBlock>();
    }
    InitMaterials();
    CheckVisibility();
    const engine::Ref<HighlightEffect> self(this);
    // The search keeps a repeated enable from listing the effect twice; OnDisable takes it out
    // again.
    if (std::find(instances.begin(), instances.end(), self) == instances.end()) instances.push_back(self);
}

void HighlightEffect::Start() { SetupMaterial(); }

void HighlightEffect::OnDisable() {
    UpdateMaterialProperties();
    std::erase(instances, engine::Ref<HighlightEffect>(this));
}

void HighlightEffect::OnValidate() { UpdateMaterialProperties(); }

// Frees the materials, baked poses, meshes and gradient texture this effect holds.
// DestroyImmediate releases them at once instead of at the end of the frame.
void HighlightEffect::OnDestroy() {
    for (ModelMaterials& e : modelMaterials) {
        for (const ModelMaterials::MaterialArray* arr :
             {&e.maskMaterials, &e.outlineMaterials, &e.glowMaterials, &e.solidColorMaterials, &e.seeThroughMaterials,
              &e.seeThroughBorderMaterials, &e.overlayMaterials, &e.innerGlowMaterials})
            DestroyMaterials(*arr);
        // The skinned poses baked for drawing belong to the entry.
        if (e.bakedMesh) engine::Object::DestroyImmediate(e.bakedMesh.get());
    }
    for (const engine::Ref<engine::Material>* m : {&glowMaterial, &innerGlowMaterial, &outlineMaterial, &markerMaterial,
                                                   &glowComposeMaterial, &outlineComposeMaterial, &glowBlurMaterial,
                                                   &outlineBlurMaterial})
        DestroyMaterial(*m);
    // Only the key: the mesh goes with the usage counts below, once nobody uses it.
    combinedMeshCache.erase(combinedMeshKey);
    ReleaseOwnedMeshes();
    if (gradientTexture) engine::Object::DestroyImmediate(gradientTexture.get());
}

void HighlightEffect::OnBecameVisible() { isVisible = true; }

// The message speaks for this object's own renderer, so it clears the flag only when that is the
// single model. With two or more models, or one on another transform, isVisible stays true because
// the others may still be in view.
void HighlightEffect::OnBecameInvisible() {
    isVisible = !(modelMaterials.size() == 1 && modelMaterials[0].transform == transform());
}

// Outside play mode just the flag changes, with no fade, event or message. While playing, a true
// value on an effect with ignore set takes the switching-off path.
void HighlightEffect::SetHighlighted(bool value) {
    if (!engine::Application::isPlaying()) {
        highlighted = value;
        return;
    }
    const float t = engine::Time::time();
    // A running fade keeps its start time, which the reversals below need to work out how far it
    // got. It also means that a second switch-off during a fade-out does not restart it.
    if (fadeState == 0) fadeStartTime = t;
    engine::GameObject* go = gameObjectPtr();
    if (value && !ignore) {
        if (highlighted && fadeState == 0) return;
        // The handler check matters because Invoke answers false without handlers, which would
        // read as a veto. A veto leaves before any message is sent or the highlighted flag
        // changes.
        if (beforeHighlightStart.HasHandlers() && !beforeHighlightStart.Invoke(go)) return;
        if (go) go->SendMessage(HighlightStarted, {}, engine::SendMessageOptions::DontRequireReceiver);
        markerStartTime = t;
        highlightStartTime = t;
        if (fadeInDuration > 0.0f) {
            // The rest of the running fade-out counts as time already faded in.
            if (fadeState == -1) fadeStartTime = std::min(t - (fadeOutDuration - (t - fadeStartTime)), t);
            fadeState = 1;
        } else {
            fadeState = 0;
        }
        highlighted = true;
    } else {
        // During a fade-out highlighted is still true, so a switch-on in that time gets past the
        // early return above and can reverse the fade.
        if (!highlighted) return;
        if (fadeOutDuration > 0.0f) {
            // Mirrors the reversal above. With a 1 s fade-in broken off after 0.3 s, the start
            // becomes t - 0.7, so a 1 s fade-out begins 70% done. The min stops a fade-in that ran
            // past its duration from giving a start in the future.
            if (fadeState == 1) fadeStartTime = std::min((t - fadeStartTime) + t - fadeInDuration, t);
            // The drawing ends the highlight once the fade-out has run out.
            fadeState = -1;
            return;
        }
        fadeState = 0;
        EndHighlight();
    }
    materialsDirty = true;
}

// Ends the highlight at once, dropping any fade. The state is cleared before the event and the
// message go out, so handlers see the effect as off and may switch it on again.
void HighlightEffect::EndHighlight() {
    fadeState = 0;
    highlighted = false;
    engine::GameObject* go = gameObjectPtr();
    if (highlightEnded.HasHandlers()) highlightEnded.Invoke(go);
    if (go) go->SendMessage(HighlightEnded, {}, engine::SendMessageOptions::DontRequireReceiver);
}

void HighlightEffect::Refresh(bool discardCachedMeshes) {
    if (discardCachedMeshes) DiscardCachedMeshes();
    if (enabled()) SetupMaterial();
}

// The same target just has its visibility checked again. A new one ends the current highlight
// without a fade, and the materials are set up last because they depend on the new target.
void HighlightEffect::SetTarget(const engine::Ref<engine::Transform>& newTarget) {
    if (!newTarget) return;
    if (newTarget == target) {
        CheckVisibility();
        return;
    }
    if (highlighted) EndHighlight();
    target = newTarget;
    SetupMaterial();
}

// Switches the effect to Scripted mode, so the given renderers define the highlight in place of a
// search from the target. The mode stays after the call.
void HighlightEffect::SetTargets(const engine::Ref<engine::Transform>& newTarget,
                                 const std::vector<engine::Renderer*>& renderers) {
    if (!newTarget) return;
    if (highlighted) EndHighlight();
    targetMode = TargetMode::Scripted;
    target = newTarget;
    SetupMaterial(renderers);
}

bool HighlightEffect::IncludesTransform(const engine::Transform* t) const {
    if (!t) return false;
    // Entries past modelMaterialCount are not in use and must not match: with a count of 3 and 5
    // entries, the first 3 are searched. A negative count is raised to 0 first, since the cast
    // would turn it into a huge number.
    const size_t used = std::min(static_cast<size_t>(std::max(modelMaterialCount, 0)), modelMaterials.size());
    for (size_t i = 0; i < used; ++i)
        if (modelMaterials[i].transform.get() == t) return true;
    return false;
}

void HighlightEffect::StartMarker() {
    // A marker already showing just restarts its animation; the materials need an update when it
    // is switched on.
    markerStartTime = engine::Time::time();
    if (!marker) {
        marker = true;
        UpdateMaterialProperties();
    }
}

// Recolours both the separate glow passes and the blurred glow, so the result holds whichever glow
// quality is set.
void HighlightEffect::SetGlowColor(const engine::Color& c) {
    for (GlowPassData& pass : glowPasses) pass.color = c;
    glowBlurredColor = c;
    UpdateMaterialProperties();
}

void HighlightEffect::Flash() { StartFlash(flashColor, flashDuration, flashIntensity); }

// Position and radius are stored before the flash starts, because StartFlash may update the
// materials straight away.
void HighlightEffect::Flash(const engine::Vector3& position) {
    flashPosition = position;
    activeFlashRadius = flashRadius;
    StartFlash(flashColor, flashDuration, flashIntensity);
}

void HighlightEffect::Flash(const engine::Color& color, float fadeOutDuration, float initialIntensity) {
    StartFlash(color, fadeOutDuration, initialIntensity);
}

void HighlightEffect::Flash(const engine::Color& color, float fadeOutDuration, float initialIntensity,
                            const engine::Vector3& position, float radius) {
    flashPosition = position;
    activeFlashRadius = radius;
    StartFlash(color, fadeOutDuration, initialIntensity);
}

// The values are copied into active fields, so one flash can differ from the configured settings
// without overwriting them. A new flash replaces a running one.
void HighlightEffect::StartFlash(const engine::Color& color, float duration, float intensity) {
    activeFlashIntensity = intensity;
    activeFlashDuration = duration;
    activeFlashColor = color;
    flashStartTime = engine::Time::time();
    flashActive = true;
    // Without an overlay of their own the overlay materials still need their values.
    if (overlay == 0.0f) UpdateMaterialProperties();
}

void HighlightEffect::LoadProfile(const engine::Ref<HighlightProfile>& p) {
    if (!p) return;
    profile = p;
    p->Load(*this);
}

void HighlightEffect::ReloadProfile() {
    if (profile) profile->Load(*this);
}

void HighlightEffect::SaveToProfile() {
    if (profile) profile->Save(*this);
}

// Writes the look into the given profile without making it the effect's own profile.
void HighlightEffect::SaveToProfile(const engine::Ref<HighlightProfile>& p) {
    if (p) p->Save(*this);
}

// Needs a savedProfile; HighlightManager::RestoreLook checks for one before calling.
void HighlightEffect::RestoreSavedProfile() { savedProfile->Load(*this); }

engine::CommandBuffer* HighlightEffect::RenderForCamera(engine::Camera* camera, const engine::RenderTargetIdentifier& colour,
                                                        const engine::RenderTargetIdentifier& depth,
                                                        HighlightBlitHandler blitHandler, bool clearStencil) {
    blit = std::move(blitHandler);
    colorTarget = colour;
    depthTarget = depth;
    BuildCommandBuffer(camera, clearStencil);
    // Null tells the caller there is nothing to execute for this camera. The returned buffer still
    // belongs to the effect.
    return commandBufferNeedsClear ? nullptr : commandBuffer.get();
}

// Null means no record for this camera, while an empty list means a record without occluders. The
// pointer leads into the record, so it should not be kept across changes to it.
const std::vector<engine::Ref<engine::Renderer>>* HighlightEffect::GetCachedOccluders(const engine::Camera* camera) const {
    if (!camera) return nullptr;
    const auto it = cameraOcclusionRecords.find(camera->GetInstanceID());
    return it == cameraOcclusionRecords.end() ? nullptr : &it->second.renderers;
}

void HighlightEffect::ProjectToViewport(const engine::Matrix4x4& m, engine::Vector4& p, bool perspective, float a,
                                        float b) const {
    const engine::Vector4 r = m * p;
    p = r;
    // Clip space runs from -w to w, and halving and shifting maps it to 0 to 1: x = 2 with w = 4
    // gives 0.75. A w of zero has no valid result.
    const float k = 0.5f / r.w;
    p.x = k * r.x + 0.5f;
    p.y = k * r.y + 0.5f;
    if (perspective) {
        // Perspective depth is not linear, so a and b act as the factors that turn it back into a
        // distance.
        p.z = 1.0f / (a * (r.z / r.w) + b);
    } else {
        // Orthographic depth is linear, with a as the near and b as the far distance. With
        // reversed depth, 0.25 becomes 0.75, and a = 1, b = 101 then give 76.
        if (reversedZ) p.z = 1.0f - r.z;
        p.z = (b - a) * p.z + a;
    }
}

void HighlightEffect::RegisterOccluder(HighlightOccluder* o) {
    const engine::Ref<HighlightOccluder> ref(o);
    if (!ref) return;
    if (std::find(occluders.begin(), occluders.end(), ref) == occluders.end()) occluders.push_back(ref);
}

// True means an occluder was actually removed; null or an unregistered one gives false.
bool HighlightEffect::UnregisterOccluder(HighlightOccluder* o) {
    if (!o) return false;
    const auto it = std::find(occluders.begin(), occluders.end(), engine::Ref<HighlightOccluder>(o));
    if (it == occluders.end()) return false;
    occluders.erase(it);
    return true;
}

}  // namespace orvane
