/*
 * Checks which bodies a new game starts with and how skill classifications turn into text, on rows
 * packed by t8::Rows without a host.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "masterdata/tables/PossessionGroup.h"
#include "masterdata/tables/SkillData.h"

using namespace orvane;
using t8::Native;

TEST(PossessionAndSkillTables, ANewGameRecordsTheInitialBodiesInTableOrderWithRepeats) {
    std::vector<Native<PossessionGroup>> rows;
    // Row 2 is not initial and is left out. Body 4 stands in rows 1 and 4 and is recorded twice,
    // so the result is not a set.
    for (auto [id, body, initial] : {std::tuple{1, 4, true}, {2, 9, false}, {3, 2, true}, {4, 4, true}}) {
        Native<PossessionGroup> r;
        r.Id = id;
        r.BodyNumber = body;
        r.IsInitial = initial;
        rows.push_back(r);
    }
    EXPECT_EQ(PossessionGroup::NewGameBodies(t8::Rows<PossessionGroup>(rows)), (std::vector<int32_t>{4, 2, 4}));
    EXPECT_TRUE(PossessionGroup::NewGameBodies({}).empty());
}

TEST(PossessionAndSkillTables, ClassificationsPrintTheirMemberNameOrTheirNumber) {
    Native<SkillData> named;
    named.Id = 1;
    named.Category = SkillCategory::Support;
    named.Class = SkillClass::Special;
    Native<SkillData> unnamed;
    unnamed.Id = 2;
    // The casts store numbers without a matching enumerator; the name then falls back to the
    // decimal text, sign included.
    unnamed.Category = static_cast<SkillCategory>(42);
    unnamed.Class = static_cast<SkillClass>(-3);
    const auto skills = t8::Rows<SkillData>({named, unnamed});
    EXPECT_EQ(skills[0].CategoryName(), "Support");
    EXPECT_EQ(skills[0].ClassName(), "Special");
    EXPECT_EQ(skills[1].CategoryName(), "42");
    EXPECT_EQ(skills[1].ClassName(), "-3");
    EXPECT_EQ(SkillData().CategoryName(), "None");
}
