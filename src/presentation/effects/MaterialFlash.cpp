/*
 * Keeps a wanted colour in target_ and the last one acted on in applied_, and Update calls Apply
 * only when they differ, so idle frames leave the material alone. Awake must run before any Apply,
 * since it fetches the renderer, the material and the property ids.
 */
#include "presentation/effects/MaterialFlash.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Shader.h"

namespace orvane {

namespace {

// The engine's colour equality: squared distance over the four channels below 9.9999994e-11.
bool SameColor(const engine::Color& a, const engine::Color& b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al < 9.9999994e-11f;
}

}  // namespace

void MaterialFlash::Awake() {
    renderer_ = GetComponent<engine::Renderer>();
    material_ = engine::Ref<engine::Material>(renderer_->material());
    colorId_ = engine::Shader::PropertyToID(ColorProperty);
    switchId_ = engine::Shader::PropertyToID(SwitchProperty);
    if (!material_->IsKeywordEnabled(FlashKeyword)) {
        material_->SetFloat(switchId_, 1.0f);
        material_->EnableKeyword(FlashKeyword);
    }
}

void MaterialFlash::SetColor(const engine::Color& color, bool applyNow) {
    target_ = color;
    if (!applyNow) return;
    applied_ = color;
    Apply();
}

void MaterialFlash::Update() {
    // Both colours start as transparent black, so the renderer stays as it was until a different
    // target is set.
    if (SameColor(target_, applied_)) return;
    applied_ = target_;
    Apply();
}

void MaterialFlash::Apply() {
    // An alpha of exactly 0.01 already hides. The colour is not written while hidden, only once
    // the alpha rises above the limit.
    if (target_.a > HiddenAlpha) {
        renderer_->set_enabled(true);
        material_->SetColor(colorId_, target_);
    } else {
        renderer_->set_enabled(false);
    }
}

void MaterialFlash::OnDestroy() {
    // The material was fetched as this renderer's own instance, so it is destroyed with the
    // component.
    if (material_) engine::Object::Destroy(material_.get());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::MaterialFlash, MaterialFlash)
