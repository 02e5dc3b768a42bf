/*
 * Fits the pipeline asset's render scale to the screen. Initialisation records the asset's own
 * scale as BaseScale, and each update runs Apply, which publishes the shader value and, when the
 * computed scale differs from CurrentScale, writes the asset and resizes the cameras' target
 * textures. Disabling puts BaseScale back.
 */
#include "field/stage/RenderScaleFitter.h"

#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Shader.h"
#include "render/UniversalRenderPipelineAsset.h"

#include <algorithm>
#include <cmath>
#include <vector>

ENGINE_REGISTER_TYPE_NAMED(orvane::RenderScaleFitter, RenderScaleFitter)

namespace orvane {

namespace {

// Null when no pipeline is set or when it is of another kind; callers test for both at once.
render::UniversalRenderPipelineAsset* PipelineAsset() {
    return dynamic_cast<render::UniversalRenderPipelineAsset*>(engine::QualitySettings::renderPipeline().get());
}

}  // namespace

void RenderScaleFitter::OnInitialize() {
    auto* asset = PipelineAsset();
    if (!asset) {
        set_enabled(false);
        return;
    }
    // Must be read before the first Apply, which overwrites the asset's scale; read later, a
    // fitted scale would be taken for the base.
    BaseScale = asset->renderScale();
    CurrentScale = BaseScale;
}

void RenderScaleFitter::OnRelease() {}

void RenderScaleFitter::Update() { Apply(false); }

void RenderScaleFitter::OnDisable() { RestoreBaseScale(); }

void RenderScaleFitter::RestoreBaseScale() {
    auto* asset = PipelineAsset();
    if (!asset) return;
    asset->set_renderScale(BaseScale);
    // What the asset holds now: enabled again, the next frame fits the screen afresh.
    CurrentScale = BaseScale;
}

void RenderScaleFitter::Apply(bool force) {
    // A minimised or not yet sized window (0 x 0) keeps the last scale, shader value and targets.
    if (!HasScreenArea()) return;
    // The larger ratio wins. With a base scale of 1 and a 1920 x 1080 reference, a 3840 x 2160
    // screen gives 0.5, which becomes the render scale. A 1280 x 720 screen gives 1.5: clamped,
    // the render scale stays 1 and the shader gets 1 / 1.5, about 0.67.
    float factor = std::max(static_cast<float>(ReferenceResolution.x) / static_cast<float>(engine::Screen::width()),
                            static_cast<float>(ReferenceResolution.y) / static_cast<float>(engine::Screen::height()));
    if (ClampToNative && factor > 1.0f) {
        engine::Shader::SetGlobalFloat(GlobalScaleProperty, BaseScale / factor);
        factor = BaseScale;
    } else {
        engine::Shader::SetGlobalFloat(GlobalScaleProperty, BaseScale);
    }
    factor *= BaseScale;
    // Exact comparison is enough: unchanged inputs give the same float again, so steady frames end
    // here.
    if (!force && factor == CurrentScale) return;
    CurrentScale = factor;
    if (auto* asset = PipelineAsset()) asset->set_renderScale(factor);
    ResizeRenderTextures();
}

bool RenderScaleFitter::HasScreenArea() { return engine::Screen::width() > 0 && engine::Screen::height() > 0; }

void RenderScaleFitter::ResizeRenderTextures() {
    if (!HasScreenArea()) return;
    // One list reused across resizes: a resize allocates nothing once it has grown.
    static std::vector<engine::RenderTexture*> textures;
    textures.clear();
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        engine::RenderTexture* texture = camera ? camera->targetTexture() : nullptr;
        // Cameras may share a texture; listing it once avoids handling it twice.
        if (texture && std::find(textures.begin(), textures.end(), texture) == textures.end()) textures.push_back(texture);
    }
    // At a scale of 0.5, a 2560 x 1440 screen gives 1280 x 720. Each side is capped separately, so
    // the cap can change the aspect ratio.
    const int32_t width = std::min(static_cast<int32_t>(std::floor(static_cast<float>(engine::Screen::width()) * TextureScale)),
                                   TextureMaxSize.x);
    const int32_t height = std::min(
        static_cast<int32_t>(std::floor(static_cast<float>(engine::Screen::height()) * TextureScale)), TextureMaxSize.y);
    for (engine::RenderTexture* texture : textures) {
        engine::RenderTextureDescriptor descriptor = texture->descriptor();
        if (descriptor.width == width && descriptor.height == height) continue;
        descriptor.width = width;
        descriptor.height = height;
        texture->set_descriptor(descriptor);
        texture->Release();
        texture->Create();
    }
    // Keeps no texture pointers between calls, as the textures may be destroyed meanwhile.
    textures.clear();
}

void RenderScaleFitter::SetReferenceResolution(int32_t width, int32_t height) {
    if (width == ReferenceResolution.x && height == ReferenceResolution.y) return;
    ReferenceResolution = {width, height};
    Apply(false);
}

void RenderScaleFitter::SetTextureScale(float scale) {
    if (scale == TextureScale) return;
    TextureScale = scale;
    // Called directly because TextureScale does not enter the render scale, so Apply would see no
    // change and stop before resizing.
    ResizeRenderTextures();
}

}  // namespace orvane
