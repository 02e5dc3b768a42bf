#pragma once

#include <cstdint>

namespace orvane {

// The affection list as the event-flow service reaches it: the list's owner sets the hook when the
// library loads. Left unset, adding affection does nothing.
struct AffectionHooks {
    using AddAffectionFn = void(std::int32_t characterId, std::int32_t delta);
    inline static constinit AddAffectionFn* AddAffection = nullptr;
};

}  // namespace orvane
