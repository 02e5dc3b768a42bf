#pragma once

namespace orvane {

// The platform's overlay listener list as the input hub reaches it: the platform services set both
// hooks when the library loads. Left unset, adding and removing a listener do nothing.
struct OverlayListenerHooks {
    using Listener = void (*)(bool active);
    using AddFn = void(const void* key, Listener listener);
    inline static constinit AddFn* Add = nullptr;
    using RemoveFn = void(const void* key);
    inline static constinit RemoveFn* Remove = nullptr;
};

}  // namespace orvane
