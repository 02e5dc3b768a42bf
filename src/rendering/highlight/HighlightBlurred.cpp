// The blurred outline and glow: the silhouette drawn into a mask texture, blurred down a chain of
// smaller temporary textures and composed over the camera image by one quad around the object.
#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/HighlightShaderIds.h"

#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/CommandBuffer.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/XRSettings.h"

#include <algorithm>
#include <string>

namespace orvane {

namespace {

using Ids = HighlightShaderIds;

// A divisor of 0 (or below) is taken as 1.
int32_t Divisor(int32_t d) { return std::max(d, 1); }

// Integer division rounds down, and the floor of 1 keeps the size usable: 960 / 5 gives 192, while
// 3 / 5 would give 0 and becomes 1.
int32_t Level(int32_t size, int32_t divisor) { return std::max(1, size / divisor); }

// Ids are looked up again only when the count changes, for instance between the 4 textures of the
// fast glow blur and the 8 of the full one. The callers replace one element with a fixed id
// afterwards, inside the same size check, because a rebuild here overwrites it.
void MakeIds(std::vector<int32_t>& ids, size_t count, std::string_view prefix) {
    if (ids.size() == count) return;
    ids.assign(count, 0);
    for (size_t i = 0; i < count; ++i) ids[i] = engine::Shader::PropertyToID(std::string(prefix) + std::to_string(i));
}

}  // namespace

// Records the whole blurred path for one camera in a fixed order: mask, quad placement, blur
// chains, composition. Each step reads what the one before left in the members or in the temporary
// textures.
void HighlightEffect::DrawBlurred(engine::Camera* camera, float fade, Visibility glowVis, Visibility outlineVis) {
    engine::RenderTextureDescriptor desc;
    if (xrActive) {
        desc = engine::XRSettings::eyeTextureDesc();
    } else {
        desc = engine::RenderTextureDescriptor(std::max(camera->pixelWidth(), 1), std::max(camera->pixelHeight(), 1));
        desc.volumeDepth = 1;
    }
    // The blur textures inherit this format, so the choice holds for the whole chain, glow
    // included: four channels for a blurred AnyEdge outline, otherwise a single one.
    desc.colorFormat = outlineBlurredActive && outlineEdgeMode == OutlineEdgeMode::AnyEdge
                           ? engine::RenderTextureFormat::ARGB32
                           : engine::RenderTextureFormat::R8;
    desc.msaaSamples = 1;
    desc.useMipMap = false;
    desc.depthBufferBits = 0;
    // BlurGlow and BlurOutline start from this copy and change the size, so format and XR layout
    // stay those of the mask.
    sourceDescriptor = desc;
    const int32_t w = desc.width, h = desc.height;

    commandBuffer->GetTemporaryRT(maskTargetId, desc, engine::FilterMode::Bilinear);
    // Slice -1 binds all slices, which covers both eyes when the eye texture is an array.
    commandBuffer->SetRenderTarget(engine::RenderTargetIdentifier(maskTargetId), 0, -1, -1);
    // A temporary texture starts with undefined content, so it must be cleared before the
    // silhouette is drawn.
    commandBuffer->ClearRenderTarget(false, true, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));

    engine::Bounds bounds;
    bool first = true;
    const int32_t count = std::min(modelMaterialCount, static_cast<int32_t>(modelMaterials.size()));
    for (int32_t i = 0; i < count; ++i) {
        const ModelMaterials& e = modelMaterials[static_cast<size_t>(i)];
        if (!e.render) continue;
        if (const engine::Renderer* r = e.renderer.get()) {
            // The first renderer sets the box; growing the default-constructed one instead would
            // pull its position into the union.
            if (first) bounds = r->bounds();
            else bounds.Encapsulate(r->bounds());
            first = false;
        }
        const int32_t subMeshes = e.mesh ? e.mesh->subMeshCount() : 0;
        for (int32_t s = 0; s < subMeshes; ++s) {
            // A mesh can have more submeshes than the entry has mask materials; the surplus is
            // skipped instead of being indexed past the end.
            if (!SubMeshSelected(s) || static_cast<size_t>(s) >= e.solidColorMaterials.size()) continue;
            DrawEntry(e, e.solidColorMaterials[static_cast<size_t>(s)].get(), s, -1);
        }
    }

    // Without screen height there is nothing to blur; the mask goes with the end of the camera.
    if (!ComputeScreenBoundsCameraRelative(camera, bounds)) return;

    if (glowBlurredActive) {
        if (glowComposeMaterial) {
            // Strength scales all four channels of the glow colour: fade 0.5 and glow 0.8 multiply
            // each by 0.4.
            const float k = fade * glow;
            const engine::Color c = glowBlurredColor;
            glowComposeMaterial->set_color(engine::Color(c.r * k, c.g * k, c.b * k, c.a * k));
        }
        // The chain divides this size again, starting at 2: a width of 1920 with downsampling 2
        // gives 960 here and 480 for the first texture.
        BlurGlow(w / Divisor(glowDownsampling), h / Divisor(glowDownsampling));
    }
    if (outlineBlurredActive) {
        // For the outline only alpha carries the strength, and it may exceed 1: fade 0.5, outline
        // 1 and colour alpha 1 give 5.
        if (outlineComposeMaterial)
            outlineComposeMaterial->set_color(
                engine::Color(outlineColor.r, outlineColor.g, outlineColor.b, fade * outline * outlineColor.a * 10.0f));
        BlurOutline(w / Divisor(outlineDownsampling), h / Divisor(outlineDownsampling));
    }
    ComposeBlurredEffects(glowVis, outlineVis);
}

// Projects with the camera moved to the world origin and the bounds shifted by the same amount,
// which keeps the numbers small and precise far from the origin. The caller's bounds stay shifted,
// while the camera gets its position back on either result.
bool HighlightEffect::ComputeScreenBoundsCameraRelative(engine::Camera* camera, engine::Bounds& bounds) {
    engine::Transform* t = camera->transformPtr();
    const engine::Vector3 p = t->position();
    t->set_position(engine::Vector3::zero());
    // Makes the view matrix follow the transform, so that the move to the origin takes effect in
    // it.
    camera->ResetWorldToCameraMatrix();
    bounds.set_center(bounds.center() - p);
    const bool visible = ComputeScreenBounds(camera, bounds, p);
    t->set_position(p);
    return visible;
}

// Projects the eight corners of the box, gathers their viewport rectangle and depth range, and
// turns these into the quad matrices of the outline and the glow. On false the matrices keep their
// previous values.
bool HighlightEffect::ComputeScreenBounds(engine::Camera* camera, const engine::Bounds& bounds,
                                          const engine::Vector3& cameraOffset) {
    const engine::Matrix4x4 m =
        engine::GL::GetGPUProjectionMatrix(camera->projectionMatrix(), false) * camera->worldToCameraMatrix();
    const engine::Vector3 c = bounds.center(), e = bounds.extents();
    if (cornerPoints.size() != 8) cornerPoints.assign(8, engine::Vector4());
    cornerPoints[0] = engine::Vector4(c.x - e.x, c.y - e.y, c.z - e.z, 1.0f);
    cornerPoints[1] = engine::Vector4(c.x - e.x, c.y - e.y, c.z + e.z, 1.0f);
    cornerPoints[2] = engine::Vector4(c.x + e.x, c.y - e.y, c.z - e.z, 1.0f);
    cornerPoints[3] = engine::Vector4(c.x + e.x, c.y - e.y, c.z + e.z, 1.0f);
    cornerPoints[4] = engine::Vector4(c.x - e.x, c.y + e.y, c.z - e.z, 1.0f);
    cornerPoints[5] = engine::Vector4(c.x - e.x, c.y + e.y, c.z + e.z, 1.0f);
    cornerPoints[6] = engine::Vector4(c.x + e.x, c.y + e.y, c.z - e.z, 1.0f);
    cornerPoints[7] = engine::Vector4(c.x + e.x, c.y + e.y, c.z + e.z, 1.0f);

    const float nearPlane = camera->nearClipPlane(), farPlane = camera->farClipPlane();
    const bool perspective = !camera->orthographic();
    float a = nearPlane, b = farPlane;
    if (perspective) {
        // These are the coefficients of eye distance = 1 / (a * d + b) for a depth value d. With
        // near 1, far 100 and reversed depth, a is 0.99 and b is 0.01, so d = 1 gives 1 and d = 0
        // gives 100.
        const float r = farPlane / nearPlane;
        a = reversedZ ? (r - 1.0f) / farPlane : (1.0f - r) / farPlane;
        b = reversedZ ? 1.0f / farPlane : r / farPlane;
    }

    float minU = 1e30f, minV = 1e30f, minDepth = 1e30f, maxU = -1e30f, maxV = -1e30f, maxDepth = -1e30f;
    bool allExamined = true;
    for (engine::Vector4& corner : cornerPoints) {
        ProjectToViewport(m, corner, perspective, a, b);
        minU = std::min(minU, corner.x);
        maxU = std::max(maxU, corner.x);
        minV = std::min(minV, corner.y);
        maxV = std::max(maxV, corner.y);
        minDepth = std::min(minDepth, corner.z);
        maxDepth = std::max(maxDepth, corner.z);
        if (minDepth < nearPlane) {
            // Crossing the near plane: the whole view.
            minU = minV = 0.0f;
            maxU = maxV = 1.0f;
            // Depths gathered so far may lie behind the camera, so they are replaced by one just
            // past the near plane.
            minDepth = maxDepth = nearPlane + 0.01f;
            allExamined = false;
            break;
        }
    }
    // A rectangle without height counts as not visible. After an early stop the range is 0 to 1 by
    // assignment, so the test concerns only a full run over the corners.
    if (allExamined && minV == maxV) return false;

    const engine::Rect px = camera->pixelRect();
    const float pw = static_cast<float>(camera->pixelWidth()), ph = static_cast<float>(camera->pixelHeight());
    // Viewport fractions become pixels of the camera's own rectangle: with x 960 and width 960, a
    // minU of 0.25 gives 1200.
    engine::Vector3 lo(px.x() + pw * minU, px.y() + ph * minV, 0.0f);
    engine::Vector3 hi(px.x() + pw * maxU, px.y() + ph * maxV, 0.0f);
    // Distance of the quads from the camera, by default just past the near plane. Sprites use the
    // middle of the depth range instead: near 0.3 and depths 4 to 6 give 5.3.
    float z = nearPlane + 0.05f;
    if (hasSpriteRenderer) z = (minDepth + maxDepth) * 0.5f + nearPlane;
    else if (xrActive) z = minDepth;
    lo.z = hi.z = z;

    if (outline > 0.0f) {
        // Copies, because BuildScreenQuadMatrix overwrites its corners and the glow below needs
        // the original ones.
        engine::Vector3 mn = lo, mx = hi;
        // The margin in pixels leaves room for the blur to spread past the object: width 0.5 with
        // downsampling 2 gives 10 + 10 + 10 = 30.
        const int32_t margin = static_cast<int32_t>(outlineWidth * 20.0f) + 10 + Divisor(outlineDownsampling) * 5;
        BuildScreenQuadMatrix(camera, mn, mx, margin, outlineQuadMatrix, cameraOffset);
    }
    if (glow > 0.0f) {
        engine::Vector3 mn = lo, mx = hi;
        const int32_t margin = static_cast<int32_t>(glowWidth * 30.0f) + 20 + Divisor(glowDownsampling) * 10;
        BuildScreenQuadMatrix(camera, mn, mx, margin, glowQuadMatrix, cameraOffset);
    }
    return true;
}

// Widens the pixel rectangle by the margin, takes three of its corners to world space at one
// depth, and builds the matrix that stretches a unit quad between them, turned like the camera. On
// return min and max hold world corners instead of pixels.
void HighlightEffect::BuildScreenQuadMatrix(engine::Camera* camera, engine::Vector3& min, engine::Vector3& max,
                                            int32_t margin, engine::Matrix4x4& matrix,
                                            const engine::Vector3& cameraOffset) {
    const float px = static_cast<float>(margin);
    min.x -= px;
    min.y -= px;
    max.x += px;
    max.y += px;
    const engine::Vector3 a = camera->ScreenToWorldPoint(min);
    const engine::Vector3 b = camera->ScreenToWorldPoint(max);
    const engine::Vector3 c = camera->ScreenToWorldPoint(engine::Vector3(max.x, min.y, min.z));
    min = a;
    max = b;
    // The third corner c shares its height on screen with a and its side with b, so the two
    // distances are width and height even when the camera is rolled.
    const float width = engine::Vector3::Distance(a, c), height = engine::Vector3::Distance(b, c);
    // The corners were computed with the camera at the origin; adding its real position puts the
    // quad back into the world.
    matrix = engine::Matrix4x4::TRS(cameraOffset + (a + b) * 0.5f, camera->transform()->rotation(),
                                    engine::Vector3(width, height, 1.0f));
}

// Shrinks and blurs the mask down a chain of textures and leaves the result in the element that
// carries the fixed glow id: the last of 4 in the fast mode, element 6 of 8 otherwise.
void HighlightEffect::BlurGlow(int32_t w, int32_t h) {
    engine::RenderTextureDescriptor desc = sourceDescriptor;
    desc.depthBufferBits = 0;
    const engine::RenderTargetIdentifier mask(maskTargetId);
    const auto blitPass = [&](const engine::RenderTargetIdentifier& src, const engine::RenderTargetIdentifier& dst, int32_t pass) {
        if (blit) blit(*commandBuffer, src, dst, glowBlurMaterial.get(), pass);
    };
    const auto allocate = [&](int32_t i, int32_t d) {
        desc.width = Level(w, d);
        desc.height = Level(h, d);
        commandBuffer->GetTemporaryRT(glowBlurTargetIds[static_cast<size_t>(i)], desc, engine::FilterMode::Bilinear);
    };
    const auto T = [&](int32_t i) { return engine::RenderTargetIdentifier(glowBlurTargetIds[static_cast<size_t>(i)]); };

    if (glowFastBlur) {
        if (glowBlurTargetIds.size() != 4) {
            MakeIds(glowBlurTargetIds, 4, kGlowBlurPrefix);
            glowBlurTargetIds[3] = Ids::GlowBlurTextureId();
        }
        // Divisors run from 2 to 5, so a width of 960 gives 480, 320, 240 and 192.
        for (int32_t i = 0; i < 4; ++i) allocate(i, i + 2);
        blitPass(mask, T(0), 3);
        for (int32_t i = 0; i < 3; ++i) {
            // Set through the command buffer so that each blit runs with its own offset, 0.5, 1.5
            // and 2.5; a value set directly on the material would reach all of them as the last
            // one.
            commandBuffer->SetGlobalFloat(Ids::BlurOffsetId(), static_cast<float>(i) + 0.5f);
            blitPass(T(i), T(i + 1), 3);
        }
        return;
    }
    if (glowBlurTargetIds.size() != 8) {
        MakeIds(glowBlurTargetIds, 8, kGlowBlurPrefix);
        glowBlurTargetIds[6] = Ids::GlowBlurTextureId();
    }
    // Two neighbours share a divisor (2, 2, 3, 3, 4, 4, 5, 5), so the blits within a pair do not
    // change the size.
    for (int32_t i = 0; i < 8; ++i) allocate(i, i / 2 + 2);
    for (int32_t i = 0; i < 8; i += 2) {
        // Each pair is blurred out to its odd element and back, so the finished level lies in the
        // even one and is then handed to the next, smaller pair.
        blitPass(i == 0 ? mask : T(i), T(i + 1), 0);
        blitPass(T(i + 1), T(i), 1);
        // The last pair has no successor: with i = 6 the target would be element 8, past the end.
        if (i < 6) blitPass(T(i), T(i + 2), 2);
    }
}

// Works in pairs like the full glow blur, but with a configurable number of them: 3 passes give 6
// textures with divisors 2, 2, 3, 3, 4, 4 and the result in element 4.
void HighlightEffect::BlurOutline(int32_t w, int32_t h) {
    // At least one level: the chain needs two textures and ends in element n - 2.
    const int32_t n = 2 * std::max(outlineBlurPasses, 1);
    if (outlineBlurTargetIds.size() != static_cast<size_t>(n)) {
        MakeIds(outlineBlurTargetIds, static_cast<size_t>(n), kOutlineBlurPrefix);
        outlineBlurTargetIds[static_cast<size_t>(n - 2)] = Ids::OutlineBlurTextureId();
    }
    engine::RenderTextureDescriptor desc = sourceDescriptor;
    desc.depthBufferBits = 0;
    for (int32_t i = 0; i < n; ++i) {
        desc.width = Level(w, i / 2 + 2);
        desc.height = Level(h, i / 2 + 2);
        commandBuffer->GetTemporaryRT(outlineBlurTargetIds[static_cast<size_t>(i)], desc, engine::FilterMode::Bilinear);
    }
    const auto T = [&](int32_t i) { return engine::RenderTargetIdentifier(outlineBlurTargetIds[static_cast<size_t>(i)]); };
    const auto blitPass = [&](const engine::RenderTargetIdentifier& src, const engine::RenderTargetIdentifier& dst, int32_t pass) {
        if (blit) blit(*commandBuffer, src, dst, outlineBlurMaterial.get(), pass);
    };
    for (int32_t i = 0; i < n - 1; i += 2) {
        // Only the first pair reads the mask, through a pass of its own; the later ones start from
        // the even texture filled by the preceding step.
        if (i == 0) blitPass(engine::RenderTargetIdentifier(maskTargetId), T(1), 3);
        else blitPass(T(i), T(i + 1), 0);
        blitPass(T(i + 1), T(i), 1);
        if (i < n - 2) blitPass(T(i), T(i + 2), 2);
    }
}

// Draws the quads onto the camera's own targets and then gives back the temporary textures. It has
// to come after the blurs, and the releases after the draws.
void HighlightEffect::ComposeBlurredEffects(Visibility glowVis, Visibility outlineVis) {
    commandBuffer->SetRenderTarget(colorTarget, depthTarget);
    const engine::Vector4 flip = xrActive && flipInXr ? engine::Vector4(1, -1, 0, 0) : engine::Vector4(0, 1, 0, 0);
    if (glowBlurredActive) {
        if (engine::Material* m = glowComposeMaterial.get()) {
            m->SetVector(Ids::FlipId(), flip);
            m->SetInt(Ids::ZTestId(), GetDepthTestValue(glowVis));
            m->SetColor(Ids::CompositeTintId(), glowCompositeTinted ? tintOnColor : tintOffColor);
            m->SetInt(Ids::GlowStencilCompId(), glowOverObject ? 8 : 6);
        }
        if (quadMesh) commandBuffer->DrawMesh(quadMesh.get(), glowQuadMatrix, glowComposeMaterial.get(), 0, 0);
    }
    // Drawn second, so the outline is blended over the glow where the two quads overlap.
    if (outlineBlurredActive) {
        if (engine::Material* m = outlineComposeMaterial.get()) {
            m->SetVector(Ids::FlipId(), flip);
            m->SetInt(Ids::ZTestId(), GetDepthTestValue(outlineVis));
        }
        if (quadMesh) commandBuffer->DrawMesh(quadMesh.get(), outlineQuadMatrix, outlineComposeMaterial.get(), 0, 0);
    }
    // The same flags decided in DrawBlurred which chains were allocated, so only those are
    // released; the mask was taken in either case.
    if (glowBlurredActive)
        for (int32_t id : glowBlurTargetIds) commandBuffer->ReleaseTemporaryRT(id);
    if (outlineBlurredActive)
        for (int32_t id : outlineBlurTargetIds) commandBuffer->ReleaseTemporaryRT(id);
    commandBuffer->ReleaseTemporaryRT(maskTargetId);
}

}  // namespace orvane
