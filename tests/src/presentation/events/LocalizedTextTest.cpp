// The scripts' text tables read the first of three tables that holds a name; the localized texts
// log every miss and answer the caller's fallback.
#include "presentation/events/LocalizedText.h"
#include "presentation/events/LocalizedTextMaps.h"
#include "presentation/localization/StringTableCache.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "localization/LocalizationSettings.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using orvane::LocalizedText;
using orvane::LocalizedTextMaps;

TEST(LocalizedTextMapsTest, ReadsTheFirstTableThatHoldsAKeyAndWritesOne) {
    LocalizedTextMaps::Table a, b, c;
    // The view keeps pointers to the three tables, so they must outlive it, and entries added
    // after this line are seen.
    LocalizedTextMaps maps(&a, &b, &c);
    a["Hero"] = "Aren";
    // The name is in both A and C, which makes the lookup order visible: A has to win.
    c["Hero"] = "Other";
    c["Town"] = "Lisse";
    EXPECT_EQ(maps.GetValueOrDefault("Hero", "-"), "Aren");
    EXPECT_EQ(maps.GetValueOrDefault("Town", "-"), "Lisse");
    EXPECT_TRUE(maps.ContainsKey("Town"));
    EXPECT_FALSE(maps.ContainsKeyA("Town"));
    EXPECT_TRUE(maps.ContainsKeyC("Town"));

    maps.SetB("Hero", "Shadow");
    EXPECT_EQ(b.at("Hero"), "Shadow") << "the view writes the game state's own table";
    std::string value;
    EXPECT_TRUE(maps.TryGetValue("Hero", value));
    EXPECT_EQ(value, "Aren") << "B does not shadow A";

    // On a miss this form overwrites the output with the fallback, while TryGetValue below leaves
    // the caller's value alone.
    EXPECT_FALSE(maps.TryGetValueOrDefault("Nobody", value, "none"));
    EXPECT_EQ(value, "none");
    value = "kept";
    EXPECT_FALSE(maps.TryGetValue("Nobody", value));
    EXPECT_EQ(value, "kept");
    EXPECT_EQ(maps.GetValueOrDefault("Nobody", "fallback"), "fallback");
}

TEST(LocalizedTextMapsTest, NeedsAllThreeTablesAndOwnsItsOwnWhenMadeEmpty) {
    LocalizedTextMaps::Table a, b;
    try {
        // Both B and C are null, and the message has to name B, the first one missing. FAIL is
        // reached only if the constructor does not throw.
        LocalizedTextMaps(&a, nullptr, nullptr);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("tableB"), std::string::npos);
    }
    EXPECT_THROW(LocalizedTextMaps(nullptr, &a, &b), std::invalid_argument);
    // Made without arguments, the object has tables of its own, so it can be written to at once
    // and no outside table has to be kept alive.
    LocalizedTextMaps own;
    own.SetC("k", "v");
    EXPECT_EQ(own.GetValueOrDefault("k", ""), "v");
    EXPECT_TRUE(own.TableA().empty());
}

class LocalizedTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The content path is set before the two start-up operations, and each is waited for, so
        // the tests can look texts up synchronously.
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        localization::LocalizationSettings::InitializationOperation().WaitForCompletion();
        addressables::Addressables::InitializeAsync().WaitForCompletion();
    }
    // The fixture does not clear the captured log, so this total carries over from earlier tests
    // and is meaningful only as a difference.
    static size_t Errors() { return engine::Debug::CountOf(engine::LogType::Error); }
};

TEST_F(LocalizedTextTest, GetOrCommonLogsTheNamedTableMissBeforeTheCommonTableAnswers) {
    LocalizedText text;
    size_t before = Errors();
    // The key is missing from the named table but present in the common one: the right text comes
    // back and one error is logged all the same.
    EXPECT_EQ(text.GetOrCommon("Yes", LocalizedText::FixedTable2, "fb"), "Yes");
    EXPECT_EQ(Errors(), before + 1);

    before = Errors();
    EXPECT_EQ(text.GetOrCommon("NewerSaveQuit", LocalizedText::FixedTable2, "fb"), "Quit");
    EXPECT_EQ(Errors(), before);

    before = Errors();
    EXPECT_EQ(text.GetOrCommon("NoSuchKey", LocalizedText::FixedTable2, "fb"), "fb");
    EXPECT_EQ(Errors(), before + 2) << "one error per table asked";
}

TEST_F(LocalizedTextTest, CurrentTableFirstThenCommonWithLoggedMisses) {
    LocalizedText text;
    size_t before = Errors();
    EXPECT_EQ(text.Get("NoSuchKey", "fb"), "fb");
    EXPECT_EQ(Errors(), before + 1) << "no current table: the common table's miss is logged";

    // With a current table set, Get asks it first and turns to the common table without logging
    // that first miss, unlike GetOrCommon.
    text.SetTable(orvane::StringTableCache::GetTable(std::string(LocalizedText::FixedTable2)));
    before = Errors();
    EXPECT_EQ(text.Get("NewerSaveQuit", "fb"), "Quit");
    EXPECT_EQ(text.Get("Yes", "fb"), "Yes") << "the current table's miss is silent";
    EXPECT_EQ(Errors(), before);
}

TEST_F(LocalizedTextTest, BlankKeysAndMissingTablesAnswerTheFallback) {
    LocalizedText text;
    // Counts messages of every severity: a blank key must return before anything is logged, not
    // merely avoid errors.
    const size_t logged = engine::Debug::Captured().size();
    EXPECT_EQ(text.Get(" \t", "fb"), "fb");
    EXPECT_EQ(text.GetOrCommon("", "Title", "fb"), "fb");
    // This form takes the table name first, then the key, the fallback and a quiet flag; here the
    // key is the blank part.
    EXPECT_EQ(text.Get("Title", "  ", "fb", false), "fb");
    // Unicode spaces count as blank: no-break space, ideographic space, line separator.
    EXPECT_EQ(text.Get("\u00a0\u3000\u2028", "fb"), "fb");
    EXPECT_EQ(text.GetOrCommon("\u3000", "Title", "fb"), "fb");
    EXPECT_EQ(engine::Debug::Captured().size(), logged);

    // A table that cannot be found is reported by name when the quiet flag is off.
    EXPECT_EQ(text.Get("NoSuchTable", "Yes", "fb", false), "fb");
    ASSERT_FALSE(engine::Debug::Captured().empty());
    EXPECT_NE(engine::Debug::Captured().back().message.find("NoSuchTable"), std::string::npos);

    const size_t before = Errors();
    EXPECT_EQ(text.Get("Title", "NoSuchKey", "fb", true), "fb");
    EXPECT_EQ(Errors(), before) << "quiet";
}

// A numbered list of the picture sequences ends at its first missing key: that miss is no error.
TEST_F(LocalizedTextTest, TheSequenceTextLookupAnswersEmptyForAMissingKeyWithoutAnError) {
    LocalizedText text;
    const size_t before = Errors();
    EXPECT_EQ(text.FindInFixedTable2("NewerSaveQuit"), "Quit");
    // The empty text is how a caller numbering its way through a list learns that the list has
    // ended, so logging here would report an error for every complete list.
    EXPECT_EQ(text.FindInFixedTable2("NoSuchKey"), "");
    EXPECT_EQ(Errors(), before);
}

}  // namespace
