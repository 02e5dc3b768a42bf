/*
 * Fills two FlowServiceHooks slots during static initialisation, so callers that know only the
 * hooks reach the route graph and the flags; the bool exists just to run the lambda.
 */
#include "field/map/MapRouteGraph.h"
#include "field/stage/SoulSkillFlags.h"
#include "presentation/events/FlowServiceHooks.h"

namespace orvane {
namespace {

[[maybe_unused]] const bool flowServiceHooksRegistered = [] {
    FlowServiceHooks::SearchRoute = [](IMapGraphProvider& provider, std::int32_t mapId, const std::string& key,
                                       bool variant) { return provider.Graph().SearchRoute(mapId, key, variant); };
    FlowServiceHooks::SetCounterBits = [](SoulSkillFlags& counter, std::int32_t bits) { counter.TestAndSet(bits); };
    return true;
}();

}  // namespace
}  // namespace orvane
