/*
 * Pins down how sound keys are spelled, first for the joining rules and the fixed key lists, then
 * for addresses and lower-cased group keys. The first two parts feed each other: category names
 * and sound names are joined with an underscore, and the flat key list is checked at the places
 * where one category ends and the next begins. The functions are called statically with literal
 * input, so the cases need no set-up and can run in any order.
 */
#include "boot/AssetAddress.h"
#include "presentation/assets/AssetKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace {

// Only the first part decides whether a key exists: blank or "none" in any case gives an empty
// string, while an empty second part still leaves "voice_".
TEST(AssetKeys, JoinRulesAsATable) {
    struct Case {
        std::string first, second, join, withSuffix;
    };
    // The suffix test asks whether "_se" ends with the second part, not the reverse. So "SE" stays
    // as it is, but "xse", which itself ends in "se", still becomes "voice_xse_se".
    const Case cases[] = {
        {"voice", "attack", "voice_attack", "voice_attack_se"},
        {"voice", "", "voice_", "voice_"},         // an empty second part always qualifies
        {"voice", "SE", "voice_SE", "voice_SE"},   // the suffix ends with it, ignoring case
        {"voice", "_se", "voice__se", "voice__se"},
        {"voice", "xse", "voice_xse", "voice_xse_se"},
        {"none", "attack", "", ""},
        {"NoNe", "attack", "", ""},
        {"", "attack", "", ""},
        {" \t", "attack", "", ""},
        {"\xE3\x80\x80", "attack", "", ""},  // an ideographic space is white space too
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssetKeys::Join(c.first, c.second), c.join) << c.first << "|" << c.second;
        EXPECT_EQ(AssetKeys::JoinWithSuffix(c.first, c.second), c.withSuffix) << c.first << "|" << c.second;
    }
    // The unchecked join skips the "none" test, so a caller must have filtered the first part
    // already.
    EXPECT_EQ(AssetKeys::JoinUnchecked("none", "x"), "none_x");
    EXPECT_EQ(AssetKeys::Join3WithSuffix("battle", "roar", "stomp"), "battle_roar_stomp_se");
    // With three parts the last one is held against the suffix: "E" is a tail of "_se" ignoring
    // case, so nothing is appended.
    EXPECT_EQ(AssetKeys::Join3WithSuffix("battle", "roar", "E"), "battle_roar_E");
    EXPECT_EQ(AssetKeys::Join3WithSuffix("NONE", "roar", "stomp"), "");
    EXPECT_EQ(AssetKeys::Suffix(), "_se");
    EXPECT_FALSE(AssetKeys::IsSpecified("None"));
    EXPECT_FALSE(AssetKeys::IsSpecifiedName("  "));
    // The whole word must match, so a name that merely starts with "none" counts as specified.
    EXPECT_TRUE(AssetKeys::IsSpecifiedName("nonesuch"));
}

TEST(AssetKeys, KeyArraysAndAllKeysAsTables) {
    using List = std::vector<std::string>;
    EXPECT_EQ(AssetKeys::Categories(), (List{"none", "voice", "battle", "field", "system"}));
    EXPECT_EQ(AssetKeys::PairKeys2A(), (List{"battle_howl1", "battle_howl2"}));
    EXPECT_EQ(AssetKeys::TripleKeys2A(), (List{"battle_howl1", "battle_howl2", "battle_howl3"}));
    EXPECT_EQ(AssetKeys::PairKeys2B(), (List{"battle_cry1", "battle_cry2"}));
    EXPECT_EQ(AssetKeys::TripleKeys2B(), (List{"battle_strike1", "battle_strike2", "battle_strike3"}));
    EXPECT_EQ(AssetKeys::PairKeys3(), (List{"field_step1", "field_step2"}));
    EXPECT_EQ(AssetKeys::TripleKeys3A(), (List{"field_howl1", "field_howl2", "field_howl3"}));
    EXPECT_EQ(AssetKeys::TripleKeys3B(), (List{"field_cry1", "field_cry2", "field_swing"}));
    // Five names of category 3 are names of category 2.
    const auto& n2 = AssetKeys::Names2();
    const auto& n3 = AssetKeys::Names3();
    EXPECT_EQ((List{n3[2], n3[3], n3[5], n3[6], n3[7]}), (List{n2[17], n2[18], n2[19], n2[20], n2[21]}));

    const List& all = AssetKeys::AllKeys();
    // The count is 1 + 7 + 22 + 8 + 15: "none", then voice from 1, battle from 8, field from 30
    // and system from 38. A name added to one category shifts the indices of those after it.
    ASSERT_EQ(all.size(), 53u);
    struct At {
        size_t index;
        const char* key;
    };
    const At expected[] = {{0, "none"},          {1, "voice_attack"},  {7, "voice_lose"},  {8, "battle_intro"},
                           {29, "battle_howl3"}, {30, "field_step1"},  {37, "field_howl3"}, {38, "system_open"},
                           {52, "system_start"}};
    for (const At& at : expected) EXPECT_EQ(all[at.index], at.key) << at.index;
    EXPECT_EQ(AssetKeys::BuildAllKeys(), all);
}

TEST(AssetAddress, SoundAddressesAndCombinedKeys) {
    EXPECT_EQ(AssetAddress::SoundEvent("Effect/se_pickup"), "Sound/Effect/se_pickup");
    struct Case {
        std::string first, second, key;
    };
    // Unlike Join, which keeps the case of its input, Combine lower-cases both parts and adds no
    // suffix.
    const Case cases[] = {
        {"Battle", "ROAR", "battle_roar"},
        {"battle", "", "battle_"},
        {"NONE", "roar", ""},
        {"", "roar", ""},
        {"\t", "roar", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(AssetAddress::Combine(c.first, c.second), c.key) << c.first << "|" << c.second;
}

}  // namespace
}  // namespace orvane
