/*
 * Holds the storage that all highlight effects share and the small helpers that drawing and
 * culling build on. The shared lists and maps start empty and the shared references unset, so
 * BuildOffsetDirections must run before offsetDirections has entries to read. The other functions
 * work per effect: CheckVisibility derives isVisible from the collected entries, and
 * EnsureCommandBuffer readies the buffer that ResetCommandBuffer later clears.
 */
#include "rendering/highlight/HighlightEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/rendering/CommandBuffer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

#include <bit>
#include <functional>

namespace orvane {

engine::Ref<engine::Material> HighlightEffect::maskMaterialTemplate, HighlightEffect::solidColorMaterialTemplate,
    HighlightEffect::seeThroughMaterialTemplate, HighlightEffect::seeThroughBorderMaterialTemplate,
    HighlightEffect::overlayMaterialTemplate;
engine::Ref<engine::Material> HighlightEffect::clearStencilMaterial, HighlightEffect::occluderMaskMaterial;
std::vector<engine::Vector4> HighlightEffect::offsetDirections;
engine::Ref<engine::Mesh> HighlightEffect::quadMesh;
engine::Ref<engine::Mesh> HighlightEffect::markerMesh;
std::vector<engine::Ref<HighlightEffect>> HighlightEffect::instances;
bool HighlightEffect::sortingDisabled = false;
std::vector<engine::Vector4> HighlightEffect::instancedOffsets, HighlightEffect::instancedGlowData,
    HighlightEffect::instancedColors;
std::vector<engine::Matrix4x4> HighlightEffect::instancedMatrices;
std::vector<engine::CombineInstance> HighlightEffect::combineBuffer;
bool HighlightEffect::xrActive = false;
std::vector<engine::Vector3> HighlightEffect::tempVertices, HighlightEffect::tempNormals;
std::vector<engine::Vector3> HighlightEffect::tempNormalSums;
std::vector<int32_t> HighlightEffect::tempVertexMap;
std::unordered_map<engine::Vector3, int32_t, HighlightEffect::ExactVector3Hash, HighlightEffect::ExactVector3Equal>
    HighlightEffect::vertexIndexByPosition;
std::vector<engine::Material*> HighlightEffect::tempSharedMaterials;
std::unordered_map<int32_t, engine::Ref<engine::Mesh>> HighlightEffect::smoothedMeshCache,
    HighlightEffect::radialMeshCache, HighlightEffect::combinedMeshCache;
std::unordered_map<engine::Ref<engine::Mesh>, int32_t, HighlightEffect::MeshIdentityHash, HighlightEffect::MeshIdentityEqual>
    HighlightEffect::meshUsageCounts;
std::vector<engine::Ref<HighlightOccluder>> HighlightEffect::occluders;
engine::Ref<engine::Material> HighlightEffect::occluderMaterial, HighlightEffect::occluderMaterialAlt;
std::vector<engine::RaycastHit> HighlightEffect::raycastHits;
std::vector<engine::Ref<engine::Collider>> HighlightEffect::overlapHits;
std::unordered_map<int32_t, HighlightEffect::OccluderFrame> HighlightEffect::occluderFrames;
std::vector<engine::RaycastHit> HighlightEffect::seeThroughHits;

size_t HighlightEffect::ExactVector3Hash::operator()(const engine::Vector3& v) const noexcept {
    // +0 for -0, so that the positions the equality calls equal hash alike.
    const auto bits = [](float f) { return std::bit_cast<uint32_t>(f == 0.0f ? 0.0f : f); };
    // Multiplying between the components makes their order count, so (1, 2, 3) and (3, 2, 1) take
    // different paths through the hash.
    uint64_t h = bits(v.x);
    h = h * 0x9E3779B97F4A7C15ull ^ bits(v.y);
    h = h * 0x9E3779B97F4A7C15ull ^ bits(v.z);
    // A product carries bits only upwards; the shift folds high bits back into the low ones, which
    // matter where a table picks its bucket from them.
    return static_cast<size_t>(h ^ (h >> 29));
}

int32_t HighlightEffect::GetDepthTestValue(Visibility visibility) {
    switch (visibility) {
        case Visibility::AlwaysOnTop: return 8;
        // Greater passes only behind depth already drawn, which limits the effect to the hidden
        // parts.
        case Visibility::OnlyWhenOccluded: return 5;
        // Normal ends up here, as does any value without a case of its own.
        default: return 4;
    }
}

// The first number falls from 4 to 1 while the second rises from 0.1 to 0.4. Returned by value, so
// each effect can edit its own list.
std::vector<GlowPassData> HighlightEffect::DefaultGlowPasses() {
    const engine::Color green(0.64f, 1.0f, 0.0f, 1.0f);
    return {{4.0f, 0.1f, green}, {3.0f, 0.2f, green}, {2.0f, 0.3f, green}, {1.0f, 0.4f, green}};
}

void HighlightEffect::BuildOffsetDirections() {
    // About 1/√2, which gives the diagonals the same length as the straight directions: 0.70711² +
    // 0.70711² ≈ 1.
    constexpr float d = 0.70711f;
    // Assigning replaces the whole list, so a repeated call still leaves eight entries.
    offsetDirections = {{0, 1, 0, 0}, {1, 0, 0, 0}, {0, -1, 0, 0}, {-1, 0, 0, 0},
                        {-d, d, 0, 0}, {d, d, 0, 0},  {d, -d, 0, 0}, {-d, -d, 0, 0}};
}

void HighlightEffect::CheckVisibility() {
    // One renderer can answer for the effect only when it sits on the effect's own object; a
    // single entry on a child, several entries or none count as visible.
    if (modelMaterials.size() == 1 && modelMaterials[0].transform == transform()) {
        const engine::Renderer* r = modelMaterials[0].renderer.get();
        // An entry whose renderer is gone also counts as visible.
        isVisible = r == nullptr || r->isVisible();
    } else {
        isVisible = true;
    }
}

void HighlightEffect::EnsureCommandBuffer() {
    if (!commandBuffer) {
        const engine::GameObject* go = gameObjectPtr();
        // The name is taken once, at creation; renaming the object later leaves the buffer's name
        // as it was.
        commandBuffer = std::make_shared<engine::CommandBuffer>(std::string(kCommandBufferPrefix) + (go ? go->name() : ""));
    }
    // Set on every call, for a new buffer too, because the clearing itself is left to
    // ResetCommandBuffer.
    commandBufferNeedsClear = true;
}

}  // namespace orvane

// Placed outside the namespace, hence the qualified type; the second argument gives the name
// without it.
ENGINE_REGISTER_TYPE_NAMED(orvane::HighlightEffect, HighlightEffect)
ENGINE_REGISTER_TYPE_NAMED(orvane::HighlightProfile, HighlightProfile)
