#pragma once

#include "rendering/highlight/HighlightEnums.h"

#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"

#include <vector>

namespace engine {
class Material;
class Mesh;
class Renderer;
class Transform;
}  // namespace engine

namespace orvane {

// What a highlight keeps of one collected renderer: the mesh it draws and its own material
// instances, one per sub-mesh for every pass.
struct ModelMaterials {
    using MaterialArray = std::vector<engine::Ref<engine::Material>>;

    bool render = false;
    engine::Ref<engine::Transform> transform;
    bool visibleAtSetup = false;
    engine::Ref<engine::Mesh> mesh;
    engine::Ref<engine::Mesh> originalMesh;
    engine::Ref<engine::Mesh> bakedMesh;
    engine::Ref<engine::Renderer> renderer;
    bool isSkinned = false;
    MaterialArray maskMaterials;
    MaterialArray outlineMaterials;
    MaterialArray glowMaterials;
    MaterialArray solidColorMaterials;
    MaterialArray seeThroughMaterials;
    MaterialArray seeThroughBorderMaterials;
    MaterialArray overlayMaterials;
    MaterialArray innerGlowMaterials;
    NormalsMode normalsMode = NormalsMode::Smooth;
    engine::Matrix4x4 renderMatrix = engine::Matrix4x4::identity();
    bool isCombined = false;

    // Clears what the next collection sets and destroys the baked mesh; keeps the material arrays,
    // visibleAtSetup and renderMatrix.
    void Reset();
    // Draws its mesh as found: not combined, normals preserved.
    bool PreservesMesh() const { return !isCombined && normalsMode == NormalsMode::Preserve; }
};

}  // namespace orvane
