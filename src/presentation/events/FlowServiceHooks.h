#pragma once

#include <cstdint>
#include <string>

namespace orvane {

class IMapGraphProvider;
class SoulSkillFlags;

// What the event-flow service asks of the field's objects: the route search of the scene's map
// graph and the soul-skill bits of the bound counter. The field sets the hooks when the library
// loads. Left unset, no route is found and no bit is set.
struct FlowServiceHooks {
    using SearchRouteFn = bool(IMapGraphProvider& provider, std::int32_t mapId, const std::string& key, bool variant);
    using SetCounterBitsFn = void(SoulSkillFlags& counter, std::int32_t bits);
    inline static constinit SearchRouteFn* SearchRoute = nullptr;
    inline static constinit SetCounterBitsFn* SetCounterBits = nullptr;
};

}  // namespace orvane
