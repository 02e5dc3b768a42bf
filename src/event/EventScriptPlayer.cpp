/*
 * Counts milestone flags and sets up the player's default services. A milestone table given
 * beforehand is kept, and otherwise the standard one is made on initialisation. Counting tolerates
 * a missing table, while the other milestone queries throw.
 */
#include "event/EventScriptPlayer.h"

#include "event/MilestoneFlagTable.h"
#include "foundation/gamestate/IFlagStore.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

ENGINE_REGISTER_TYPE_NAMED(orvane::EventScriptPlayer, EventScriptPlayer)

namespace orvane {

void EventScriptPlayer::OnInitialize() {
    if (!milestoneTable_) milestoneTable_ = std::make_shared<MilestoneFlagTable>();
}

std::int32_t EventScriptPlayer::CountMilestoneFlags(const IFlagStore* store) const {
    if (store == nullptr || !milestoneTable_) return 0;
    const auto& groups = milestoneTable_->Groups();
    // A flag counts once however high its total is.
    auto reached = [store](const std::string& name) { return store->GetTotal(name) > 0; };
    std::int32_t count = 0;
    // The last group is left out here and handled below: three names reached in earlier groups and
    // two in the last give 3 + 1 = 4. The table must have at least one group.
    for (std::size_t i = 0; i + 1 < groups.size(); ++i)
        count += static_cast<std::int32_t>(std::count_if(groups[i].begin(), groups[i].end(), reached));
    if (std::any_of(groups.back().begin(), groups.back().end(), reached)) ++count;
    return count;
}

bool EventScriptPlayer::IsMilestoneCountOver9(std::int32_t level) const {
    // Called for its exception alone; the table does not affect the comparison.
    RequireTable();
    return level > 9;
}

const std::vector<std::string>& EventScriptPlayer::LastMilestoneList() const { return RequireTable().LastGroup(); }

void EventScriptPlayer::EnsureInitialized() {
    if (!initialised_) Initialize();
}

void EventScriptPlayer::Initialize() {
    // Replaces any set bound earlier with the defaults.
    BindContext(EventHandlerSet());
    initialised_ = true;
}

const MilestoneFlagTable& EventScriptPlayer::RequireTable() const {
    if (!milestoneTable_) throw engine::NullReferenceException("EventScriptPlayer: no milestone table.");
    return *milestoneTable_;
}

}  // namespace orvane
