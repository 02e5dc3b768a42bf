/*
 * Keeps an image on the glyph that fits the current input device. OnEnable subscribes to the hub
 * and handles the current device at once; a derived HandleDevice then leads through ShowFor or
 * ShowControlsFor to ShowGlyph, which gets the sprite from the providers. A pending refresh
 * postpones ShowFor's drawing to the next Update or to OnDisable, where GetKey is asked afresh.
 */
#include "presentation/widgets/GlyphImage.h"

#include "input/GlyphProviderRegistry.h"
#include "input/InputHub.h"

#include "engine/core/Debug.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

#include <fmt/format.h>

#include <cmath>

namespace orvane {

void GlyphImage::DescribeFields(engine::Fields<GlyphImage>& f) {
    f("Image", &GlyphImage::Image)("VariantFlagA", &GlyphImage::VariantFlagA)("VariantFlagB", &GlyphImage::VariantFlagB)(
        "NativeSize", &GlyphImage::NativeSize)("TargetHeight", &GlyphImage::TargetHeight);
}

void GlyphImage::Awake() {
    if (!Image) Image = GetComponent<ui::Image>();
}

void GlyphImage::OnEnable() {
    const engine::Ref<GlyphImage> self(this);
    // Removing first keeps one subscription per component, however often it is enabled.
    InputHub::DeviceChanged().RemoveOwner(this);
    InputHub::DeviceChanged().Add(
        [self](inputsys::InputDevice* device) {
            if (self) self->HandleDevice(device);
        },
        this);
    HandleDevice(InputHub::GetCurrentDevice());
}

void GlyphImage::OnDisable() {
    InputHub::DeviceChanged().RemoveOwner(this);
    RefreshIfPending();
}

void GlyphImage::SetSprite(const engine::Ref<engine::Sprite>& sprite) {
    if (!Image) return;
    if (!sprite) {
        Image->set_sprite({});
        Image->set_enabled(false);
        return;
    }
    Image->set_sprite(sprite);
    Image->set_enabled(true);
    if (NativeSize) {
        Image->SetNativeSize();
    } else if (TargetHeight > 0.0f) {
        const engine::Rect rect = sprite->rect();
        const float factor = Image->pixelsPerUnit();
        if (rect.height() > 0.0f && factor > 0.0f && std::isfinite(factor)) {
            ui::RectTransform* transform = Image->rectTransform();
            // With both anchors on one point, sizeDelta is the size itself. A 64 by 32 sprite with
            // TargetHeight 40 and factor 2 becomes 40 wide and 20 high.
            transform->set_anchorMax(transform->anchorMin());
            const float height = TargetHeight / factor;
            transform->set_sizeDelta(engine::Vector2(rect.width() / rect.height() * height, height));
        } else {
            engine::Debug::LogWarning(fmt::format(UnfittableSpriteLog, rect.height(), factor));
        }
    }
    Image->SetAllDirty();
}

void GlyphImage::ShowFor(const inputsys::InputControl* control) {
    if (!control) return;
    const inputsys::InputControl* key = KeyFor(control);
    if ((refreshPending_ && enabled()) || !key) return;
    ShowGlyph(key);
}

void GlyphImage::RefreshIfPending() {
    if (!refreshPending_) return;
    // Cleared before the key is looked up, so a refresh without a key is dropped, not retried.
    refreshPending_ = false;
    if (const inputsys::InputControl* key = GetKey()) ShowGlyph(key);
}

void GlyphImage::ShowGlyph(const inputsys::InputControl* key) {
    ApplySprite(GlyphProviderRegistry::GetSprite(key, VariantFlagA, VariantFlagB));
}

void GlyphImage::ShowControlsFor(inputsys::InputDevice* device) {
    // Reset for each device, since GetControlsFor only ever sets it; a stale true would bring in
    // the keyboard and mouse controls for a gamepad without controls.
    KeyboardMouse = false;
    Controls controls = GetControlsFor(device);
    if (!controls && KeyboardMouse) controls = GetPcControls();
    const inputsys::InputControl* first = controls && !controls->empty() ? controls->front() : nullptr;
    const inputsys::InputControl* key = first ? KeyFor(first) : nullptr;
    if (key)
        ShowGlyph(key);
    else
        SetSprite({});
}

}  // namespace orvane
