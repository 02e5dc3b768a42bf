/*
 * Keeps a pass's target settings, offers a copy helper and supplies its name. The renderer calls
 * ResetTarget before OnCameraSetup and Configure, so a pass must configure its target anew for
 * every camera.
 */
#include "render/ScriptableRenderPass.h"

#include <typeinfo>

#include "engine/core/TypeRegistry.h"
#include "render/Blitter.h"

namespace render {

void ScriptableRenderPass::ConfigureTarget(const engine::RenderTargetIdentifier& color) {
  // Depth keeps its earlier value, which is the camera target after a reset.
  color_ = color;
  overrideTarget_ = true;
}

void ScriptableRenderPass::ConfigureTarget(const engine::RenderTargetIdentifier& color,
                                           const engine::RenderTargetIdentifier& depth) {
  color_ = color;
  depth_ = depth;
  overrideTarget_ = true;
}

void ScriptableRenderPass::ConfigureTarget(const std::shared_ptr<RTHandle>& color) {
  ConfigureTarget(color ? color->nameID() : engine::RenderTargetIdentifier());
}

void ScriptableRenderPass::Blit(engine::CommandBuffer& cmd, const std::shared_ptr<RTHandle>& source,
                                const std::shared_ptr<RTHandle>& destination, engine::Material* material,
                                int32_t passIndex) {
  if (material) {
    Blitter::BlitCameraTexture(cmd, source, destination, material, passIndex);
    return;
  }
  // A handle that wraps only an identifier has no texture to ask, so it is copied with point
  // filtering, as a null source is.
  const engine::RenderTexture* rt = source ? source->rt() : nullptr;
  Blitter::BlitCameraTexture(cmd, source, destination, 0.0f, rt && rt->filterMode() == engine::FilterMode::Bilinear);
}

void ScriptableRenderPass::ResetTarget() {
  color_ = engine::RenderTargetIdentifier(engine::BuiltinRenderTextureType::CameraTarget);
  depth_ = engine::RenderTargetIdentifier(engine::BuiltinRenderTextureType::CameraTarget);
  overrideTarget_ = false;
  // The clear colour is left as it was; ConfigureClear sets it together with the flags.
  clearFlag_ = engine::ClearFlag::None;
}

const std::string& ScriptableRenderPass::passName() const {
  if (!name_.empty()) return name_;
  if (typeName_.empty()) {
    // typeid sees the derived class because the type is polymorphic. The text after the last "::"
    // is kept, so "render::FogPass" becomes "FogPass", and a name without "::" stays whole.
    std::string n = engine::TypeRegistry::Demangle(typeid(*this).name());
    const size_t colon = n.rfind("::");
    typeName_ = colon == std::string::npos ? n : n.substr(colon + 2);
  }
  return typeName_;
}

}  // namespace render
