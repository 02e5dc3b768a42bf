/*
 * Answers questions about an item from its row: its effects, shop animation and collection status,
 * plus count comparisons and a bonus sum over several items. EffectId serves both as an effect
 * group number and as a single effect row's key, depending on the method.
 */
#include "masterdata/tables/ItemData.h"

#include <algorithm>

#include "masterdata/framework/MasterDataHost.h"

namespace orvane {

std::vector<ItemEffectData> ItemData::EffectGroup(std::span<const ItemEffectData> effects) const {
    return ItemEffectData::Group(effects, Get()->EffectId());
}

ItemEffectData ItemData::PrimaryEffect(const MasterDataHost& host) const {
    // Reads EffectId as a row key, unlike EffectGroup, which passes it as a group number.
    return host.Get<ItemEffectData>(Get()->EffectId());
}

bool ItemData::Collects(std::span<const int32_t> collectedIds) const {
    const int32_t id = Get()->CollectionId();
    // True only for an item whose collection id is not yet in the list; id 0 means it has none.
    return id != 0 && std::find(collectedIds.begin(), collectedIds.end(), id) == collectedIds.end();
}

int32_t ItemData::ShopAnimationIndex() const {
    const int32_t animation = Get()->ShopAnimation();
    return animation >= 1 && animation <= 6 ? animation - 1 : -1;
}

bool ItemData::HasListEffect(std::span<const ItemEffectData> effects) const {
    const int32_t effectId = Get()->EffectId();
    return std::any_of(effects.begin(), effects.end(), [effectId](const ItemEffectData& row) {
        // Either reading of EffectId counts, as group or as row Id, but the row must also be of
        // kind ListEntry.
        return row.Kind() == ItemEffectKind::ListEntry && (row->GroupId() == effectId || row->Id() == effectId);
    });
}

bool ItemData::CompareCount(int32_t mode, int64_t held, int64_t wanted) {
    // With 5 held and 3 wanted, mode 1 holds while modes 0 and 2 do not.
    switch (mode) {
        case 0: return held == wanted;
        case 1: return held >= wanted;
        case 2: return held <= wanted;
        default: return false;
    }
}

float ItemData::BonusTotal(const MasterDataHost& host, std::span<const int32_t> itemIds) {
    // The effect table is fetched once and reused for every item.
    const auto effects = host.GetAll<ItemEffectData>();
    if (!effects) return 0.0f;
    float total = 0.0f;
    for (int32_t id : itemIds) {
        const auto item = host.Get<ItemData>(id);
        // An unknown id adds nothing, while an id listed twice is counted twice.
        if (!item) continue;
        for (const auto& row : item.EffectGroup(*effects)) total += static_cast<float>(row->Amount());
    }
    return total;
}

}  // namespace orvane
