/*
 * Checks that the table gives indices 1 to 44 a distinct, non-empty suffix each, and answers an
 * empty one for 0, 45 and -1.
 */
#include "event/commands/EventIdNameTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orvane {
namespace {

TEST(EventIdNameTable, IndexZeroHasNoSuffixAndEveryOtherIndexItsOwn) {
    EXPECT_EQ(EventIdNameTable::GetName(0), "");
    std::set<std::string> suffixes;
    for (int32_t id = 1; id < EventIdNameTable::EntryCount; ++id) {
        EXPECT_FALSE(EventIdNameTable::GetName(id).empty()) << id;
        suffixes.insert(EventIdNameTable::GetName(id));
    }
    // The set drops duplicates, so 44 entries mean no suffix is shared.
    EXPECT_EQ(suffixes.size(), 44u);
    EXPECT_EQ(EventIdNameTable::GetName(45), "");
    EXPECT_EQ(EventIdNameTable::GetName(-1), "");
}

}  // namespace
}  // namespace orvane
