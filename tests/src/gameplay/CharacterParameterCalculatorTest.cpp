#include <gtest/gtest.h>

#include "gameplay/CharacterParameterCalculator.h"
#include "masterdata/tables/BodyTag.h"
#include "src/masterdata/tables10/Fixture.h"

using namespace orvane;

namespace {

masterdata::BodyTagT Tag(int32_t id, const std::string& name) {
    masterdata::BodyTagT t;
    t.Id = id, t.Name = name;
    return t;
}

CharacterParameterCalculator WithTag(int32_t id) {
    CharacterParameterCalculator c;
    c.SetBodyTagId(id);
    return c;
}

TEST(CharacterParameterCalculator, BodyTagsMatchByTheGroupOfTheirNamesAndAreRemembered) {
    auto dir = mdtest::DataFolder();
    auto host = t10::Host({t10::Table<BodyTag>(dir, {Tag(3, "wolf_grey"), Tag(4, "bear_brown"), Tag(5, "wolf_white"),
                                                     Tag(6, "wolf")})});
    ASSERT_TRUE(host);
    const struct {
        int32_t mine, theirs;
        bool match;
    } cases[] = {
        {3, 3, true}, {3, 5, true}, {3, 6, true}, {3, 4, false}, {4, 3, false},
        {3, 99, false},  // a missing tag has an empty name
        {98, 99, true},  // two missing tags are one group
    };
    for (const auto& c : cases) EXPECT_EQ(WithTag(c.mine).BodyTagsMatch(WithTag(c.theirs)), c.match) << c.mine << c.theirs;
    EXPECT_FALSE(WithTag(3).BodyTagMatchesId(4));
    EXPECT_TRUE(WithTag(5).BodyTagMatchesId(6));

    // Without the tag rows the remembered pairs still answer; a new pair reads both tags as missing.
    engine::Object::DestroyImmediate(host->gameObject().get());
    EXPECT_FALSE(WithTag(3).BodyTagsMatch(WithTag(4)));
    EXPECT_TRUE(WithTag(3).BodyTagsMatch(WithTag(5)));
    EXPECT_TRUE(WithTag(4).BodyTagsMatch(WithTag(5)));
}

}  // namespace
