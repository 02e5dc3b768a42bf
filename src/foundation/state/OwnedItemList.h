#pragma once

#include <span>

#include "foundation/state/IActiveEffectList.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/tables/ItemEffectData.h"

namespace orvane {

// One of the item service's two lists of owned effect items; the two differ only in the save field
// they write (ItemListA for the first, ItemListB for the second).
class OwnedItemList : public IActiveEffectList {
public:
  enum class SaveField { First, Second };

  explicit OwnedItemList(SaveField field) : field_(field) {}

  SaveField Field() const { return field_; }
  // Replaces the list by the ids, duplicates kept.
  void LoadFrom(const std::vector<std::int32_t>& ids) override { ids_ = ids; }
  // Appends unless present.
  void Add(std::int32_t id) override;
  const std::vector<std::int32_t>& Ids() const override { return ids_; }
  // The item and effect tables come from the master data host (0 without one).
  float GetBonusTotal() const override;
  std::int32_t CountOf(std::int32_t id) const override;
  // Replaces this list's field of the save by the ids.
  void SaveTo(GameSaveData& save) const override;
  // This list's ids as the save holds them (none when the field is absent).
  std::vector<std::int32_t> SavedIds(const GameSaveData& save) const;

  // Sum of the effect amounts of every listed item; ids without an item row are skipped.
  float GetBonusTotal(std::span<const ItemData> items, std::span<const ItemEffectData> effects) const;

private:
  SaveField field_;
  std::vector<std::int32_t> ids_;
};

}  // namespace orvane
