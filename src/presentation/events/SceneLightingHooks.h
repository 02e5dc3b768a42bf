#pragma once

#include <cstdint>

namespace orvane {

class SceneObjectRegistry;

// What the event effect service does through two scene components of the character framework's
// presentation: switching every lighting switcher of the loaded scenes to its first (mode 0) or
// second (mode 1) set, and passing a variant notification to the scene's object registry. The
// framework sets both when the library loads; unset, no switcher is found and a notification is
// dropped.
class SceneLightingHooks {
public:
    using LightingFn = int32_t(int32_t mode);
    using NotifyFn = void(SceneObjectRegistry& registry, int32_t value);

    // The number of switchers found.
    static int32_t SetLightingState(int32_t mode) { return lighting_ ? lighting_(mode) : 0; }
    static void Notify(SceneObjectRegistry& registry, int32_t value) {
        if (notify_) notify_(registry, value);
    }

    static void SetHooks(LightingFn* lighting, NotifyFn* notify) {
        lighting_ = lighting;
        notify_ = notify;
    }

private:
    static inline constinit LightingFn* lighting_ = nullptr;
    static inline constinit NotifyFn* notify_ = nullptr;
};

}  // namespace orvane
