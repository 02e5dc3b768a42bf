/*
 * Installs two scene lighting callbacks during static initialisation: one applies a mode to the
 * lighting switchers found, the other passes a value on to a registry's Notify.
 */
#include "character/presentation/LightingSwitcher.h"
#include "character/presentation/variants/SceneObjectRegistry.h"
#include "presentation/events/SceneLightingHooks.h"

#include "engine/core/Object.h"

namespace orvane {
namespace {

int32_t SwitchSceneLighting(int32_t mode) {
    const auto switchers = engine::Object::FindObjectsOfType<LightingSwitcher>(false);
    for (const auto& switcher : switchers) {
        if (mode == 0) switcher->ApplyFirst();
        else if (mode == 1)
            switcher->ApplySecond();
    }
    // Counts the switchers found, not those changed: a mode other than 0 or 1 alters none but
    // returns the same number.
    return static_cast<int32_t>(switchers.size());
}

const bool sceneLightingRegistered = [] {
    SceneLightingHooks::SetHooks(&SwitchSceneLighting,
                                 [](SceneObjectRegistry& registry, int32_t value) { registry.Notify(value); });
    return true;
}();

}  // namespace
}  // namespace orvane
