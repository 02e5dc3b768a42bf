/*
 * Holds the process-wide choice of render pipeline and the colour space setting. One default asset
 * and a map of assets per quality level live in function-local statics, and currentRenderPipeline
 * consults the map before the default. LoadProjectSettings fills the default from the project's
 * JSON file, and only once the whole file has been read without errors.
 */
#include "engine/rendering/RenderPipelineAsset.h"

#include <filesystem>
#include <unordered_map>

#include "engine/content/JsonFile.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/rendering/PlayerSettings.h"
#include "engine/rendering/RenderTypes.h"
#include "engine/serialization/FieldValue.h"
#include "engine/serialization/ReadContext.h"

namespace engine {

namespace {
// Constructed on first call, so code running during static initialisation elsewhere can already
// use it.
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
  // A null asset stored for the level tests false here, so it falls through to the default just
  // like a level with no entry.
  if (Ref<RenderPipelineAsset> q = QualitySettings::renderPipeline()) return q;
  return DefaultAsset();
}

bool GraphicsSettings::LoadProjectSettings() {
  const std::filesystem::path file = std::filesystem::path(Application::dataPath()) / "settings" / "GraphicsSettings.json";
  std::error_code ec;
  // The error_code overload reports filesystem errors without throwing; such an error also yields
  // false from exists and is treated as no file, leaving the current default in place.
  if (!std::filesystem::exists(file, ec)) return true;
  JsonFile::Result json = JsonFile::Read(file);
  if (!json) {
    Debug::LogError(json.error);
    return false;
  }
  ReadContext ctx(file.string());
  if (!json.value->is_object()) ctx.Error("the graphics settings are an object");
  // Read into a local first, so that a failure further on cannot leave the default half changed. A
  // valid object without the member leaves this null, and the default is then cleared.
  Ref<RenderPipelineAsset> pipeline;
  if (json.value->is_object())
    for (auto it = json.value->begin(); it != json.value->end(); ++it) {
      ReadScope scope(ctx, it.key());
      if (it.key() == "defaultRenderPipeline") FieldValue<Ref<RenderPipelineAsset>>::Read(*it, pipeline, ctx);
      else ctx.Warning("unknown member");
    }
  // Warnings, such as one for an unknown member, are logged but do not stop the load.
  for (const std::string& w : ctx.warnings) Debug::LogWarning(w);
  if (!ctx.errors.empty()) {
    for (const std::string& e : ctx.errors) Debug::LogError(e);
    return false;
  }
  DefaultAsset() = pipeline;
  return true;
}

Ref<RenderPipelineAsset> QualitySettings::renderPipeline() {
  auto& assets = LevelAssets();
  // Uses find rather than operator[], so asking about a level adds no entry to the map.
  auto it = assets.find(GetQualityLevel());
  return it == assets.end() ? Ref<RenderPipelineAsset>() : it->second;
}

// Applies to the quality level current at the time of the call; other levels keep their assets.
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
