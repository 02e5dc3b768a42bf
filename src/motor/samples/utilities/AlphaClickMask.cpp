#include "motor/samples/utilities/AlphaClickMask.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "ui/RectTransform.h"
#include "ui/RectTransformUtility.h"

#include <cmath>
#include <exception>

namespace orvane {

namespace {

// The texture to sample, when the image has one whose pixels can be read.
engine::Texture2D* ReadableTexture(const engine::Ref<ui::Image>& image) {
    if (!image) return nullptr;
    const engine::Ref<engine::Sprite> sprite = image->sprite();
    engine::Texture2D* texture = sprite ? sprite->texture() : nullptr;
    return texture && texture->alive() && texture->isReadable() ? texture : nullptr;
}

}  // namespace

void AlphaClickMask::Start() {
    image_ = GetComponent<ui::Image>();
    const engine::Ref<engine::Sprite> sprite = image_->sprite();
    engine::Texture2D* texture = sprite ? sprite->texture() : nullptr;
    if (!texture) {
        engine::Debug::LogError(kUnreadableText, this);
        return;
    }
    try {
        (void)texture->GetPixels();
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what(), this);
        engine::Debug::LogError(kUnreadableText, this);
    }
}

// The original filter sampled the texture unconditionally, so a missing or unreadable texture failed
// every raycast; such an image now takes every click, as an unfiltered image does.
bool AlphaClickMask::IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Ref<engine::Camera>& eventCamera) {
    engine::Texture2D* texture = ReadableTexture(image_);
    if (!texture) return true;
    const ui::RectTransform* rect = image_->rectTransform();
    engine::Vector2 local;
    ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, eventCamera, local);
    const engine::Rect bounds = rect->rect();
    const engine::Vector2 pivot = rect->pivot();
    const engine::Rect spriteRect = image_->sprite()->textureRect();
    const float nx = local.x / bounds.width() + pivot.x;
    const float ny = local.y / bounds.height() + pivot.y;
    const float u = (spriteRect.x() + nx * spriteRect.width()) / static_cast<float>(texture->width());
    const float v = (spriteRect.y() + ny * spriteRect.height()) / static_cast<float>(texture->height());
    // A rectangle or texture of no size has no point to sample.
    if (!std::isfinite(u) || !std::isfinite(v)) return false;
    return texture->GetPixelBilinear(u, v).a > kAlphaThreshold;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AlphaClickMask, AlphaClickMask)
