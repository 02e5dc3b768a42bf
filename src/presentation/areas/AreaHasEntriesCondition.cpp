/*
 * Turns the HasEventEntries query into success or failure at each update of the behaviour-tree
 * task.
 */
#include "presentation/areas/AreaHasEntriesCondition.h"

#include "presentation/areas/CurrentAreaQueries.h"
#include "foundation/core/services/GlobalGameState.h"

#include "bt/TaskRegistry.h"

namespace {
// The initialiser registers the condition by name during static initialisation; the constant
// exists only to run it.
[[maybe_unused]] const bool registered =
    (bt::TaskRegistry::Register<orvane::AreaHasEntriesCondition>("AreaHasEntriesCondition"), true);
}

namespace orvane {

bt::TaskStatus AreaHasEntriesCondition::OnUpdate() {
    const bool hasEntries = CurrentAreaQueries::HasEventEntries();
    return hasEntries ? bt::TaskStatus::Success : bt::TaskStatus::Failure;
}

}  // namespace orvane
