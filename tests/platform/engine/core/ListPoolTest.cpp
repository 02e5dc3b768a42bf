/*
 * Checks that a released list is emptied, kept and handed out again, by comparing raw addresses.
 */
#include <gtest/gtest.h>

#include "engine/core/ListPool.h"

namespace {

using Pool = engine::ListPool<int>;

TEST(ListPool, ReleasedListsComeBackEmptyAndAreReused) {
  auto list = Pool::Get();
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->empty());
  list->assign({1, 2, 3});
  const auto* raw = list.get();
  Pool::Release(std::move(list));
  EXPECT_EQ(Pool::CountInactive(), 1u);

  auto again = Pool::Get();
  EXPECT_EQ(again.get(), raw);
  EXPECT_TRUE(again->empty());
  EXPECT_EQ(Pool::CountInactive(), 0u);
  // The first list is still held in again, so the pool must supply a different one.
  auto fresh = Pool::Get();
  EXPECT_NE(fresh.get(), raw);

  Pool::Release(nullptr);  // nothing to keep
  EXPECT_EQ(Pool::CountInactive(), 0u);
}

}  // namespace
