#include "rendering/effects/EffectSwap.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Renderer.h"

namespace orvane {

void EffectSwap::ShowEffect() {
    if (shown) return;
    shown = true;
    Swap(true);
}

void EffectSwap::HideEffect() {
    shown = false;
    Swap(false);
}

void EffectSwap::Swap(bool showEffect) {
    for (const auto& effect : effectObjects)
        if (effect) effect->SetActive(showEffect);
    if (auto mesh = GetComponent<engine::MeshRenderer>()) mesh->set_enabled(!showEffect);
    // An object without a body only swaps what it shows.
    if (auto body = GetComponent<engine::Rigidbody>()) {
        body->set_isKinematic(showEffect);
        body->set_detectCollisions(!showEffect);
    }
}

void EffectSwap::RegisterMessages(engine::MessageTable<EffectSwap>& m) {
    m.Add(ShowMethodName, &EffectSwap::ShowEffect).Add(HideMethodName, &EffectSwap::HideEffect);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::EffectSwap, EffectSwap)
