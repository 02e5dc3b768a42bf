/*
 * Keeps one process-wide list of glyph providers and sends each picture request to the first one
 * that supports the device. ProviderFor makes that choice for every picture getter; the control
 * lookups first take the device from the control. Until a supporting provider is registered,
 * requests give an empty sprite.
 */
#include "input/GlyphProviderRegistry.h"

#include "inputsys/InputControl.h"

#include <algorithm>

namespace orvane {

namespace {

// Built on the first call, so Register works even during another file's static initialization.
std::vector<engine::Ref<IGlyphProvider>>& List() {
    static std::vector<engine::Ref<IGlyphProvider>> providers;
    return providers;
}

}  // namespace

void GlyphProviderRegistry::Register(const engine::Ref<IGlyphProvider>& provider) {
    if (!provider) return;
    auto& list = List();
    // Compares object identity, not content: two separate assets for the same devices both enter
    // the list, and the earlier one wins.
    const bool known = std::any_of(list.begin(), list.end(), [&](const engine::Ref<IGlyphProvider>& p) {
        return p.raw() == provider.raw();
    });
    if (!known) list.push_back(provider);
}

// This is the live list, not a copy. A later Register may reallocate it, so don't hold iterators
// across that call.
const std::vector<engine::Ref<IGlyphProvider>>& GlyphProviderRegistry::Providers() { return List(); }

void GlyphProviderRegistry::ResetForTests() { List().clear(); }

IGlyphProvider* GlyphProviderRegistry::ProviderFor(const inputsys::InputDevice* device) {
    if (!device) return nullptr;
    for (const auto& provider : List()) {
        // The null test must come before Supports, since a destroyed provider keeps its place in
        // the list. The returned pointer is borrowed and does not keep the provider alive.
        IGlyphProvider* p = provider.get();
        if (p && p->Supports(device)) return p;
    }
    return nullptr;
}

bool GlyphProviderRegistry::TryGetSprite(const inputsys::InputControl* control, bool firstFlag, bool secondFlag,
                                         engine::Ref<engine::Sprite>& sprite) {
    sprite.reset();
    if (!control) return false;
    IGlyphProvider* provider = ProviderFor(control->device());
    // With no provider the call is skipped and the sprite stays empty from the reset above.
    return provider && provider->TryGetSpriteForControl(control, firstFlag, secondFlag, sprite);
}

engine::Ref<engine::Sprite> GlyphProviderRegistry::GetSprite(const inputsys::InputControl* control, bool firstFlag,
                                                             bool secondFlag) {
    engine::Ref<engine::Sprite> sprite;
    return TryGetSprite(control, firstFlag, secondFlag, sprite) ? sprite : engine::Ref<engine::Sprite>();
}

engine::Ref<engine::Sprite> GlyphProviderRegistry::Get(const inputsys::InputDevice* device, bool alternate) {
    IGlyphProvider* provider = ProviderFor(device);
    return provider ? provider->GetLeftStickSprite(alternate) : engine::Ref<engine::Sprite>();
}

engine::Ref<engine::Sprite> GlyphProviderRegistry::GetDpad(const inputsys::InputDevice* device, bool alternate) {
    IGlyphProvider* provider = ProviderFor(device);
    return provider ? provider->GetDpadSprite(alternate) : engine::Ref<engine::Sprite>();
}

engine::Ref<engine::Sprite> GlyphProviderRegistry::GetRightStick(const inputsys::InputDevice* device, bool alternate) {
    IGlyphProvider* provider = ProviderFor(device);
    return provider ? provider->GetRightStickSprite(alternate) : engine::Ref<engine::Sprite>();
}

}  // namespace orvane
