// The standard-quality outline and glow: each sub-mesh drawn again with the outline or glow
// material, once (extrude) or shifted along the screen directions, optionally as one instanced draw.
#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/HighlightShaderIds.h"

#include "engine/core/Transform.h"
#include "engine/rendering/CommandBuffer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/Renderer.h"

#include <memory>

namespace orvane {

namespace {

using Ids = HighlightShaderIds;

// Gives null when the entry has fewer materials than the mesh has sub-meshes.
engine::Material* PassMaterialAt(const ModelMaterials::MaterialArray& arr, int32_t s) {
    return static_cast<size_t>(s) < arr.size() ? arr[static_cast<size_t>(s)].get() : nullptr;
}

// Equal offsets in pixels horizontally and vertically.
engine::Vector4 Scaled(engine::Vector4 direction, float aspect) {
    direction.y *= aspect;
    return direction;
}

engine::Vector4 AsVector(const engine::Color& c) { return engine::Vector4(c.r, c.g, c.b, c.a); }

}  // namespace

// Draws count copies of one sub-mesh, all with the same matrix; what sets them apart is the
// per-instance arrays in the block. A combined entry uses its stored renderMatrix, any other its
// transform's current matrix.
void HighlightEffect::DrawInstanced(const ModelMaterials& e, int32_t subMesh, engine::Material* m, int32_t count,
                                    const engine::MaterialPropertyBlock* block) {
    if (count <= 0 || !e.mesh) return;
    // The buffer only grows, so it can be longer than this draw needs and count has to be passed
    // along with it.
    if (instancedMatrices.size() < static_cast<size_t>(count))
        instancedMatrices = std::vector<engine::Matrix4x4>(static_cast<size_t>(count));
    const engine::Matrix4x4 matrix =
        e.isCombined ? e.renderMatrix : (e.transform ? e.transform->localToWorldMatrix() : engine::Matrix4x4::identity());
    std::fill_n(instancedMatrices.begin(), count, matrix);
    commandBuffer->DrawMeshInstanced(e.mesh.get(), subMesh, m, 0, instancedMatrices, count, block);
}

// Draws one copy per glow pass and direction, so 2 passes over 8 directions make 16. Without
// instancing, the globals are set before each draw; with it, the same values are gathered in three
// parallel arrays, one element per copy, and drawn together at the end.
void HighlightEffect::DrawGlowPasses(const ModelMaterials& e, int32_t subMesh, float aspect, float entryFade,
                                     float glowAmount) {
    if (!(glow > 0.0f) || glowQuality == HighlightQuality::Blurred) return;
    // Skinned entries are drawn one by one, since an instanced draw of the mesh with a single
    // matrix would not follow the bones.
    const bool instanced = useInstancing && !e.isSkinned;
    engine::Material* m = PassMaterialAt(e.glowMaterials, subMesh);
    instancedGlowData.clear();
    instancedColors.clear();
    instancedOffsets.clear();
    const bool offsets = UsesOffsets(glowQuality);
    for (const GlowPassData& pass : glowPasses) {
        // The first value is the copy's strength, the second its distance: an offset of 4 with a
        // glowWidth of 0.5 gives 4 * 0.5 * 0.01 = 0.02.
        const engine::Vector4 params(entryFade * glowAmount * pass.alpha, pass.offset * glowWidth * 0.01f, glowParamZ,
                                     glowParamW);
        // Without offsets the range 0 to 0 still runs once, giving a single copy with a zero
        // direction.
        const int32_t first = offsets ? glowOffsetFirst : 0, last = offsets ? glowOffsetLast : 0;
        for (int32_t d = first; d <= last; ++d) {
            const engine::Vector4 direction =
                offsets ? Scaled(offsetDirections[static_cast<size_t>(d)], aspect) : engine::Vector4();
            if (instanced) {
                instancedOffsets.push_back(direction);
                instancedGlowData.push_back(params);
                instancedColors.push_back(AsVector(pass.color));
            } else {
                commandBuffer->SetGlobalVector(Ids::GlowDirectionId(), direction);
                commandBuffer->SetGlobalColor(Ids::GlowColorId(), pass.color);
                commandBuffer->SetGlobalVector(Ids::GlowDataId(), params);
                DrawEntry(e, m, subMesh, -1);
            }
        }
    }
    if (instanced && !instancedOffsets.empty()) {
        if (!glowPropertyBlock) glowPropertyBlock = std::make_shared<engine::MaterialPropertyBlock>();
        glowPropertyBlock->Clear();
        glowPropertyBlock->SetVectorArray(Ids::GlowDirectionId(), instancedOffsets);
        glowPropertyBlock->SetVectorArray(Ids::GlowColorId(), instancedColors);
        glowPropertyBlock->SetVectorArray(Ids::GlowDataId(), instancedGlowData);
        DrawInstanced(e, subMesh, m, static_cast<int32_t>(instancedOffsets.size()), glowPropertyBlock.get());
    }
}

// Sets the gradient range and colour once for the sub-mesh, then draws either one copy per
// direction or a single one. The colour's own alpha counts only in gradient style: outline 0.5 and
// fade 0.8 give 0.4, and a colour alpha of 0.5 lowers that to 0.2.
void HighlightEffect::DrawOutlinePasses(const ModelMaterials& e, int32_t subMesh, float aspect, float entryFade) {
    if (!(outline > 0.0f) || outlineQuality == HighlightQuality::Blurred) return;
    float alpha = outline * entryFade;
    if (outlineColorStyle == ColorStyle::Gradient) {
        alpha *= outlineColor.a;
        engine::Bounds b;
        if (outlineGradientInLocalSpace) {
            if (e.mesh) b = e.mesh->bounds();
        } else if (const engine::Renderer* r = e.renderer.get()) {
            b = r->bounds();
        }
        // Holds the lowest y and the height of the bounds: a centre of 2 with an extent of 1 gives
        // 1 and 2.0001. The small addition keeps the height above zero for a flat mesh.
        commandBuffer->SetGlobalVector(Ids::GradientRangeId(), engine::Vector4(b.center().y - b.extents().y,
                                                                               2.0f * b.extents().y + 0.0001f, 0, 0));
    } else {
        // The range is a global that outlasts this draw, so other styles must set it too or they
        // would inherit the last gradient's.
        commandBuffer->SetGlobalVector(Ids::GradientRangeId(), engine::Vector4(-1000000.0f, 1.0f, 0, 0));
    }
    commandBuffer->SetGlobalColor(Ids::OutlineColorId(), engine::Color(outlineColor.r, outlineColor.g, outlineColor.b, alpha));

    engine::Material* m = PassMaterialAt(e.outlineMaterials, subMesh);
    if (UsesOffsets(outlineQuality)) {
        const bool instanced = useInstancing && !e.isSkinned;
        instancedOffsets.clear();
        for (int32_t d = outlineOffsetFirst; d <= outlineOffsetLast; ++d) {
            // The width scales both axes and the aspect only the vertical one: direction (0,1),
            // width 0.5 and aspect 1.6 give 0.5 * 0.01 * 1.6 = 0.008.
            const engine::Vector4 direction =
                Scaled(offsetDirections[static_cast<size_t>(d)] * (outlineWidth * 0.01f), aspect);
            if (instanced) {
                instancedOffsets.push_back(direction);
            } else {
                commandBuffer->SetGlobalVector(Ids::OutlineDirectionId(), direction);
                DrawEntry(e, m, subMesh, 0);
            }
        }
        if (instanced && !instancedOffsets.empty()) {
            if (!outlinePropertyBlock) outlinePropertyBlock = std::make_shared<engine::MaterialPropertyBlock>();
            outlinePropertyBlock->Clear();
            // Only the direction differs between copies, so it alone goes into the block; colour
            // and gradient range stay in the globals set above.
            outlinePropertyBlock->SetVectorArray(Ids::OutlineDirectionId(), instancedOffsets);
            DrawInstanced(e, subMesh, m, static_cast<int32_t>(instancedOffsets.size()), outlinePropertyBlock.get());
        }
        return;
    }
    // One copy, of the prepared mesh for a mesh renderer so that its smoothed normals are what is enlarged.
    commandBuffer->SetGlobalVector(Ids::OutlineDirectionId(), engine::Vector4());
    // Drawing through the renderer keeps the current pose, which the mesh with a plain matrix
    // would lack.
    if (e.isSkinned) {
        if (engine::Renderer* r = e.renderer.get()) commandBuffer->DrawRenderer(r, m, subMesh, 0);
    } else if (e.mesh && e.transform) {
        commandBuffer->DrawMesh(e.mesh.get(), e.transform->localToWorldMatrix(), m, subMesh, 0);
    }
}

// Draws the selected sub-meshes with the outline materials, spread in the same way as the outline
// itself. While a blurred effect is active, a full stencil clear takes the place of these draws,
// and is skipped if this call has already had one.
void HighlightEffect::DrawDepthPrepass(const ModelMaterials& e, float aspect) {
    if (anyBlurredActive) {
        if (!stencilClearedThisCall_) DrawFullStencilClear();
        return;
    }
    if (!(outline > 0.0f) && !(glow > 0.0f)) return;
    float width = outlineWidth;
    // An active glow at least as wide as the outline sets the spread: an outline of 0.4 and a glow
    // of 0.6 use 0.6.
    if (glow > 0.0f && glowWidth >= outlineWidth) width = glowWidth;
    const bool offsets = UsesOffsets(outlineQuality);
    const int32_t subMeshes = e.mesh ? e.mesh->subMeshCount() : 0;
    for (int32_t s = 0; s < subMeshes; ++s) {
        if (!SubMeshSelected(s)) continue;
        engine::Material* m = PassMaterialAt(e.outlineMaterials, s);
        // A single copy has a zero direction, so the width chosen above plays no part here.
        if (!offsets) {
            commandBuffer->SetGlobalVector(Ids::OutlineDirectionId(), engine::Vector4());
            DrawEntry(e, m, s, 1);
            continue;
        }
        for (int32_t d = outlineOffsetFirst; d <= outlineOffsetLast; ++d) {
            commandBuffer->SetGlobalVector(Ids::OutlineDirectionId(),
                                           Scaled(offsetDirections[static_cast<size_t>(d)] * (width * 0.01f), aspect));
            DrawEntry(e, m, s, 1);
        }
    }
}

}  // namespace orvane
