// The effect's drawing for one camera, recorded into its own command buffer: the buffer's life,
// the entries drawn, the fades, the mask and the overlay, inner glow and hit flash.
#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/HighlightLook.h"
#include "rendering/highlight/HighlightShaderIds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/CommandBuffer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace orvane {

namespace {

using Ids = HighlightShaderIds;

// Returns null for a sub-mesh without a material slot. A negative index turns into a huge unsigned
// value and fails the same test.
engine::Material* At(const ModelMaterials::MaterialArray& arr, int32_t s) {
    return static_cast<size_t>(s) < arr.size() ? arr[static_cast<size_t>(s)].get() : nullptr;
}

// A transform without a game object counts as layer 0, so it is drawn only if the camera's mask
// has bit 0 set. A mask of -1 admits all 32 layers.
bool LayerInMask(int32_t mask, const engine::Transform& t) {
    const engine::GameObject* go = t.gameObjectPtr();
    const int32_t layer = go ? go->layer() : 0;
    return ((static_cast<uint32_t>(mask) >> (layer & 31)) & 1u) != 0;
}

// Appends the values a recording read, exactly (floats by their bits, objects by identity).
struct InputWriter {
    std::vector<uint64_t>& out;
    // Comparing bits instead of values lets an unchanged NaN match itself, where a float
    // comparison would force a new recording on each call. In return 0 and -0 count as different.
    void operator()(float v) { out.push_back(std::bit_cast<uint32_t>(v)); }
    void operator()(bool v) { out.push_back(v ? 1u : 0u); }
    // Goes through the unsigned type of the same width, so -1 is stored as 0xFFFFFFFF without sign
    // extension.
    void operator()(int32_t v) { out.push_back(static_cast<uint32_t>(v)); }
    void operator()(uint64_t v) { out.push_back(v); }
    template <class E>
        requires std::is_enum_v<E>
    void operator()(E v) { out.push_back(static_cast<uint64_t>(v)); }
    // Identity shows that another object was assigned, not that the contents of the same object
    // changed. Such changes need a value of their own among the inputs, as materialsVersion_ is
    // for the collection.
    void operator()(const void* p) { out.push_back(reinterpret_cast<uintptr_t>(p)); }
    void operator()(const engine::LayerMask& m) { (*this)(m.value); }
    void operator()(const engine::Color& c) { (*this)(c.r), (*this)(c.g), (*this)(c.b), (*this)(c.a); }
    void operator()(const engine::Vector3& v) { (*this)(v.x), (*this)(v.y), (*this)(v.z); }
    void operator()(const engine::Matrix4x4& m) {
        for (int i = 0; i < 16; ++i) (*this)(m[i]);
    }
    // Strings are stored as a hash with the length beside it, which keeps the entry at two words
    // whatever the text.
    void operator()(const std::string& s) { out.push_back(std::hash<std::string>()(s)), out.push_back(s.size()); }
    template <class T>
    void operator()(const engine::Ref<T>& r) { (*this)(static_cast<const void*>(r.get())); }
    template <class T>
    void operator()(const std::shared_ptr<T>& p) { (*this)(static_cast<const void*>(p.get())); }
    void operator()(const std::vector<GlowPassData>& passes) {
        // The size goes first, so that lists of different lengths cannot line up with the values
        // written after them.
        out.push_back(passes.size());
        for (const GlowPassData& p : passes) (*this)(p.offset), (*this)(p.alpha), (*this)(p.color);
    }
    void operator()(const engine::RenderTargetIdentifier& t) {
        (*this)(t.type), (*this)(t.nameID), (*this)(static_cast<const void*>(t.texture));
        (*this)(t.mipLevel), (*this)(t.cubeFace), (*this)(t.depthSlice);
    }
    void operator()(const ModelMaterials::MaterialArray& arr) {
        out.push_back(arr.size());
        for (const auto& m : arr) (*this)(m);
    }
};

// The inputs start with the recording's length.
constexpr size_t kInputsAfterLength = 1;

}  // namespace

bool HighlightEffect::RecordingDependsOnFrame() const {
    // A fade, a flash or the marker's animation follow the time; the distance fade, the blurred
    // composition's screen quads and the see-through checks follow the camera and the occluders.
    const bool fading = fadeState == 1 ? fadeInDuration > 0.0f : fadeState != 0 && fadeOutDuration > 0.0f;
    // A fade with no positive duration is not counted, because ComputeFade returns a constant 1
    // for it.
    if (fading || flashActive || marker || cameraDistanceFade || anyBlurredActive || seeThroughActive) return true;
    // Pending material changes are applied inside BuildCommandBufferNow, so a replay would leave
    // them waiting.
    if (materialsDirty) return true;
    // Baking writes new vertices into the same mesh object, which a comparison by address would
    // not notice.
    if (bakeSkinnedThisFrame)
        for (const ModelMaterials& e : modelMaterials)
            if (e.isSkinned) return true;
    return false;
}

// Anything the recording reads must either be written here or make RecordingDependsOnFrame return
// true; otherwise an outdated recording is replayed. The order of the values is free, as long as
// the length of the recording stays in front, where BuildCommandBuffer skips it.
void HighlightEffect::WriteRecordingInputs(std::vector<uint64_t>& out, const engine::Camera& camera, bool clearStencil,
                                           const engine::RenderTargetIdentifier& colour,
                                           const engine::RenderTargetIdentifier& depth) const {
    out.clear();
    InputWriter w{out};
    // The recording's length first: only it may differ between the inputs before and after a recording.
    w(static_cast<uint64_t>(commandBuffer ? commandBuffer->commands().size() : 0));
    w(materialsVersion_), w(static_cast<const void*>(commandBuffer.get()));
    w(clearStencil), w(static_cast<const void*>(&camera)), w(camera.cullingMask()), w(camera.aspect());
    w(colour), w(depth);
    w(highlighted), w(drawWhenInvisible), w(subMeshMask), w(modelMaterialCount), w(needsMaskPass), w(useInstancing);
    w(outlineOffsetFirst), w(outlineOffsetLast), w(glowOffsetFirst), w(glowOffsetLast), w(fadeState);
    w(static_cast<const void*>(maskMaterialTemplate.get())), w(static_cast<const void*>(clearStencilMaterial.get()));
    w(static_cast<const void*>(quadMesh.get()));
    VisitHighlightLook([&](const char*, auto member, auto) { w(this->*member); });
    w(static_cast<uint64_t>(modelMaterials.size()));
    for (const ModelMaterials& e : modelMaterials) {
        const engine::Transform* t = e.transform.get();
        const engine::Renderer* r = e.renderer.get();
        const engine::Mesh* mesh = e.mesh.get();
        w(static_cast<const void*>(t)), w(static_cast<const void*>(r)), w(static_cast<const void*>(mesh));
        w(e.isSkinned), w(e.isCombined), w(e.visibleAtSetup);
        // The world matrix makes a moved, turned or scaled object count as a change.
        if (t) {
            w(t->localToWorldMatrix());
            const engine::GameObject* go = t->gameObjectPtr();
            w(go ? go->layer() : 0);
        }
        if (r) {
            // Visibility is compared only where the recording consults it. With drawWhenInvisible
            // set, an object going out of view does not cost a new recording.
            if (!drawWhenInvisible) w(r->isVisible());
            if (outlineColorStyle == ColorStyle::Gradient) w(r->bounds().center()), w(r->bounds().extents());
        }
        if (mesh) {
            w(mesh->subMeshCount());
            if (outlineColorStyle == ColorStyle::Gradient) w(mesh->bounds().center()), w(mesh->bounds().extents());
        }
        // The see-through materials are absent because RecordingDependsOnFrame refuses to keep a
        // recording while see-through is active.
        w(e.maskMaterials), w(e.outlineMaterials), w(e.glowMaterials), w(e.overlayMaterials), w(e.innerGlowMaterials);
    }
}

// Clears at most once per request: the first caller in a build empties the buffer and binds the
// targets, and later calls return at once, so they cannot wipe what has been recorded in between.
// The buffer must exist by then, which BuildCommandBufferNow ensures first.
void HighlightEffect::ResetCommandBuffer() {
    if (!commandBufferNeedsClear) return;
    commandBufferNeedsClear = false;
    commandBuffer->Clear();
    colorTarget = engine::RenderTargetIdentifier(colorTarget, 0, -1, -1);
    depthTarget = engine::RenderTargetIdentifier(depthTarget, 0, -1, -1);
    commandBuffer->SetRenderTarget(colorTarget, depthTarget);
}

// A combined entry stands for several renderers, so its mesh is drawn with the matrix stored in
// the entry, which BuildCommandBufferNow must have refreshed. Other entries go through their
// renderer. If the mesh or renderer is gone, nothing is recorded.
void HighlightEffect::DrawEntry(const ModelMaterials& e, engine::Material* m, int32_t subMesh, int32_t pass) {
    if (e.isCombined) {
        if (engine::Mesh* mesh = e.mesh.get()) commandBuffer->DrawMesh(mesh, e.renderMatrix, m, subMesh, pass);
    } else if (engine::Renderer* r = e.renderer.get()) {
        commandBuffer->DrawRenderer(r, m, subMesh, pass);
    }
}

void HighlightEffect::DrawFullStencilClear() {
    if (quadMesh) commandBuffer->DrawMesh(quadMesh.get(), engine::Matrix4x4::identity(), clearStencilMaterial.get(), 0, 0);
    stencilClearedThisCall_ = true;
}

float HighlightEffect::GetCameraDistanceFade(const engine::Vector3& position,
                                             const engine::Transform& cameraTransform) const {
    // This is the depth along the viewing direction, not the straight distance, so objects at the
    // edge of the view fade together with those in the middle. Behind the camera it is negative.
    const float d = engine::Vector3::Dot(cameraTransform.forward(), position - cameraTransform.position());
    // Both ramps are one unit long. With near 5 and far 20, a depth of 4.6 gives 0.6, 3 gives 0,
    // anything from 5 to 20 gives 1, and 20.25 gives 0.75.
    if (d < cameraDistanceFadeNear) return 1.0f - std::min(1.0f, cameraDistanceFadeNear - d);
    if (d <= cameraDistanceFadeFar) return 1.0f;
    return 1.0f - std::min(1.0f, d - cameraDistanceFadeFar);
}

void HighlightEffect::DrawMask(int32_t entryIndex, engine::Mesh* mesh, bool alwaysVisible) {
    const ModelMaterials& e = modelMaterials[static_cast<size_t>(entryIndex)];
    const int32_t subMeshes = mesh ? mesh->subMeshCount() : 0;
    for (int32_t s = 0; s < subMeshes; ++s) {
        if (!SubMeshSelected(s)) continue;
        engine::Material* m = At(e.maskMaterials, s);
        // The depth test is written to the entry's own material, not recorded as a command, so it
        // stays in force for later uses of that material, DrawMaskAgain among them.
        if (m) m->SetInt(Ids::ZTestId(), alwaysVisible ? 8 : 4);
        DrawEntry(e, m, s, 0);
    }
}

// Uses pass 1 of the clearing material on the selected sub-meshes of one entry, while
// DrawFullStencilClear draws a quad with pass 0. A null mesh records nothing.
void HighlightEffect::DrawStencilClear(int32_t entryIndex, engine::Mesh* mesh) {
    const ModelMaterials& e = modelMaterials[static_cast<size_t>(entryIndex)];
    const int32_t subMeshes = mesh ? mesh->subMeshCount() : 0;
    for (int32_t s = 0; s < subMeshes; ++s)
        if (SubMeshSelected(s)) DrawEntry(e, clearStencilMaterial.get(), s, 1);
}

// Repeats the shapes drawn by DrawMask with pass 1 of the same materials, and leaves their depth
// test as it was last set.
void HighlightEffect::DrawMaskAgain(int32_t entryIndex, engine::Mesh* mesh) {
    const ModelMaterials& e = modelMaterials[static_cast<size_t>(entryIndex)];
    const int32_t subMeshes = mesh ? mesh->subMeshCount() : 0;
    for (int32_t s = 0; s < subMeshes; ++s)
        if (SubMeshSelected(s)) DrawEntry(e, At(e.maskMaterials, s), s, 1);
}

// Besides returning the factor this advances the fade: it resets fadeState after a fade-in and
// ends the highlight after a fade-out. BuildCommandBufferNow therefore calls it once per build and
// shares the result among the entries.
float HighlightEffect::ComputeFade() {
    const float now = engine::Time::time();
    if (fadeState == 0) return 1.0f;
    if (fadeState == 1) {
        if (!(fadeInDuration > 0.0f)) return 1.0f;
        // With a duration of 2 and a start at 10, time 10.5 gives 0.25. The fade-out mirrors this
        // and gives 0.75 at the same point.
        const float fade = (now - fadeStartTime) / fadeInDuration;
        if (fade > 1.0f) {
            fadeState = 0;
            return 1.0f;
        }
        return fade;
    }
    if (!(fadeOutDuration > 0.0f)) return 1.0f;
    const float fade = 1.0f - (now - fadeStartTime) / fadeOutDuration;
    if (fade < 0.0f) {
        // The fade-out ran out: the highlight ends, and the rest of the call draws at 0.
        EndHighlight();
        return 0.0f;
    }
    return fade;
}

// Decides between replaying the kept recording and making a new one. The inputs are gathered
// before the build and again after it, and the recording is kept only if both sets agree.
void HighlightEffect::BuildCommandBuffer(engine::Camera* camera, bool clearStencil) {
    const engine::RenderTargetIdentifier unset(0);
    if (colorTarget == unset) colorTarget = engine::RenderTargetIdentifier(engine::BuiltinRenderTextureType::CameraTarget);
    if (depthTarget == unset) depthTarget = engine::RenderTargetIdentifier(engine::BuiltinRenderTextureType::CameraTarget);
    // The targets as given: the recording itself rewrites them.
    const engine::RenderTargetIdentifier colour = colorTarget, depth = depthTarget;
    // The kept recording is replayed as it is when nothing it read has changed since.
    const bool reusable = reuseCommandBuffer && camera && commandBuffer && !RecordingDependsOnFrame();
    if (reusable) {
        WriteRecordingInputs(currentInputs_, *camera, clearStencil, colour, depth);
        // Empty inputs mean that no recording was kept. The length takes part in this comparison,
        // so commands added to or removed from the buffer since then also lead to a new build.
        if (!recordedInputs_.empty() && currentInputs_ == recordedInputs_) {
            // Drops a pending clear request, which would otherwise empty the buffer that is about
            // to be replayed.
            commandBufferNeedsClear = false;
            return;
        }
    } else {
        currentInputs_.clear();
    }
    // Forgotten before the build, so that leaving early below cannot pair the old inputs with a
    // changed buffer.
    recordedInputs_.clear();
    ++commandBufferBuilds;
    BuildCommandBufferNow(camera, clearStencil);
    // Only a finished recording is kept, when what it read stays put by itself and the recording did
    // not change it (a collection, a material update or a fade that ended inside the call).
    if (!reusable || commandBufferNeedsClear || RecordingDependsOnFrame()) return;
    WriteRecordingInputs(recordedInputs_, *camera, clearStencil, colour, depth);
    // The length is skipped because recording itself changes it. If the build collected renderers
    // anew, the raised materialsVersion_ makes the sets differ; nothing is kept and the next call
    // builds again.
    if (!std::equal(recordedInputs_.begin() + kInputsAfterLength, recordedInputs_.end(),
                    currentInputs_.begin() + kInputsAfterLength, currentInputs_.end()))
        recordedInputs_.clear();
}

void HighlightEffect::BuildCommandBufferNow(engine::Camera* camera, bool clearStencil) {
    EnsureCommandBuffer();
    if (!camera) return;
    if (offsetDirections.size() != 8) BuildOffsetDirections();
    // The blurred composition uses the depth tests as they were when the call began.
    const Visibility glowVis = glowVisibility, outlineVis = outlineVisibility;
    if (materialsDirty) {
        materialsDirty = false;
        UpdateMaterialProperties();
    }
    stencilClearedThisCall_ = false;
    markerDrawnThisCall_ = false;

    bool seeThroughNow = seeThroughActive;
    // The stencil clear and the see-through checks may record commands even if nothing is
    // highlighted, so the buffer has to be emptied before them.
    if (clearStencil || seeThroughNow) ResetCommandBuffer();
    if (clearStencil) DrawFullStencilClear();

    if (seeThroughNow) {
        seeThroughNow = RenderOccluders(camera);
        // A mask of -1 covers all layers and skips the search for particular occluders. Otherwise
        // they are either collected for drawing or tested, and the test can turn see-through off
        // for this build.
        if (seeThroughNow && seeThroughOccluderMask.value != -1) {
            if (seeThroughOccluderMaskDraw) CollectSeeThroughOccluders(camera);
            else seeThroughNow = IsSeeThroughOccluded(camera);
        }
    }

    // A running flash or a permanent overlay draws even on an object that is not highlighted.
    const bool forcedOverlay = flashActive || overlayMode == OverlayMode::Always;
    if (!highlighted && !seeThroughNow && !forcedOverlay) return;

    // Does nothing if the buffer was already emptied above, so the stencil clear recorded there
    // survives.
    ResetCommandBuffer();
    if (modelMaterials.empty()) {
        SetupMaterial();
        commandBufferNeedsClear = false;
        if (modelMaterials.empty()) return;
    }

    const int32_t cullingMask = camera->cullingMask();

    if (!drawWhenInvisible) {
        const int32_t used = std::min(modelMaterialCount, static_cast<int32_t>(modelMaterials.size()));
        for (int32_t i = 0; i < used; ++i) {
            const ModelMaterials& e = modelMaterials[static_cast<size_t>(i)];
            const engine::Renderer* r = e.renderer.get();
            if (r && r->isVisible() != e.visibleAtSetup) {
                // The collection asks for a clear, which this call has made already: keeping the
                // request would drop everything recorded for the camera.
                SetupMaterial();
                commandBufferNeedsClear = false;
                // Leaving the loop is required: SetupMaterial may have resized the list and
                // changed the count, which makes both the entry reference and the loop's limit
                // outdated.
                break;
            }
        }
    }

    float glowAmount = highlighted ? glow : 0.0f;
    if (!maskMaterialTemplate) return;

    const float aspect = camera->aspect();
    // Taken afresh, since SetupMaterial may have run since the visibility check.
    const int32_t count = std::min(modelMaterialCount, static_cast<int32_t>(modelMaterials.size()));
    bool anyVisible = false;
    for (int32_t i = 0; i < count; ++i) {
        ModelMaterials& e = modelMaterials[static_cast<size_t>(i)];
        // Reset for each entry in use, so that the later loops draw only what passes the checks of
        // this build.
        e.render = false;
        engine::Transform* t = e.transform.get();
        if (!t) continue;
        if (e.isSkinned && bakeSkinnedThisFrame) {
            if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(e.renderer.get())) {
                // The baked mesh is created once per entry and refilled on later builds.
                if (!e.bakedMesh) e.bakedMesh = engine::Object::New<engine::Mesh>();
                skinned->BakeMesh(e.bakedMesh.get(), true);
                e.mesh = e.bakedMesh;
            }
        }
        if (!e.mesh) continue;
        if (!drawWhenInvisible) {
            const engine::Renderer* r = e.renderer.get();
            if (!LayerInMask(cullingMask, *t) || !r || !r->isVisible()) continue;
        }
        e.render = true;
        anyVisible = true;
        // Must precede the depth prepass and the mask, because DrawEntry draws combined meshes
        // with this matrix.
        if (e.isCombined) e.renderMatrix = t->localToWorldMatrix();
        if (outlineDepthPrepass) DrawDepthPrepass(e, aspect);
    }

    const bool alwaysVisibleMask =
        (anyBlurredActive && blurredVisibility == 1) ||
        (highlighted && ((outline > 0.0f && outlineVisibility != Visibility::Normal) ||
                         (glow > 0.0f && glowVisibility != Visibility::Normal) ||
                         (innerGlow > 0.0f && innerGlowVisibility != Visibility::Normal)));

    // A loop of its own, so that the masks of all entries are recorded before the first glow or
    // outline of any of them.
    if (needsMaskPass)
        for (int32_t i = 0; i < count; ++i)
            if (modelMaterials[static_cast<size_t>(i)].render)
                DrawMask(i, modelMaterials[static_cast<size_t>(i)].mesh.get(), alwaysVisibleMask);

    const float fade = ComputeFade();
    // Scales the local amount only: a glow of 2 becomes 0.5 with eight offsets and 1 with four,
    // while the setting keeps its value.
    if (glowQuality == HighlightQuality::EightOffsets) glowAmount *= 0.25f;
    else if (glowQuality == HighlightQuality::FourOffsets) glowAmount *= 0.5f;
    const bool border = seeThroughBorderWidth * seeThroughBorder > 0.0f;

    // DrawBlurred takes a single fade for the whole composition, and gets that of the last entry
    // drawn. With the distance fade on, entries can differ, so their order matters here.
    float lastFade = 1.0f;
    for (int32_t i = 0; i < count; ++i) {
        const ModelMaterials& e = modelMaterials[static_cast<size_t>(i)];
        if (!e.render) continue;
        float entryFade = fade;
        if (cameraDistanceFade) {
            entryFade = fade * GetCameraDistanceFade(e.transform->position(), *camera->transform());
            commandBuffer->SetGlobalFloat(Ids::FadeFactorId(), entryFade);
        } else {
            // Written even when there is no distance fade, so that a factor set globally for
            // something else does not carry over. The time fade still reaches the draw methods
            // through entryFade.
            commandBuffer->SetGlobalFloat(Ids::FadeFactorId(), 1.0f);
        }
        lastFade = entryFade;
        if (forcedOverlay || highlighted) DrawOverlayAndInnerGlow(e, entryFade);
        if (highlighted) {
            const int32_t subMeshes = e.mesh->subMeshCount();
            for (int32_t s = 0; s < subMeshes; ++s) {
                if (!SubMeshSelected(s)) continue;
                DrawGlowPasses(e, s, aspect, entryFade, glowAmount);
                DrawOutlinePasses(e, s, aspect, entryFade);
            }
            if (marker) DrawMarker(e, camera, entryFade);
        }
    }

    // Recorded once after the loop, as it composes the entries together, and left out if none of
    // them passed the visibility checks.
    if (anyBlurredActive && highlighted && anyVisible) DrawBlurred(camera, lastFade, glowVis, outlineVis);
    if (seeThroughNow) DrawSeeThrough(alwaysVisibleMask, border);
}

void HighlightEffect::DrawOverlayAndInnerGlow(const ModelMaterials& e, float entryFade) {
    // Flash colours and amounts go into local copies, so the configured look is intact when the
    // flash ends.
    engine::Color overlayRgb = overlayColor;
    float minIntensity = overlayMinIntensity;
    float blending = overlayBlending;
    engine::Color innerRgb = innerGlowColor;
    float overlayAmount, innerGlowAmount;
    if (!flashActive) {
        overlayAmount = overlay * entryFade;
        innerGlowAmount = innerGlow * entryFade;
    } else {
        // During a flash entryFade is not applied, and without a highlight the amounts start at 0,
        // so that only the flash itself shows.
        overlayAmount = highlighted ? overlay : 0.0f;
        innerGlowAmount = highlighted ? innerGlow : 0.0f;
        // A duration of zero or less counts as run out, which also avoids the division.
        const float t = activeFlashDuration > 0.0f ? (engine::Time::time() - flashStartTime) / activeFlashDuration : 1.0f;
        const float k = std::clamp(t, 0.0f, 1.0f);
        if (t >= 1.0f) {
            flashActive = false;
        } else if (flashMode == FlashMode::InnerGlow) {
            if (highlighted && innerGlow > 0.0f) {
                innerRgb = engine::Color::Lerp(activeFlashColor, innerGlowColor, k);
                // Blends from the fading flash to the configured glow. At t = 0.25 with an inner
                // glow of 0.5 this is a step of 0.25 from 0.75 to 0.5, or 0.6875, times the
                // intensity. Without a glow to return to, the branch below gives 0.75 times the
                // intensity.
                innerGlowAmount = engine::Mathf::Lerp(1.0f - t, innerGlow, k) * activeFlashIntensity;
            } else {
                innerRgb = activeFlashColor;
                innerGlowAmount = (1.0f - t) * activeFlashIntensity;
            }
        } else {
            if (highlighted && overlay > 0.0f) {
                overlayRgb = engine::Color::Lerp(activeFlashColor, overlayColor, k);
                overlayAmount = engine::Mathf::Lerp(1.0f - t, overlay, k) * activeFlashIntensity;
            } else {
                overlayRgb = activeFlashColor;
                overlayAmount = (1.0f - t) * activeFlashIntensity;
            }
            // An overlay flash replaces the configured minimum intensity and blending for this
            // draw, so they do not alter its course.
            minIntensity = 1.0f;
            blending = 0.0f;
        }
    }

    const int32_t subMeshes = e.mesh->subMeshCount();
    for (int32_t s = 0; s < subMeshes; ++s) {
        if (!SubMeshSelected(s)) continue;
        if (overlayAmount > 0.0f) {
            engine::Material* m = At(e.overlayMaterials, s);
            if (m) {
                // The strength travels in the alpha channel; the alpha of the configured colour is
                // not used. The inner glow does the same.
                m->SetColor(Ids::OverlayColorId(), engine::Color(overlayRgb.r, overlayRgb.g, overlayRgb.b, overlayAmount));
                m->SetVector(Ids::OverlayDataId(),
                             engine::Vector4(overlayAnimationSpeed, minIntensity, blending, overlayTextureScale));
                if (flashActive && flashMode == FlashMode::LocalHit) {
                    m->SetVector(Ids::HitPositionId(),
                                 engine::Vector4(flashPosition.x, flashPosition.y, flashPosition.z, activeFlashRadius));
                    m->SetFloat(Ids::HitStartTimeId(), flashStartTime);
                } else {
                    // The material instance outlives the flash, so the position and radius of the
                    // last local hit have to be overwritten or they would remain in later draws.
                    m->SetVector(Ids::HitPositionId(), engine::Vector4());
                }
            }
            DrawEntry(e, m, s, -1);
        }
        if (innerGlowAmount > 0.0f) {
            engine::Material* m = At(e.innerGlowMaterials, s);
            if (m) m->SetColor(Ids::InnerGlowColorId(), engine::Color(innerRgb.r, innerRgb.g, innerRgb.b, innerGlowAmount));
            DrawEntry(e, m, s, -1);
        }
    }
}

}  // namespace orvane
