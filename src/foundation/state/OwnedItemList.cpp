/*
 * Keeps a list of item ids and derives a bonus from it by joining the ids with the item and effect
 * tables. Add keeps ids unique while LoadFrom accepts repeats, so counting and summing work per
 * occurrence. The field chosen at construction decides which save list SaveTo writes and SavedIds
 * reads.
 */
#include "foundation/state/OwnedItemList.h"

#include <algorithm>

#include "masterdata/framework/MasterDataHost.h"

namespace orvane {

void OwnedItemList::Add(std::int32_t id) {
  if (CountOf(id) == 0) ids_.push_back(id);
}

std::int32_t OwnedItemList::CountOf(std::int32_t id) const {
  return static_cast<std::int32_t>(std::count(ids_.begin(), ids_.end(), id));
}

void OwnedItemList::SaveTo(GameSaveData& save) const {
  (field_ == SaveField::First ? save.ItemListA : save.ItemListB) = ids_;
}

std::vector<std::int32_t> OwnedItemList::SavedIds(const GameSaveData& save) const {
  const auto& saved = field_ == SaveField::First ? save.ItemListA : save.ItemListB;
  return saved ? *saved : std::vector<std::int32_t>{};
}

float OwnedItemList::GetBonusTotal() const {
  if (!MasterDataHost::HasInstance()) return 0.0f;
  const auto host = MasterDataHost::Instance();
  const auto items = host->GetAll<ItemData>();
  const auto effects = host->GetAll<ItemEffectData>();
  if (!items || !effects) return 0.0f;
  return GetBonusTotal(*items, *effects);
}

float OwnedItemList::GetBonusTotal(std::span<const ItemData> items, std::span<const ItemEffectData> effects) const {
  float sum = 0.0f;
  // An id listed twice adds its effects twice: two entries of an item whose effects total 5 give
  // 10.
  for (const std::int32_t id : ids_) {
    const auto item = std::find_if(items.begin(), items.end(), [id](const ItemData& row) { return row->Id() == id; });
    if (item == items.end()) continue;
    for (const auto& effect : ItemEffectData::Group(effects, (*item)->EffectId()))
      sum += static_cast<float>(effect->Amount());
  }
  return sum;
}

}  // namespace orvane
