/*
 * Writes a colour chosen by platform into a renderer's property block. Awake settles the target
 * first, and Apply, run from Start, picks the setting and checks the material before it writes.
 */
#include "field/stage/RendererTint.h"

#include "engine/core/Application.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MaterialPropertyBlock.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::RendererTint, RendererTint)

namespace orvane {

void RendererTint::Awake() {
    if (!Target) Target = GetComponent<engine::Renderer>();
}

const TintSetting& RendererTint::CurrentSetting() const {
    switch (engine::Application::platform()) {
    case engine::RuntimePlatform::XboxOne: return XboxOne;
    case engine::RuntimePlatform::Switch: return Switch;
    case engine::RuntimePlatform::PS5: return PS5;
    default: return Default;
    }
}

void RendererTint::Apply() {
    const TintSetting& setting = CurrentSetting();
    if (!setting.Enabled) return;
    const engine::Material* material = Target->sharedMaterial();
    if (!material || !material->HasProperty(PropertyName)) return;
    engine::MaterialPropertyBlock block;
    // The block is read before it is written back, so properties already set on the renderer are
    // kept beside the new colour.
    Target->GetPropertyBlock(block);
    block.SetColor(PropertyName, setting.Color);
    Target->SetPropertyBlock(block);
}

}  // namespace orvane
