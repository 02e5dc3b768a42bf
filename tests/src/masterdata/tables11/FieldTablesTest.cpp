/*
 * Tests the wave battle, tutorial and transform object tables on small rows written in the tests
 * themselves. The helpers fill in just the fields a test cares about, and t11::Rows packs them
 * into a real buffer and reads them back in table order, so an index into the result matches the
 * position in the braces. The queries then take these lists directly, with a callable standing in
 * for the game's unlock or flag state. Only the wave battle test goes through a file, a catalog
 * and a host.
 */
#include <gtest/gtest.h>

#include <string>

#include "Fixture.h"
#include "masterdata/tables/TransformObject.h"
#include "masterdata/tables/TransformObjectData.h"
#include "masterdata/tables/TutorialData.h"
#include "masterdata/tables/TutorialGroupData.h"
#include "masterdata/tables/WaveBattleInfo.h"

using namespace orvane;

namespace {

// An empty title is packed as no field at all, so the row then reads back without a stored title.
masterdata::TutorialGroupDataT Group(int32_t id, int32_t unlockId, std::string title = {}) {
    masterdata::TutorialGroupDataT t;
    t.Id = id, t.UnlockId = unlockId, t.FallbackTitle = std::move(title);
    return t;
}

// The defaults describe an ordinary page: not a category page, not always unlocked and without
// stored text.
masterdata::TutorialDataT Page(int32_t id, int32_t group, bool category = false, bool always = false,
                               std::string body = {}) {
    masterdata::TutorialDataT t;
    t.Id = id, t.GroupId = group, t.CategoryFlag = category, t.AlwaysUnlocked = always,
    t.FallbackBody = std::move(body);
    return t;
}

// odd and even say on which cycles the state may apply, and both may be false. An empty flag means
// the state has no flag condition.
masterdata::TransformObjectDataT State(int32_t id, int32_t object, int32_t minPhase, bool odd, bool even,
                                       std::string flag = {}) {
    masterdata::TransformObjectDataT t;
    t.Id = id, t.TransformObjectId = object, t.MinPhase = minPhase, t.OnOddCycle = odd, t.OnEvenCycle = even;
    t.RequiredFlag = std::move(flag);
    return t;
}

// Keeps the order of the rows, so comparing the result with a list checks the order as well as the
// members.
std::vector<int32_t> Ids(const auto& rows) {
    std::vector<int32_t> ids;
    for (const auto& row : rows) ids.push_back(row->Id());
    return ids;
}

}  // namespace

TEST(WaveBattleInfo, GroupQueryReturnsMatchingRowsInOrderAndEmptyOtherwise) {
    auto dir = mdtest::DataFolder();
    auto row = [](int32_t id, int32_t group) {
        masterdata::WaveBattleInfoT t;
        t.Id = id, t.GroupId = group;
        return t;
    };
    // The file name must equal the name in the catalog entry below, and the file is written before
    // the host is made from that set.
    mdtest::WriteFile(dir / "tables" / "WaveBattleInfo.bytes",
                      t11::ListBytes<WaveBattleInfo>({row(1, 2), row(2, 0), row(3, 2)}));
    auto set = mdtest::Set({mdtest::Catalog("tables", {mdtest::Entry("WaveBattleInfo.bytes")})});
    auto host = mdtest::Host(set);
    EXPECT_EQ(Ids(WaveBattleInfo::OfGroup(*host, 2)), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Ids(WaveBattleInfo::OfGroup(*host, 0)), (std::vector<int32_t>{2}));  // no field 1: group 0
    EXPECT_TRUE(WaveBattleInfo::OfGroup(*host, 5).empty());

    auto bare = mdtest::Host(mdtest::Set({}));
    EXPECT_TRUE(WaveBattleInfo::OfGroup(*bare, 2).empty());  // no table at all
}

TEST(TutorialGroupData, TopicsAreFiledAndUnlockedByTheirFirstPage) {
    // Group 4 has no pages, so it appears in none of the lists below. Group 5 opens with the
    // category page 50, and its second page 51 is always unlocked.
    const auto groups = t11::Rows<TutorialGroupData>({Group(1, 0, "Always"), Group(2, 5, "Locked"), Group(3, 6, "Open"),
                                                      Group(4, 5, "No pages"), Group(5, 7, "Cat")});
    const auto pages = t11::Rows<TutorialData>({Page(10, 1, false, true), Page(20, 2), Page(30, 3), Page(31, 3, true),
                                                Page(50, 5, true), Page(51, 5, false, true)});
    // Only unlock id 6 counts as reached. That opens group 3 and leaves group 2, with id 5, and
    // group 5, with id 7, locked.
    auto unlocked = [](int32_t id) { return id == 6; };

    const auto plain = TutorialGroupData::Topics(groups, pages, TutorialGroupData::FilterPlain, unlocked);
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_EQ(plain[0].Number, 1);  // always unlocked with unlock value 0
    EXPECT_TRUE(plain[0].Available);
    EXPECT_EQ(plain[1].Number, TutorialGroupData::LockedNumber);
    EXPECT_FALSE(plain[1].Available);
    // Page 31 carries the category flag, but page 30 comes first and is plain, so group 3 belongs
    // to the plain list and is missing from the category list below.
    EXPECT_EQ(plain[2].Number, 3);  // filed by its first page only
    EXPECT_EQ(plain[2].FirstPage->Id(), 30);

    const auto category = TutorialGroupData::Topics(groups, pages, TutorialGroupData::FilterCategory, unlocked);
    ASSERT_EQ(category.size(), 1u);
    EXPECT_EQ(category[0].Group->Id(), 5);
    EXPECT_EQ(category[0].Number, TutorialGroupData::LockedNumber);  // a later page's flag does not count

    // The filters are bits and can be joined: groups 1, 2, 3 and 5 give four topics. The null
    // predicate is accepted, and topics are still listed without it. A filter of 0 matches
    // nothing.
    const auto both = TutorialGroupData::Topics(
        groups, pages, TutorialGroupData::FilterPlain | TutorialGroupData::FilterCategory, nullptr);
    EXPECT_EQ(both.size(), 4u);
    EXPECT_TRUE(TutorialGroupData::Topics(groups, pages, 0, unlocked).empty());
}

TEST(TutorialGroupData, SectionPagesAndTextFallbacks) {
    const auto groups = t11::Rows<TutorialGroupData>({Group(1, 5, "First"), Group(2, 6), Group(3, 5)});
    const auto pages = t11::Rows<TutorialData>(
        {Page(30, 3), Page(10, 1, false, false, "stored text"), Page(20, 2), Page(11, 1), Page(31, 3)});
    // Groups 1 and 3 share unlock id 5, so both contribute pages. Page 30 is stored first but
    // comes third in the result: pages are gathered group by group, not in the order of the page
    // table.
    EXPECT_EQ(Ids(TutorialGroupData::SectionPages(groups, pages, 5)), (std::vector<int32_t>{10, 11, 30, 31}));
    EXPECT_TRUE(TutorialGroupData::SectionPages(groups, pages, 9).empty());

    // The localized text wins whenever it is not empty; otherwise the stored fallback is used, and
    // with neither the result is empty.
    EXPECT_EQ(groups[0].Title(""), "First");
    EXPECT_EQ(groups[0].Title("Localized"), "Localized");
    EXPECT_EQ(groups[1].Title(""), "");
    EXPECT_EQ(pages[1].Body(""), "stored text");
    EXPECT_EQ(pages[1].Body("localized"), "localized");
    EXPECT_EQ(pages[3].Body(""), "");  // neither text: no text
}

// The phase is half the count, rounded away from zero: 3 gives 1.5 and so 2, and -3 gives -1.5 and
// so -2. Plain integer division would give 1 and -1.
TEST(TransformObjectData, PhaseOfTheCycleCount) {
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {-1, -1}, {-3, -2}};
    for (auto [count, phase] : cases) EXPECT_EQ(TransformObjectData::Phase(count), phase) << count;
}

TEST(TransformObjectData, ApplicabilityByPhaseParityAndFlag) {
    const auto rows = t11::Rows<TransformObjectData>({State(1, 1, 0, false, false), State(2, 1, 2, true, false),
                                                      State(3, 1, 3, true, true), State(4, 1, 0, false, true, "gate"),
                                                      State(5, 1, -1, true, true)});
    // Counts the calls, so the test can show that the flag lookup is skipped and not merely that
    // its answer is ignored.
    int flagQueries = 0;
    auto flags = [&](std::string_view name) {
        ++flagQueries;
        return name == "gate";
    };
    // A count of 3 is phase 2, which just meets the MinPhase of 2 in rows[1] and falls short of
    // the 3 in rows[2].
    const int32_t phase = TransformObjectData::Phase(3);
    EXPECT_FALSE(rows[0].AppliesAt(phase, 1, flags));  // neither parity
    EXPECT_FALSE(rows[0].AppliesAt(phase, 0, flags));
    EXPECT_TRUE(rows[1].AppliesAt(phase, 1, flags));
    EXPECT_FALSE(rows[1].AppliesAt(phase, 0, flags));
    EXPECT_FALSE(rows[2].AppliesAt(phase, 1, flags));  // MinPhase 3 > 2
    EXPECT_EQ(flagQueries, 0);                         // rows without a flag never ask
    EXPECT_TRUE(rows[3].AppliesAt(0, 0, flags));
    EXPECT_FALSE(rows[3].AppliesAt(0, 0, [](std::string_view) { return false; }));
    // A null lookup means no flag is set: a state that requires one is refused, while the state
    // without one on the next line still applies.
    EXPECT_FALSE(rows[3].AppliesAt(0, 0, nullptr));
    EXPECT_TRUE(rows[4].AppliesAt(TransformObjectData::Phase(0), 0, nullptr));
    // The parity fits here, but phase 0 is below the row's MinPhase of 2.
    EXPECT_FALSE(rows[1].AppliesAt(TransformObjectData::Phase(0), 1, nullptr));
}

// The keys of object 2 differ by 4294967294, more than an int32_t holds, so comparing them by
// subtraction would overflow and could pick the wrong row. For object 1 the highest key, 12, is
// neither first nor last, so position alone cannot give the right answer.
TEST(TransformObjectData, PickTakesTheHighestKeyEvenForKeysFarApart) {
    const auto rows = t11::Rows<TransformObjectData>({State(10, 1, 0, true, true), State(12, 1, 0, true, true),
                                                      State(11, 1, 0, true, true), State(-2147483647, 2, 0, true, true),
                                                      State(2147483647, 2, 0, true, true), State(5, 3, 9, true, true)});
    EXPECT_EQ(TransformObjectData::Pick(rows, 1, 0, 0, nullptr)->Id(), 12);
    EXPECT_EQ(TransformObjectData::Pick(rows, 2, 0, 0, nullptr)->Id(), 2147483647);
    // Object 3 has a state, but it needs phase 9; object 4 has none. Both cases give a row without
    // a buffer, which callers must test before reading fields.
    EXPECT_FALSE(TransformObjectData::Pick(rows, 3, 0, 0, nullptr).HasBuffer());
    EXPECT_FALSE(TransformObjectData::Pick(rows, 4, 0, 0, nullptr).HasBuffer());
}

TEST(TransformObject, ChangesOfAMapPickOneStatePerObject) {
    auto object = [](int32_t id, const char* name, int32_t map) {
        masterdata::TransformObjectT t;
        t.Id = id, t.ObjectName = name, t.MapId = map;
        return t;
    };
    const auto objects = t11::Rows<TransformObject>(
        {object(1, "Gate", 4), object(2, "Wall", 5), object(3, "Tower", 4), object(4, "Bridge", 4)});
    auto s1 = State(10, 1, 0, true, true);
    // State 10 loses to state 12 for the same object, so this kind must not show up in the result.
    // It is used again at the end, where a ToFirst state answers false to FromFirstChild.
    s1.State = TransformStateKind::ToFirst;
    auto s2 = State(12, 1, 0, true, true);
    s2.HasCameraValues = true, s2.CameraValue0 = 1.5f, s2.CameraValue1 = -2.0f;
    const auto states =
        t11::Rows<TransformObjectData>({s1, s2, State(30, 3, 0, false, true), State(40, 4, 5, true, true)});

    // Wall is on map 5 and drops out. Tower's state is marked for even cycles alone and is still
    // found with the final 0. The result follows the order of the objects.
    const auto changes = TransformObject::Changes(objects, states, 4, 2, 0, nullptr);
    ASSERT_EQ(changes.size(), 2u);  // the bridge's only state needs a later phase
    EXPECT_EQ(TransformObject::Text(changes[0].Object->ObjectName()), "Gate");
    EXPECT_EQ(changes[0].State->Id(), 12);
    EXPECT_TRUE(changes[0].State.FromFirstChild());
    EXPECT_FLOAT_EQ(changes[0].State->CameraValue1(), -2.0f);
    EXPECT_EQ(changes[1].State->Id(), 30);
    EXPECT_FALSE(t11::Rows<TransformObjectData>({s1})[0].FromFirstChild());

    EXPECT_TRUE(TransformObject::Changes(objects, states, 6, 2, 0, nullptr).empty());  // a map without objects
    EXPECT_EQ(Ids(TransformObject::OfMap(objects, 4)), (std::vector<int32_t>{1, 3, 4}));
}
