#include "presentation/areas/AreaHasEntriesCondition.h"

#include "field/area/AreaDefinitionAsset.h"
#include "foundation/core/services/GlobalGameState.h"

#include "bt/TaskRegistry.h"

namespace {
[[maybe_unused]] const bool registered =
    (bt::TaskRegistry::Register<orvane::AreaHasEntriesCondition>("AreaHasEntriesCondition"), true);
}

namespace orvane {

bt::TaskStatus AreaHasEntriesCondition::OnUpdate() {
    const engine::Ref<AreaDefinitionAsset> area = GlobalGameState::CurrentArea();
    const bool hasEntries = area && area->EventEntries && !area->EventEntries->empty();
    return hasEntries ? bt::TaskStatus::Success : bt::TaskStatus::Failure;
}

}  // namespace orvane
