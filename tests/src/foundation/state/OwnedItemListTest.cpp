/*
 * Checks that an item list loaded with repeated ids keeps the repeats and weighs each in the
 * bonus, while a later add of an id already held changes nothing.
 */
#include "foundation/state/OwnedItemList.h"

#include "src/masterdata/tables8/Fixtures.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(OwnedItemListTest, DuplicatesFromALoadCountTwiceInTheBonus) {
  t8::Native<ItemData> item;
  item.Id = 10;
  item.EffectId = 3;
  auto effect = [](std::int32_t id, std::int32_t group, std::int32_t amount) {
    t8::Native<ItemEffectData> e;
    e.Id = id;
    e.GroupId = group;
    e.Amount = amount;
    return e;
  };
  const auto items = t8::Rows<ItemData>({item});
  const auto effects = t8::Rows<ItemEffectData>({effect(1, 3, 2), effect(2, 4, 100), effect(3, 3, 5)});

  OwnedItemList list(OwnedItemList::SaveField::Second);
  list.LoadFrom({10, 10, 99});
  list.Add(10);
  EXPECT_EQ(list.CountOf(10), 2);
  // Item 10 points at effect group 3, whose rows give 2 + 5 = 7, and held twice it makes 14. The
  // 100 of group 4 stays out.
  EXPECT_EQ(list.GetBonusTotal(items, effects), 14.0f) << "item 99 has no row";
  list.Add(11);

  GameSaveData save(0);
  save.ItemListB = std::vector<std::int32_t>{1};
  list.SaveTo(save);
  EXPECT_EQ(save.ItemListB, (std::vector<std::int32_t>{10, 10, 99, 11}));
}

}  // namespace
}  // namespace orvane
