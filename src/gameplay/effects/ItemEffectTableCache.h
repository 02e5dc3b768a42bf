#pragma once

#include "gameplay/IEffectTableLookup.h"

#include "engine/core/MonoBehaviour.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace orvane {

// The scene's item and item-effect rows, as the battle tables hand them to item, food and meal code:
// rows by id from the master data, and each effect group's rows cached on first request for the
// component's lifetime (master data does not change during a run).
class ItemEffectTableCache : public engine::MonoBehaviour, public IEffectTableLookup {
public:
    static constexpr const char* MissingItemFormat = "ItemEffectTableCache: no ItemData row {}";
    static constexpr const char* MissingEffectFormat = "ItemEffectTableCache: no ItemEffectData row {}";

    // std::out_of_range naming the id when the row does not exist.
    ItemData GetItemRow(int32_t itemId) override;
    ItemEffectData GetEffectRow(int32_t id) override;
    // The group's rows in table order (empty without master data); the same list object every time.
    const std::vector<ItemEffectData>& GetEffectRows(int32_t groupId) override;

private:
    std::unordered_map<int32_t, std::vector<ItemEffectData>> groups_;
};

}  // namespace orvane
