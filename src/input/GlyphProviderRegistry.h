#pragma once

#include "input/IGlyphProvider.h"

#include "engine/core/Ref.h"

#include <vector>

namespace orvane {

// The glyph providers the boot registered, in registration order. A device's glyphs come from the
// first provider that serves it; no other provider is asked. Nothing removes a provider; one whose
// asset was destroyed reads as null and is passed over.
class GlyphProviderRegistry {
public:
    // Appends the provider unless it is registered already (or null).
    static void Register(const engine::Ref<IGlyphProvider>& provider);
    static const std::vector<engine::Ref<IGlyphProvider>>& Providers();
    // No provider, as in a fresh process.
    static void ResetForTests();

    // The picture of the control from the provider that serves its device.
    static bool TryGetSprite(const inputsys::InputControl* control, bool firstFlag, bool secondFlag,
                             engine::Ref<engine::Sprite>& sprite);
    static engine::Ref<engine::Sprite> GetSprite(const inputsys::InputControl* control, bool firstFlag,
                                                 bool secondFlag);
    // The left-stick, D-pad and right-stick pictures of the provider that serves the device.
    static engine::Ref<engine::Sprite> Get(const inputsys::InputDevice* device, bool alternate);
    static engine::Ref<engine::Sprite> GetDpad(const inputsys::InputDevice* device, bool alternate);
    static engine::Ref<engine::Sprite> GetRightStick(const inputsys::InputDevice* device, bool alternate);

private:
    static IGlyphProvider* ProviderFor(const inputsys::InputDevice* device);
};

}  // namespace orvane
