#pragma once

#include "rendering/features/CameraColorCopyPass.h"
#include "rendering/features/CameraColorCopySettings.h"
#include "rendering/features/GlobalTextureDrawPass.h"

#include "engine/serialization/Fields.h"
#include "render/RTHandle.h"
#include "render/ScriptableRendererFeature.h"

#include <memory>

namespace orvane {

// A renderer feature that copies a game camera's colour after transparents into a target sized to
// the camera, publishes the target as a global texture, and draws its material before opaques; the
// draw therefore sees the copy of the previous frame.
class CameraColorCopyFeature : public render::ScriptableRendererFeature {
public:
    // The global texture's name when the settings give none.
    static constexpr const char* kDefaultTextureName = "_CameraColorCopyTexture";

    CameraColorCopySettings settings;

    void Create() override;
    void AddRenderPasses(render::ScriptableRenderer& renderer, render::RenderingData& renderingData) override;
    void SetupRenderPasses(render::ScriptableRenderer& renderer, const render::RenderingData& renderingData) override;
    void Dispose() override;

    CameraColorCopyPass* copyPass() const { return copyPass_.get(); }
    GlobalTextureDrawPass* drawPass() const { return drawPass_.get(); }
    // Null until the first camera rendered with the feature.
    const std::shared_ptr<render::RTHandle>& target() const { return target_; }

    static void DescribeFields(engine::Fields<CameraColorCopyFeature>& f) {
        f("settings", &CameraColorCopyFeature::settings);
    }

private:
    std::unique_ptr<CameraColorCopyPass> copyPass_;
    std::unique_ptr<GlobalTextureDrawPass> drawPass_;
    std::shared_ptr<render::RTHandle> target_;
};

}  // namespace orvane
