/*
 * Looks up item and effect rows in the master data. Single rows are fetched anew on each call and
 * must exist, while a group is searched once and then served from the component's own map, where a
 * group without rows is simply an empty list.
 */
#include "gameplay/effects/ItemEffectTableCache.h"

#include "masterdata/framework/MasterDataHost.h"

#include "engine/core/TypeRegistry.h"

#include <fmt/format.h>

#include <stdexcept>

namespace orvane {

namespace {
template <class Row>
Row Required(int32_t id, const char* format) {
    // Without a host the row stays empty, so that case ends in the same exception as an unknown
    // id.
    const Row row = MasterDataHost::HasInstance() ? MasterDataHost::Instance()->Get<Row>(id) : Row();
    if (!row.HasBuffer()) throw std::out_of_range(fmt::format(fmt::runtime(format), id));
    return row;
}
}  // namespace

ItemData ItemEffectTableCache::GetItemRow(int32_t itemId) { return Required<ItemData>(itemId, MissingItemFormat); }

ItemEffectData ItemEffectTableCache::GetEffectRow(int32_t id) { return Required<ItemEffectData>(id, MissingEffectFormat); }

const std::vector<ItemEffectData>& ItemEffectTableCache::GetEffectRows(int32_t groupId) {
    const auto cached = groups_.find(groupId);
    if (cached != groups_.end()) return cached->second;
    std::vector<ItemEffectData> rows;
    if (MasterDataHost::HasInstance())
        if (auto found = MasterDataHost::Instance()->FindAll<ItemEffectData>(
                [groupId](const ItemEffectData& row) { return row->GroupId() == groupId; }))
            rows = std::move(*found);
    // Map elements keep their address when the map grows, so references handed out earlier stay
    // valid.
    return groups_.emplace(groupId, std::move(rows)).first->second;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ItemEffectTableCache, ItemEffectTableCache)
