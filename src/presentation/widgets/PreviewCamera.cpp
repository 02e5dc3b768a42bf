/*
 * Keeps a temporary render texture for as long as the component is enabled and points the camera
 * at it. A size set while disabled is only stored and used at the next enable; while enabled it
 * swaps the texture.
 */
#include "presentation/widgets/PreviewCamera.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::PreviewCamera, PreviewCamera)

namespace orvane {
namespace {

engine::RenderTextureDescriptor Descriptor(int32_t width, int32_t height, engine::RenderTextureFormat format,
                                           bool sRGB) {
    engine::RenderTextureDescriptor desc(width, height, format, 1);
    desc.msaaSamples = 1;
    desc.sRGB = sRGB;
    return desc;
}

}  // namespace

void PreviewCamera::OnEnable() {
    texture_ = engine::RenderTexture::GetTemporary(Descriptor(width_, height_, engine::RenderTextureFormat::RGB565, false));
    if (!Camera) return;
    Camera->set_targetTexture(texture_.get());
    Camera->set_enabled(true);
    // Renders once right away, so that the new texture has a picture before anyone displays it.
    Camera->Render();
}

void PreviewCamera::OnDisable() {
    if (Camera) {
        // The camera lets go of the texture before it returns to the pool, where others may get
        // it.
        Camera->set_enabled(false);
        Camera->set_targetTexture(nullptr);
    }
    ReleaseTexture();
}

void PreviewCamera::SetSize(int32_t width, int32_t height) {
    // An unchanged size keeps the current texture, so references to it stay good.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    if (!texture_) return;
    ReleaseTexture();
    texture_ = engine::RenderTexture::GetTemporary(Descriptor(width_, height_, engine::RenderTextureFormat::ARGB32, true));
    if (Camera) Camera->set_targetTexture(texture_.get());
}

void PreviewCamera::ReleaseTexture() {
    if (texture_) engine::RenderTexture::ReleaseTemporary(texture_);
    texture_.reset();
}

}  // namespace orvane
