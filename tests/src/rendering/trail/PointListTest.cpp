/*
 * Pins down the growable list that holds trail points, the arithmetic on a single point and the
 * frame carried along a trail. The list tests turn on the difference between Count, which bounds
 * iteration, searches and removal, and the backing array, which bounds the indexer and keeps its
 * contents after Clear. State carries over from one line to the next within a test, so the
 * expected numbers depend on the order of the calls.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "rendering/trail/PointList.h"
#include "rendering/trail/TrailFrame.h"
#include "rendering/trail/TrailPoint.h"

namespace point_list_test {

using engine::Color;
using engine::Vector3;
using orvane::PointList;
using orvane::TrailFrame;
using orvane::TrailPoint;

// Reads through the list's own iteration, so leftovers in the array beyond Count don't show up
// here; the indexer is needed to see those.
std::vector<int> Valid(PointList<int>& list) {
    std::vector<int> out;
    for (int v : list) out.push_back(v);
    return out;
}

TEST(PointList, TheSixteenthAddGrowsTheArrayAndClearKeepsIt) {
    PointList<int> list;
    EXPECT_EQ(list.Items().size(), 16u);
    for (int i = 0; i < 15; ++i) list.Add(i);
    EXPECT_EQ(list.Items().size(), 16u);
    list.Add(15);  // never lets the array fill up
    // Count would have reached the length, 16 of 16, so the length doubles on this add and not on
    // the seventeenth.
    EXPECT_EQ(list.Items().size(), 32u);
    EXPECT_EQ(list.Count(), 16);

    const int* storage = list.Items().data();
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list[3], 3) << "the contents stay behind";
    // Overwrites slot 0 alone. Slots 1 and 2 still hold 1 and 2, which SetCount(3) brings back
    // into view further down.
    list.Add(100);
    EXPECT_EQ(list.Items().data(), storage) << "no reallocation";
    EXPECT_EQ(Valid(list), std::vector<int>{100});

    list.EnsureCapacity(31);  // below the length: nothing
    EXPECT_EQ(list.Items().size(), 32u);
    // Asking for exactly the current length is enough to grow. The new array also takes over the
    // items beyond Count, or the 1 and 2 expected below would be lost.
    list.EnsureCapacity(32);
    EXPECT_EQ(list.Items().size(), 64u);
    list.SetCount(3);  // items 1 and 2 are what the array holds
    EXPECT_EQ(Valid(list), (std::vector<int>{100, 1, 2}));
    EXPECT_THROW(list.SetCount(-1), std::out_of_range);
}

TEST(PointList, RemovedItemsLeaveACopyThatSearchesDoNotSee) {
    PointList<int> list;
    for (int v : {1, 2, 3, 2}) list.Add(v);
    list.RemoveAt(3);
    EXPECT_EQ(list[3], 2) << "left over beyond Count";
    EXPECT_EQ(list.IndexOf(2), 1);
    // Moves the 3 from slot 2 down to slot 1 and leaves the old 3 in slot 2, now beyond Count.
    list.RemoveAt(1);
    EXPECT_EQ(Valid(list), (std::vector<int>{1, 3}));
    EXPECT_EQ(list[2], 3);
    EXPECT_FALSE(list.Contains(2));
    EXPECT_EQ(list.IndexOf(2), -1);
    EXPECT_TRUE(list.Remove(1));
    EXPECT_FALSE(list.Remove(1));
    EXPECT_EQ(Valid(list), std::vector<int>{3});
    // Count is 1 here, so index 1 is refused, although the indexer still accepts it.
    EXPECT_THROW(list.RemoveAt(1), std::out_of_range);

    // The indexer checks the backing array, not Count.
    EXPECT_NO_THROW(list[15]);
    EXPECT_THROW(list[16], std::out_of_range);
    EXPECT_THROW(list[-1], std::out_of_range);
}

TEST(PointList, InsertReverseCopyToAndEnumeration) {
    PointList<int> list;
    list.Add(1);
    list.Add(3);
    list.Insert(1, 2);
    // An index equal to Count appends: the list is 1, 2, 3 at this point. With five items further
    // down, 5 would still be accepted and 6 is the first index refused.
    list.Insert(3, 4);
    list.Insert(0, 0);
    EXPECT_EQ(Valid(list), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_THROW(list.Insert(-1, 9), std::out_of_range);
    EXPECT_THROW(list.Insert(6, 9), std::out_of_range);

    list.Reverse();
    EXPECT_EQ(Valid(list), (std::vector<int>{4, 3, 2, 1, 0}));

    std::vector<int> target(7, -1);
    // Starting at 2, the seven places leave exactly five for the five items.
    list.CopyTo(&target, 2);
    EXPECT_EQ(target, (std::vector<int>{-1, -1, 4, 3, 2, 1, 0}));
    EXPECT_THROW(list.CopyTo(nullptr, 0), std::invalid_argument);
    EXPECT_THROW(list.CopyTo(&target, 3), std::invalid_argument) << "4 places left for 5 items";
    EXPECT_THROW(list.CopyTo(&target, -1), std::out_of_range);

    // Items added while enumerating are visited; inserting at a full array grows it to 2 x Count.
    std::vector<int> seen;
    for (int v : list) {
        seen.push_back(v);
        // Fires on the last item, so the loop reaches the 9 only if it looks at Count again after
        // the body. The 9 doesn't match the condition, so the loop ends.
        if (v == 0) list.Add(9);
    }
    EXPECT_EQ(seen, (std::vector<int>{4, 3, 2, 1, 0, 9}));
    PointList<int> full;
    for (int i = 0; i < 15; ++i) full.Add(i);
    // Fifteen items in 16 slots become 16, so the length goes to 32 and the 14 moves from slot 14
    // to slot 15.
    full.Insert(0, -1);
    EXPECT_EQ(full.Items().size(), 32u);
    EXPECT_EQ(full[0], -1);
    EXPECT_EQ(full[15], 14);
}

TEST(TrailPoint, ConstructorOrderArithmeticAndSpline) {
    const TrailPoint a({1, 2, 3}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, Color(0.5f, 0.5f, 0.5f, 1), 2.0f, 7.0f, 3.0f);
    EXPECT_FLOAT_EQ(a.distance, 7.0f);  // distance before life in the constructor
    EXPECT_FLOAT_EQ(a.life, 3.0f);
    EXPECT_FALSE(a.frozen);

    TrailPoint b = a;
    b.frozen = true;
    const TrailPoint sum = a + b;
    EXPECT_EQ(sum.position, Vector3(2, 4, 6));
    // Alpha adds up like the other channels and isn't clamped to 1.
    EXPECT_EQ(sum.color, Color(1, 1, 1, 2));
    EXPECT_FLOAT_EQ(sum.size, 4.0f);
    EXPECT_FLOAT_EQ(sum.life, 6.0f);
    EXPECT_FLOAT_EQ(sum.distance, 14.0f);
    // The flag is not carried into a sum or a difference, even though b has it set.
    EXPECT_FALSE(sum.frozen);
    const TrailPoint diff = a - b;
    EXPECT_EQ(diff.velocity, Vector3::zero());
    EXPECT_FLOAT_EQ(diff.life, 0.0f);
    EXPECT_FALSE(diff.frozen);
    // The flag does count in a comparison: it is the sole difference between a and b.
    EXPECT_FALSE(a == b);
    b.frozen = false;
    EXPECT_TRUE(a == b);

    // The curve runs between the two middle values. At 0 and 1 the outer ones, 4 and -3, must have
    // no influence.
    EXPECT_FLOAT_EQ(TrailPoint::CatmullRom(4, 1, 2, -3, 0), 1.0f);
    EXPECT_FLOAT_EQ(TrailPoint::CatmullRom(4, 1, 2, -3, 1), 2.0f);
    EXPECT_FLOAT_EQ(TrailPoint::CatmullRom(0, 1, 2, 3, 0.5f), 1.5f);  // evenly spaced: a straight line
}

TEST(TrailFrame, TransportKeepsTheNormalWithoutATurnAndCarriesItRoundABend) {
    TrailFrame still({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1});
    EXPECT_EQ(still.Transport({0, 0, 0}, {0, 0, 1}), Vector3(0, 1, 0));

    // A quarter turn in the ground plane keeps the normal up and the binormal follows the tangent.
    TrailFrame bend({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1});
    // Returns the new normal and also moves the frame itself: position, tangent and binormal are
    // read back from it below.
    const Vector3 normal = bend.Transport({1, 0, 1}, {1, 0, 0});
    EXPECT_NEAR(normal.y, 1.0f, 1e-4f);
    EXPECT_EQ(bend.position, Vector3(1, 0, 1));
    EXPECT_EQ(bend.tangent, Vector3(1, 0, 0));
    EXPECT_EQ(bend.binormal, Vector3::Cross(bend.tangent, normal));
}

}  // namespace point_list_test
