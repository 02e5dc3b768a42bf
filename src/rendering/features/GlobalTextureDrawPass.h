#pragma once

#include "engine/core/Ref.h"
#include "engine/rendering/Material.h"
#include "render/RTHandle.h"
#include "render/ScriptableRenderPass.h"

#include <memory>
#include <string>

namespace orvane {

// Publishes the target as a global texture under its name and draws the material full screen over
// the camera colour, for every camera.
class GlobalTextureDrawPass : public render::ScriptableRenderPass {
public:
    static constexpr const char* kProfilingName = "GlobalTextureDraw";

    void Setup(engine::Ref<engine::Material> material, std::shared_ptr<render::RTHandle> target, std::string name);
    void Execute(render::ScriptableRenderContext& context, render::RenderingData& renderingData) override;

    const engine::Ref<engine::Material>& GetMaterial() const { return material_; }
    const std::shared_ptr<render::RTHandle>& Target() const { return target_; }
    const std::string& TextureName() const { return name_; }

private:
    engine::Ref<engine::Material> material_;
    std::shared_ptr<render::RTHandle> target_;
    std::string name_;
};

}  // namespace orvane
