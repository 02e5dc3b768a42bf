#include "engine/rendering/RenderPipelineAsset.h"

#include <unordered_map>

#include "engine/core/Screen.h"
#include "engine/rendering/PlayerSettings.h"
#include "engine/rendering/RenderTypes.h"

namespace engine {

namespace {
Ref<RenderPipelineAsset>& DefaultAsset() {
  static Ref<RenderPipelineAsset> asset;
  return asset;
}
std::unordered_map<int, Ref<RenderPipelineAsset>>& LevelAssets() {
  static std::unordered_map<int, Ref<RenderPipelineAsset>> assets;
  return assets;
}
}  // namespace

Ref<RenderPipelineAsset> GraphicsSettings::defaultRenderPipeline() { return DefaultAsset(); }
void GraphicsSettings::set_defaultRenderPipeline(const Ref<RenderPipelineAsset>& asset) { DefaultAsset() = asset; }

Ref<RenderPipelineAsset> GraphicsSettings::currentRenderPipeline() {
  if (Ref<RenderPipelineAsset> q = QualitySettings::renderPipeline()) return q;
  return DefaultAsset();
}

Ref<RenderPipelineAsset> QualitySettings::renderPipeline() {
  auto& assets = LevelAssets();
  auto it = assets.find(GetQualityLevel());
  return it == assets.end() ? Ref<RenderPipelineAsset>() : it->second;
}

void QualitySettings::set_renderPipeline(const Ref<RenderPipelineAsset>& asset) { LevelAssets()[GetQualityLevel()] = asset; }

namespace {
ColorSpace& ColorSpaceSetting() {
  static ColorSpace space = ColorSpace::Linear;
  return space;
}
}  // namespace

ColorSpace PlayerSettings::colorSpace() { return ColorSpaceSetting(); }
void PlayerSettings::set_colorSpace(ColorSpace space) { ColorSpaceSetting() = space; }
ColorSpace QualitySettings::activeColorSpace() { return PlayerSettings::colorSpace(); }

}  // namespace engine
