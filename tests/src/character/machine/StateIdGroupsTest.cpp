/*
 * Checks the three predicates that sort state ids into groups, with ids on and next to the edges
 * of each group.
 */
#include <gtest/gtest.h>

#include "character/machine/StateIdGroups.h"

namespace {

using orvane::StateIdGroups;

struct GroupCase {
    int stateId;
    bool a, b, c;
};

TEST(StateIdGroups, MembershipAtAndAroundTheBounds) {
    // Group A is 9 and 10; group C is made of separate pieces, 0, 5, 51 and 58 to 60, so the ids
    // between them are tried too. The id -1, which a character has before its first state, must be
    // in no group.
    const GroupCase cases[] = {
        {-1, false, false, false}, {0, false, false, true},   {4, false, false, false}, {5, false, false, true},
        {6, false, false, false},  {8, false, false, false},  {9, true, false, false},  {10, true, false, false},
        {11, false, false, false}, {50, false, false, false}, {51, false, false, true}, {52, false, false, false},
        {57, false, false, false}, {58, false, false, true},  {59, false, false, true}, {60, false, false, true},
        {61, false, false, false}, {71, false, false, false}, {72, false, true, false}, {74, false, true, false},
        {77, false, true, false},  {78, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stateId);
        EXPECT_EQ(StateIdGroups::InGroupA(c.stateId), c.a);
        EXPECT_EQ(StateIdGroups::InGroupB(c.stateId), c.b);
        EXPECT_EQ(StateIdGroups::InGroupC(c.stateId), c.c);
    }
}

}  // namespace
