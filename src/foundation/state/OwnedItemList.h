#pragma once

#include <span>

#include "gameplay/IActiveEffectList.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/tables/ItemEffectData.h"

namespace orvane {

// The item service's second item list: owned item ids, saved in ItemListB.
class OwnedItemList : public IActiveEffectList {
public:
  // Replaces the list by the ids, duplicates kept.
  void LoadFrom(const std::vector<std::int32_t>& ids) override { ids_ = ids; }
  // Appends unless present.
  void Add(std::int32_t id) override;
  const std::vector<std::int32_t>& Ids() const override { return ids_; }
  // The item and effect tables come from the master data host (0 without one).
  float GetBonusTotal() const override;
  std::int32_t CountOf(std::int32_t id) const override;
  void SaveTo(GameSaveData& save) const override;

  // Sum of the effect amounts of every listed item; ids without an item row are skipped.
  float GetBonusTotal(std::span<const ItemData> items, std::span<const ItemEffectData> effects) const;

private:
  std::vector<std::int32_t> ids_;
};

}  // namespace orvane
