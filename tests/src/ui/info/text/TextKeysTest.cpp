// The text getters over string tables of the project locale: each getter's table and key, food 7 as
// a number and as a text, an empty entry under both result rules, format entries with their
// placeholders, a missing key and a missing table in every getter, and the play-record summaries
// named through the getters.
#include "ui/info/text/CharacterTextKeys.h"
#include "ui/info/text/MenuTextKeys.h"
#include "ui/info/text/PlayRecordNames.h"

#include "save/PlayRecordService.h"
#include "presentation/widgets/RewardIconProvider.h"

#include "src/ui/menu/MenuContentFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace text_keys_test {

using orvane::CharacterTextKeys;
using orvane::MenuTextKeys;

// Fills string tables through a MenuContent fixture and compares what the text getters return with
// the entries, or with the fallback text when the key or the whole table is absent. Tables are
// always added before Start, and getters are called only after it. TextKeysTest holds the full set
// of tables, the two plain tests build their own poorer content, and PlayRecordNamesTest reuses
// the full set to check the names that play-record summaries show.
struct Getter {
    const char* name;
    // The call is deferred, so building the list reads no table; the result depends on the content
    // that is up when it is invoked.
    std::function<std::string()> call;
};

// Every getter, each asked for a key that no table of the test holds.
std::vector<Getter> GettersOfAbsentKeys() {
    using M = MenuTextKeys;
    using C = CharacterTextKeys;
    // Getters without an argument use fixed keys, so they count as absent only while the tables
    // lack those keys. The list therefore does not fit the full tables of TextKeysTest, where
    // GetShopLabel, for example, finds "Shop".
    return {
        {"GetItemName", [] { return M::GetItemName("absent"); }},
        {"FormatItemEffectCount", [] { return M::FormatItemEffectCount("absent", 3); }},
        {"GetFoodName text", [] { return M::GetFoodName("absent"); }},
        {"GetFoodName id", [] { return M::GetFoodName(999); }},
        {"GetItemEffectText", [] { return M::GetItemEffectText("absent"); }},
        {"FormatItemEffectText", [] { return M::FormatItemEffectText("absent", 1.5f); }},
        {"GetFoodEntryText id", [] { return M::GetFoodEntryText(999); }},
        {"GetFoodEntryText text", [] { return M::GetFoodEntryText("absent"); }},
        {"GetMealName id", [] { return M::GetMealName(999); }},
        {"GetMealName text", [] { return M::GetMealName("absent"); }},
        {"GetFoodShopTitle", [] { return M::GetFoodShopTitle(); }},
        {"GetItemShopTitle", [] { return M::GetItemShopTitle(); }},
        {"GetShopLabel", [] { return M::GetShopLabel(); }},
        {"GetNotEnoughMoneyText", [] { return M::GetNotEnoughMoneyText(); }},
        {"GetShopMessage", [] { return M::GetShopMessage(); }},
        {"GetCharacterName", [] { return C::GetCharacterName("absent"); }},
        {"GetSkillName", [] { return C::GetSkillName("absent"); }},
        {"GetSkillDetail", [] { return C::GetSkillDetail("absent"); }},
        {"GetBodyText", [] { return C::GetBodyText("absent"); }},
        {"GetBodyDetail", [] { return C::GetBodyDetail("absent"); }},
        {"GetMenuText", [] { return C::GetMenuText("absent"); }},
        {"GetSkillPageTextA", [] { return C::GetSkillPageTextA("absent"); }},
        {"GetSkillPageTextB", [] { return C::GetSkillPageTextB("absent"); }},
        {"GetPageLabelA", [] { return C::GetPageLabelA(); }},
        {"GetPageLabelB", [] { return C::GetPageLabelB(); }},
        {"GetPageLabelC", [] { return C::GetPageLabelC(); }},
        {"GetPageLabelD", [] { return C::GetPageLabelD(); }},
        {"FormatPageLabelE", [] { return C::FormatPageLabelE(999); }},
        {"GetPageLabelF", [] { return C::GetPageLabelF(); }},
        {"GetPageLabelG", [] { return C::GetPageLabelG(); }},
    };
}

// Table names and keys are string views, which do not convert to std::string implicitly, while the
// fixture's tables are filled with strings.
std::string S(std::string_view text) { return std::string(text); }

class TextKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        using M = MenuTextKeys;
        using C = CharacterTextKeys;
        // Taken from the getters' own constant, so the entries below hold exactly the mark that
        // the formatting looks for.
        const std::string placeholder = S(M::ValuePlaceholder);
        // The "blank" entries exist but hold no text, which is a different case from a key that is
        // not there.
        content.Table(S(M::ItemNameTable), {{"12", "Herb"}, {"blank", ""}});
        // Two placeholders in one entry, so that replacing only the first would be noticed.
        content.Table(S(M::ItemEffectCountTable), {{"twice", "Heals " + placeholder + " now and " + placeholder + " later"}});
        // The key is the bare number, so food 7 is found by the id as well as by the text "7".
        content.Table(S(M::FoodNameTable), {{"7", "Bread"}});
        content.Table(S(M::ItemEffectTextTable), {{"heal", "Restores life"}});
        content.Table(S(M::ItemEffectFormatTable), {{"rate", "Speed x" + placeholder}, {"plain", "No number"}});
        // The id getters build their key from a format, so the entry is stored under the key that
        // format gives for 3. The text getter uses its argument unchanged, as with "soup". Meals
        // work the same way with 4.
        content.Table(S(M::FoodEntryTextTable), {{M::FormatKey(M::FoodEntryKeyFormat, 3), "Third dish"}, {"soup", "Soup"}});
        content.Table(S(M::MealNameTable), {{M::FormatKey(M::MealNameKeyFormat, 4), "Feast"}, {"stew", "Stew"}});
        content.Table(S(M::UiTextTable), {{S(M::FoodShopTitleKey), "Bakery"},
                                          {S(M::ItemShopTitleKey), "General store"},
                                          {S(M::ShopLabelKey), "Shop"}});
        content.Table(S(M::ShopMessageTable), {{S(M::NotEnoughMoneyKey), "Not enough money"}, {S(M::ShopMessageKey), "Welcome"}});
        content.Table(S(C::CharacterNameTable), {{"Elder", "Old Jo"}});
        content.Table(S(C::SkillNameTable), {{"slash", "Slash"}, {"blank", ""}});
        content.Table(S(C::SkillDetailTable), {{"slash", "A quick cut"}});
        content.Table(S(C::BodyTextTable), {{"wolf", "Wolf"}});
        content.Table(S(C::BodyDetailTable), {{"wolf", "Runs fast"}});
        content.Table(S(C::MenuTextTable), {{"back", "Back"}, {"blank", ""}});
        content.Table(S(C::SkillPageTableA), {{"fire", "Fire"}});
        content.Table(S(C::SkillPageTableB), {{"ice", "Ice"}});
        content.Table(S(C::UiLabelTable), {{S(C::PageLabelKeyA), "Status"},
                                           {S(C::PageLabelKeyB), "Skills"},
                                           {S(C::PageLabelKeyC), "Effects"},
                                           {S(C::PageLabelKeyD), "Weapon"},
                                           {M::FormatKey(C::PageLabelKeyFormatE, 2), "Level 2"},
                                           {S(C::PageLabelKeyF), "Body"},
                                           {S(C::PageLabelKeyG), "Extra"}});
        // Comes after the last table: the tests read the content as it stands at this call.
        content.Start();
    }

    menu_content_fixture::MenuContent content;
};

TEST_F(TextKeysTest, EachGetterReadsItsTableAndKey) {
    using M = MenuTextKeys;
    using C = CharacterTextKeys;
    // The getters run while this list is built, so each first value is already a plain string when
    // the loop compares it. A failure reports the position in the list, counted from 0.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {M::GetItemName("12"), "Herb"},
        {M::GetFoodName(7), "Bread"},
        {M::GetFoodName("7"), "Bread"},
        {M::GetItemEffectText("heal"), "Restores life"},
        {M::GetFoodEntryText(3), "Third dish"},
        {M::GetFoodEntryText("soup"), "Soup"},
        {M::GetMealName(4), "Feast"},
        {M::GetMealName("stew"), "Stew"},
        {M::GetFoodShopTitle(), "Bakery"},
        {M::GetItemShopTitle(), "General store"},
        {M::GetShopLabel(), "Shop"},
        {M::GetNotEnoughMoneyText(), "Not enough money"},
        {M::GetShopMessage(), "Welcome"},
        {C::GetCharacterName("Elder"), "Old Jo"},
        {C::GetSkillName("slash"), "Slash"},
        {C::GetSkillDetail("slash"), "A quick cut"},
        {C::GetBodyText("wolf"), "Wolf"},
        {C::GetBodyDetail("wolf"), "Runs fast"},
        {C::GetMenuText("back"), "Back"},
        {C::GetSkillPageTextA("fire"), "Fire"},
        {C::GetSkillPageTextB("ice"), "Ice"},
        {C::GetPageLabelA(), "Status"},
        {C::GetPageLabelB(), "Skills"},
        {C::GetPageLabelC(), "Effects"},
        {C::GetPageLabelD(), "Weapon"},
        {C::FormatPageLabelE(2), "Level 2"},
        {C::GetPageLabelF(), "Body"},
        {C::GetPageLabelG(), "Extra"},
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
    // The reward icons and the HUD's name labels read the same tables.
    EXPECT_EQ(orvane::RewardIconProvider::GetItemName("12"), "Herb");
    // The same key must give the same name through this provider as through CharacterTextKeys, so
    // a change of table in one place shows up here.
    EXPECT_EQ(orvane::RewardIconProvider::GetCharacterName("Elder"), "Old Jo");
}

TEST_F(TextKeysTest, AnEmptyEntryStaysEmptyOnlyUnderTheMenuRule) {
    EXPECT_EQ(MenuTextKeys::GetItemName("blank"), "");
    // GetMenuText belongs to CharacterTextKeys but keeps an empty entry like the item names do;
    // the rule goes by getter and not by class.
    EXPECT_EQ(CharacterTextKeys::GetMenuText("blank"), "");
    // For skill names an empty entry counts as missing, so the player sees the fallback and not a
    // blank.
    EXPECT_EQ(CharacterTextKeys::GetSkillName("blank"), CharacterTextKeys::MissingTextFallback);
}

TEST_F(TextKeysTest, FormatEntriesReplaceEveryPlaceholderByTheNumber) {
    EXPECT_EQ(MenuTextKeys::FormatItemEffectCount("twice", 15), "Heals 15 now and 15 later");
    // The shortest form of the number is written: 0.5 and 1.25 carry no padding zeros.
    EXPECT_EQ(MenuTextKeys::FormatItemEffectText("rate", 0.5f), "Speed x0.5");
    EXPECT_EQ(MenuTextKeys::FormatItemEffectText("rate", 1.25f), "Speed x1.25");
    // An entry without a placeholder comes back unchanged and the number is simply dropped.
    EXPECT_EQ(MenuTextKeys::FormatItemEffectText("plain", 2.0f), "No number");
    // The number is written whatever the machine's locale: never a decimal comma.
    EXPECT_EQ(MenuTextKeys::GeneralText(0.1f), "0.1");
    // A whole number loses its decimal part but keeps its sign.
    EXPECT_EQ(MenuTextKeys::GeneralText(-3.0f), "-3");
    // Large values switch to scientific form with a capital E, a sign and at least two exponent
    // digits.
    EXPECT_EQ(MenuTextKeys::GeneralText(1.0e7f), "1E+07");
}

TEST(TextKeysWithOtherKeys, AKeyTheTableLacksGivesTheFallbackFromEveryGetter) {
    using M = MenuTextKeys;
    using C = CharacterTextKeys;
    menu_content_fixture::MenuContent content;
    // Every table exists and holds one unrelated key, so the fallback here comes from the key
    // lookup and not from a table that fails to load. A getter that reads a further table needs it
    // added to this list.
    for (const std::string_view table :
         {M::ItemNameTable, M::ItemEffectCountTable, M::FoodNameTable, M::ItemEffectTextTable, M::ItemEffectFormatTable,
          M::FoodEntryTextTable, M::MealNameTable, M::UiTextTable, M::ShopMessageTable, C::CharacterNameTable,
          C::SkillNameTable, C::SkillDetailTable, C::BodyTextTable, C::BodyDetailTable, C::MenuTextTable,
          C::SkillPageTableA, C::SkillPageTableB, C::UiLabelTable})
        content.Table(S(table), {{"other", "Other"}});
    content.Start();
    // The loop compares every getter, from both classes, with one fallback text. The assertion
    // stops the test early if the reward icons' constant no longer agrees with it.
    ASSERT_EQ(M::MissingTextFallback, orvane::RewardIconProvider::MissingText);
    for (const Getter& getter : GettersOfAbsentKeys()) EXPECT_EQ(getter.call(), M::MissingTextFallback) << getter.name;
}

TEST(TextKeysWithoutTables, ATableThatCannotBeLoadedGivesTheFallbackFromEveryGetter) {
    menu_content_fixture::MenuContent content;
    // Started without a single table, so each getter fails one step earlier than in the test
    // above, yet must return the same text and not throw.
    content.Start();
    for (const Getter& getter : GettersOfAbsentKeys()) EXPECT_EQ(getter.call(), MenuTextKeys::MissingTextFallback) << getter.name;
    // Food 7 has a name in the full tables, so this shows that even a normally valid key ends in
    // the fallback.
    EXPECT_EQ(MenuTextKeys::GetFoodName(7), MenuTextKeys::MissingTextFallback);
    EXPECT_EQ(CharacterTextKeys::GetPageLabelB(), CharacterTextKeys::MissingTextFallback);
}

class PlayRecordNamesTest : public TextKeysTest {
protected:
    // The lookup is process-wide: none before the test, none after it.
    void SetUp() override {
        // The base call must stay: it fills and starts the tables that the lookup reads once it is
        // installed.
        TextKeysTest::SetUp();
        orvane::PlayRecordService::SetNameLookup({});
    }
    // Runs even when an assertion ends the test early, so an installed lookup cannot leak into
    // other tests. TextKeysTest defines no TearDown of its own; if it gains one, this override has
    // to call it.
    void TearDown() override { orvane::PlayRecordService::SetNameLookup({}); }
};

TEST_F(PlayRecordNamesTest, TheSummariesShowLocalizedNames) {
    orvane::PlayRecordService records;
    orvane::ItemCountPairT item;
    // A single pair in each list makes it the most used one whatever its count, so the checks are
    // about the name and not about the ranking.
    item.ItemId = 12;
    item.Count = 4;
    records.Record()->ItemCounts = std::vector<orvane::ItemCountPairT>{item};
    orvane::FoodCountPairT food;
    food.FoodId = 7;
    food.Count = 2;
    records.Record()->FoodCounts = std::vector<orvane::FoodCountPairT>{food};
    // Checked before Install, as the raw id can only be seen while no lookup is set.
    ASSERT_EQ(records.GetMostUsedItemName(), "12") << "without the lookup the key is the name";

    orvane::PlayRecordNames::Install();
    // The same records object now answers "Herb" for id 12, so the name is looked up at each call
    // and not stored with the record.
    EXPECT_EQ(records.GetMostUsedItemName(), "Herb");
    EXPECT_EQ(records.GetMostEatenFoodName(), "Bread");
    using Kind = orvane::PlayRecordService::NameKind;
    // Called directly for the kinds that the two summaries above do not reach.
    EXPECT_EQ(orvane::PlayRecordNames::Lookup(Kind::Character, "Elder"), "Old Jo");
    EXPECT_EQ(orvane::PlayRecordNames::Lookup(Kind::Skill, "slash"), "Slash");
    // A name that cannot be found gives the getters' fallback text, not the key as it does without
    // a lookup.
    EXPECT_EQ(orvane::PlayRecordNames::Lookup(Kind::Skill, "absent"), CharacterTextKeys::MissingTextFallback);
}

}  // namespace text_keys_test
