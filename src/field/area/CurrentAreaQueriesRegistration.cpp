/*
 * Fills three hooks of CurrentAreaQueries during static initialization, before any call from this
 * code's own namespace is needed. Each hook fetches the current area afresh when it is called, so
 * it follows area changes, and it answers false while no area is set.
 */
#include "field/area/AreaDefinitionAsset.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/areas/CurrentAreaQueries.h"

namespace orvane {
namespace {

const bool currentAreaQueriesRegistered = [] {
    CurrentAreaQueries::HasEventEntriesHook = [] {
        const engine::Ref<AreaDefinitionAsset> area = GlobalGameState::CurrentArea();
        return area && area->EventEntries && !area->EventEntries->empty();
    };
    CurrentAreaQueries::AnyMarkedEventAvailableHook = [] {
        const engine::Ref<AreaDefinitionAsset> area = GlobalGameState::CurrentArea();
        return area && area->AnyMarkedEventAvailable();
    };
    CurrentAreaQueries::AllNumberedEventsFlaggedHook = [] {
        const engine::Ref<AreaDefinitionAsset> area = GlobalGameState::CurrentArea();
        return area && area->AllNumberedEventsFlagged();
    };
    return true;
}();

}  // namespace
}  // namespace orvane
