#pragma once

#include "engine/core/Ref.h"

#include <utility>

namespace orvane {

class ShopScreen;

// The scene's shop screen as the event player hands it to the message service at every scene set-up;
// the shop sets the source at load. Without one there is none.
class ShopScreenSource {
public:
    using Source = engine::Ref<ShopScreen>();

    // Returns the source set before.
    static Source* Set(Source* source) { return std::exchange(source_, source); }
    static engine::Ref<ShopScreen> Find() { return source_ ? source_() : engine::Ref<ShopScreen>(); }

private:
    static inline constinit Source* source_ = nullptr;
};

}  // namespace orvane
