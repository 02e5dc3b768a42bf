#pragma once

#include "motor/samples/rendering/ScreenMaterialSettings.h"

#include "engine/core/Ref.h"
#include "engine/rendering/CommandBuffer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTypes.h"
#include "render/ScriptableRenderPass.h"

#include <array>
#include <cstdint>
#include <string>

namespace orvane {

// Post-processes the camera colour through up to three temporary targets and up to five passes of
// one full-screen material, which gets seventeen values of the settings each frame.
class ScreenMaterialPass : public render::ScriptableRenderPass {
public:
    static constexpr const char* kShaderName = "Hidden/Orvane/ScreenMaterial";
    // The material properties in the order they are written.
    static constexpr std::array<const char*, 17> kPropertyNames{
        "_ValueB", "_ValueC", "_ValueF", "_ValueD", "_ValueE", "_ValueA", "_ExtraSpread", "_ExtraAmount", "_Tint",
        "_ValueG", "_ValueH", "_ValueI", "_ValueJ", "_InverseValueK", "_ValueL", "_Vector", "_Texture"};
    // The two global textures of the full chain.
    static constexpr const char* kFirstGlobalTexture = "_ScreenMaterialFirst";
    static constexpr const char* kSecondGlobalTexture = "_ScreenMaterialSecond";
    // The render-texture format of the temporary targets (R16).
    static constexpr engine::RenderTextureFormat kTargetFormat = engine::RenderTextureFormat::R16;

    // A temporary target: its shader property id and the identifier made from it.
    struct TargetHandle {
        int32_t id = 0;
        engine::RenderTargetIdentifier identifier{0};
        void SetId(int32_t value) {
            id = value;
            identifier = engine::RenderTargetIdentifier(value);
        }
    };

    explicit ScreenMaterialPass(std::string profilerTag);

    void Setup(const engine::RenderTargetIdentifier& source) { source_ = source; }
    void SetSettings(ScreenMaterialSettings* settings) { settings_ = settings; }
    void Configure(engine::CommandBuffer& cmd, engine::RenderTextureDescriptor descriptor) override;
    // An exception while writing the material or recording the chain is logged and raised again.
    void Execute(render::ScriptableRenderContext& context, render::RenderingData& renderingData) override;

    const engine::Ref<engine::Material>& GetMaterial() const { return material_; }
    // Destroys the material (the pass then fails like one whose shader was missing).
    void ReleaseMaterial();
    const engine::RenderTargetIdentifier& Source() const { return source_; }
    const TargetHandle& HandleA() const { return a_; }
    const TargetHandle& HandleB() const { return b_; }
    const TargetHandle& HandleC() const { return c_; }
    const std::string& ProfilerTag() const { return profilerTag_; }

private:
    void WriteProperties(engine::Material& material) const;
    void RecordChain(engine::CommandBuffer& cmd, engine::Material* material) const;

    ScreenMaterialSettings* settings_ = nullptr;
    engine::RenderTargetIdentifier source_;
    TargetHandle a_, b_, c_;
    std::string profilerTag_;
    engine::Ref<engine::Material> material_;
};

}  // namespace orvane
