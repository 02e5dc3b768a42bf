/*
 * Checks that a lookup falls back when the exact key is missing: case matters, and a stored value
 * wins over the fallback.
 */
#include "foundation/state/DefaultingDictionary.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(DefaultingDictionaryTest, StoredValueOrFallbackWithExactKeys) {
  DefaultingDictionary<std::string> table;
  table["Key"] = "";
  EXPECT_EQ(table.GetValueOrDefault("Key", "x"), "") << "an empty stored value is still stored";
  EXPECT_EQ(table.GetValueOrDefault("key", "x"), "x");
}

}  // namespace
}  // namespace orvane
