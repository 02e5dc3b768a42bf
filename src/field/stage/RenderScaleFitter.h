#pragma once

#include "foundation/core/services/Singleton.h"

#include "engine/math/Vector2Int.h"

#include <string_view>

namespace orvane {

// Keeps the rendered pixel count near the reference resolution's: every frame it sets the render
// scale of the pipeline asset from the screen size and publishes how far the picture is scaled as a
// global shader value. The cameras' target textures are kept at a fraction of the screen, capped.
// A service kept across scene loads, created by the boot; without a render pipeline asset of the
// universal kind it disables itself and scales nothing.
class RenderScaleFitter : public Singleton<RenderScaleFitter> {
public:
    // The global shader float: the base scale, divided by the clamped factor when the screen is
    // smaller than the reference.
    static constexpr std::string_view GlobalScaleProperty = "_RenderScaleRatio";

    // The render scale last written to the pipeline asset.
    float CurrentScale = 1.0f;
    engine::Vector2Int ReferenceResolution{1920, 1080};
    // Upper bound of the render-target textures.
    engine::Vector2Int TextureMaxSize{1920, 1080};
    // Render-target size as a fraction of the screen.
    float TextureScale = 0.5f;
    // Never render above the screen's own resolution.
    bool ClampToNative = true;
    // The pipeline asset's own render scale, taken at initialisation.
    float BaseScale = 1.0f;

    // Fits the scale to the screen; unless forced, stops after the shader value when the scale is
    // unchanged.
    void Apply(bool force);
    // Sizes the active cameras' target textures to the screen times TextureScale, capped at
    // TextureMaxSize; textures already of that size are left alone.
    void ResizeRenderTextures();
    engine::Vector2Int GetReferenceResolution() const { return ReferenceResolution; }
    void SetReferenceResolution(int32_t width, int32_t height);
    void SetTextureScale(float scale);

protected:
    void OnInitialize() override;
    void OnRelease() override;
    void Update() override;
    void OnDisable() override;

private:
    static bool HasScreenArea();
    void RestoreBaseScale();
};

}  // namespace orvane
