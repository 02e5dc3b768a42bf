/*
 * Checks how tags are compared by name and how such answers are remembered. A name is split at
 * underscores: the part before the first is its group, the next part its second segment, and
 * comparison goes byte by byte. Two caches are reached through static calls and outlive the
 * objects passed in, one for pairs of tag ids and one for names by body id. Once they hold an
 * answer it is returned without looking at the names again, so the order of calls matters in the
 * last two tests.
 */
#include <gtest/gtest.h>

#include "src/masterdata/Tables.h"
#include "masterdata/tables/TagNameMatcher.h"
#include "masterdata/framework/TableRepository.h"

using namespace orvane;
using mdtest::Tag;
using M = TagNameMatcher;

TEST(TagNameMatcher, GroupsSegmentsAndContainment) {
    struct Case {
        const char *a, *b;
        bool group, segment, contains;
    };
    // A name without underscore counts as its own group and its own second segment, so "x" matches
    // the segment of "A_x". In "A_x_1" the segment ends at the second underscore. An empty
    // segment, as in "A_", matches nothing, not even itself. Containment asks whether the first
    // name holds the second.
    const Case cases[] = {
        {"A_x", "A_y", true, false, false}, {"A", "A_y", true, false, false},  {"AB_x", "A_x", false, true, false},
        {"AB", "AB", true, true, true},     {"AB", "AC", false, false, false}, {"A_x_1", "B_x", false, true, false},
        {"A_", "A_", true, false, true},    {"", "", true, false, true},        {"x", "A_x", false, true, false},
        {"AB_CD", "B_C", false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(M::MatchPrefix(Tag(1, c.a), c.b), c.group) << c.a << " " << c.b;
        EXPECT_EQ(M::MatchSecondSegment(Tag(1, c.a), Tag(2, c.b)), c.segment) << c.a << " " << c.b;
        EXPECT_EQ(M::NameContains(Tag(1, c.a), c.b), c.contains) << c.a << " " << c.b;
    }
    // A missing tag has an empty name: same group as another missing tag, no second segment.
    mdtest::TagData missing;
    EXPECT_TRUE(M::MatchPrefix(missing, Tag(3, nullptr)));
    EXPECT_FALSE(M::MatchSecondSegment(missing, "x"));
    // Text is taken by the low byte of each code unit.
    EXPECT_TRUE(M::MatchPrefix(Tag(1, "A_x"), std::u16string_view(u"A_q")));
    // In UTF-8 the letter is the two bytes C3 A9, while the low byte of its UTF-16 unit is the
    // single byte E9, so the groups differ.
    EXPECT_FALSE(M::MatchPrefix(Tag(1, "\xC3\xA9_x"), std::u16string_view(u"\u00E9_x")));
}

TEST(TagNameMatcher, GenericEntryPointsViewTheirElementsAsBytes) {
    const uint8_t bc[] = {'B', '_', 'C'};
    // The span carries its own length and no terminator; "B_C" lies inside "AB_CD".
    EXPECT_TRUE(M::CompareNameBytes(Tag(1, "AB_CD"), std::span<const uint8_t>(bc)));
    EXPECT_FALSE(M::CompareNameBytes(Tag(1, "AB"), std::span<const uint8_t>(bc)));
    const uint8_t abc2[] = {'a', 'b', 'c', '_', '2'};
    EXPECT_TRUE(M::MatchPrefix(Tag(1, "abc_1"), std::span<const uint8_t>(abc2)));
    EXPECT_FALSE(M::MatchSegment(Tag(1, "x_"), std::span<const uint8_t>(abc2)));
    const uint8_t abc[] = {'a', 'b', 'c'};
    // Names are ordered byte by byte: "abcd" is past "abc" because it goes on after an equal
    // start, "abb" falls short at the third byte, and an empty name comes before both.
    EXPECT_TRUE(M::NameAtLeast(Tag(1, "abcd"), std::span<const uint8_t>(abc)));
    EXPECT_FALSE(M::NameAtLeast(Tag(1, "abb"), std::span<const uint8_t>(abc)));
    EXPECT_FALSE(M::NameAtLeast(Tag(1, ""), std::span<const uint8_t>(abc)));
}

TEST(TagNameMatcher, ThePairMemoIsOrderedAndReplacedOnlyByRemember) {
    bool match = false;
    EXPECT_TRUE(M::MatchPrefixCached(Tag(1, "A_x"), Tag(2, "A_y")));
    EXPECT_TRUE(M::TryGetRemembered(1, 2, match));
    EXPECT_TRUE(match);
    // The memo is kept for the pair in its given order, so an answer for (1, 2) says nothing about
    // (2, 1).
    EXPECT_FALSE(M::TryGetRemembered(2, 1, match));
    // The memo answers even when the names now differ; Remember replaces it.
    EXPECT_TRUE(M::MatchPrefixCached(Tag(1, "A_x"), Tag(2, "B_y")));
    // Compares the names afresh and stores false, which the next call then returns although its
    // names do match.
    EXPECT_FALSE(M::MatchPrefixAndRemember(Tag(1, "A_x"), Tag(2, "B_y")));
    EXPECT_FALSE(M::MatchPrefixCached(Tag(1, "A_x"), Tag(2, "A_y")));
}

TEST(TagNameMatcher, SoundSetNamesAreCachedByBodyId) {
    TableRepository<BodyData> repo;
    flatbuffers::FlatBufferBuilder b;
    std::vector<flatbuffers::Offset<masterdata::BodyData>> rows = {
        masterdata::CreateBodyDataDirect(b, 9, nullptr, 0, "first"),
        masterdata::CreateBodyDataDirect(b, 9, nullptr, 0, "second"),
        masterdata::CreateBodyDataDirect(b, 10)};
    b.Finish(masterdata::CreateBodyDataList(b, b.CreateVector(rows)));
    repo.RegisterBytes({b.GetBufferPointer(), b.GetBufferPointer() + b.GetSize()});
    ASSERT_EQ(repo.All().size(), 3u);
    // Row 0 is asked first, so its name is kept for id 9 and also returned for row 1, which has
    // the same id. The row with id 10 has no sound set name and gives no value.
    EXPECT_EQ(M::GetCachedName(repo.All()[0]), "first");
    EXPECT_EQ(M::GetCachedName(repo.All()[1]), "first");
    EXPECT_EQ(M::GetCachedName(repo.All()[2]), std::nullopt);
}
