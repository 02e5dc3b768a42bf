// The project's graphics settings, read from the content folder with the pipeline asset they name.
#include "Fixture.h"
#include "engine/rendering/RenderPipelineAsset.h"
#include "render/UniversalRenderPipelineAsset.h"

using namespace addrtest;

// The chain under test is settings file to pipeline to renderer, each link an address that the
// catalog maps to a file. The catalog is initialized before any settings are loaded, because both
// references are resolved through it.
TEST_F(Content, TheGraphicsSettingsInstallThePipelineTheyNameWithItsRenderers) {
  Write("rendering/Renderer.asset", R"({"type": "UniversalRendererData", "fields": {"rendererFeatures": []}})");
  Write("rendering/Pipeline.asset", R"({"type": "UniversalRenderPipelineAsset", "fields": {"renderScale": 0.75,
      "rendererDataList": [{"asset": "Rendering/Renderer"}]}})");
  Write("catalog.json", R"({"entries": [
      {"address": "Rendering/Pipeline", "type": "UniversalRenderPipelineAsset", "file": "rendering/Pipeline.asset"},
      {"address": "Rendering/Renderer", "type": "UniversalRendererData", "file": "rendering/Renderer.asset"}]})");
  addressables::Addressables::InitializeAsync().WaitForCompletion();
  // GraphicsSettings is static state, so a pipeline left from elsewhere is dropped here; otherwise
  // the check for an empty default could fail for the wrong reason.
  engine::GraphicsSettings::set_defaultRenderPipeline({});

  // No settings file: the built-in path stays.
  EXPECT_TRUE(engine::GraphicsSettings::LoadProjectSettings());
  EXPECT_FALSE(engine::GraphicsSettings::defaultRenderPipeline());

  Write("settings/GraphicsSettings.json", R"({"defaultRenderPipeline": {"asset": "Rendering/Pipeline"}})");
  ASSERT_TRUE(engine::GraphicsSettings::LoadProjectSettings());
  auto* pipeline = render::UniversalRenderPipelineAsset::current();
  ASSERT_NE(pipeline, nullptr);
  EXPECT_FLOAT_EQ(pipeline->renderScale(), 0.75f);
  const auto renderer = addressables::Addressables::LoadAssetAsync<render::UniversalRendererData>("Rendering/Renderer")
                            .WaitForCompletion();
  // Compares pointers, not contents: the pipeline and a separate load by address must share one
  // renderer data object.
  EXPECT_EQ(pipeline->scriptableRenderer()->data(), renderer.get());

  // A file that cannot be read, or names no asset, is logged and changes nothing.
  for (const char* bad : {R"({"defaultRenderPipeline": {"asset": "Rendering/Missing"}})", "{not json",
                          R"({"defaultRenderPipeline": {"asset": "Rendering/Renderer"}})"}) {
    Write("settings/GraphicsSettings.json", bad);
    // Errors add up over the cases, so each load is measured against the count taken just before
    // it.
    const size_t errors = engine::Debug::CountOf(engine::LogType::Error);
    EXPECT_FALSE(engine::GraphicsSettings::LoadProjectSettings()) << bad;
    EXPECT_GT(engine::Debug::CountOf(engine::LogType::Error), errors) << bad;
    // The third file names an asset that exists but is renderer data, and it is refused like the
    // missing one. The pipeline installed earlier stays current after each failure.
    EXPECT_EQ(render::UniversalRenderPipelineAsset::current(), pipeline) << bad;
  }
}
