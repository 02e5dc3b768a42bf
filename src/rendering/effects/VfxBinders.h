#pragma once

#include "engine/core/Ref.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Texture.h"
#include "engine/serialization/Fields.h"
#include "vfx/ExposedProperty.h"
#include "vfx/VFXBinderBase.h"

namespace orvane {

// Feeds a texture to an exposed texture of the visual effect.
class VfxTextureBinder : public vfx::VFXBinderBase {
public:
    static constexpr const char* DefaultTextureProperty = "Texture";
    vfx::ExposedProperty property = DefaultTextureProperty;
    engine::Ref<engine::Texture> texture;

    bool IsValid(vfx::VisualEffect& component) override;
    void UpdateBinding(vfx::VisualEffect& component) override;

    static void DescribeFields(engine::Fields<VfxTextureBinder>& f) { f("texture", &VfxTextureBinder::texture); }
};

// Feeds a mesh filter's mesh to an exposed mesh of the visual effect.
class VfxMeshFilterBinder : public vfx::VFXBinderBase {
public:
    static constexpr const char* DefaultMeshProperty = "Mesh";
    vfx::ExposedProperty property = DefaultMeshProperty;
    engine::Ref<engine::MeshFilter> target;

    bool IsValid(vfx::VisualEffect& component) override;
    void UpdateBinding(vfx::VisualEffect& component) override;

    static void DescribeFields(engine::Fields<VfxMeshFilterBinder>& f) { f("target", &VfxMeshFilterBinder::target); }
};

}  // namespace orvane
