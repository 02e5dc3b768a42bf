/*
 * Checks that the cursor lock starts free, reads back as set and does not change visibility, and
 * that the number behind Locked stays 1.
 */
#include <gtest/gtest.h>

#include "engine/core/Cursor.h"

namespace {

using engine::Cursor;
using engine::CursorLockMode;

TEST(CursorLock, FreeAtStartAndAsLastSet) {
  EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
  EXPECT_EQ(static_cast<int>(CursorLockMode::Locked), 1);
  Cursor::set_lockState(CursorLockMode::Locked);
  EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
  EXPECT_TRUE(Cursor::visible()) << "locking does not hide the cursor by itself";
  Cursor::set_lockState(CursorLockMode::None);
  EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
}

}  // namespace
