/*
 * Exercises a bounded list of shown message lines, from adding and dropping them to translating
 * and logging them. Requests go in through Add, which returns the resulting count, and come out as
 * entries stamped with the locale selected at that time. Relocalize compares that stamp with the
 * selected locale and asks a resolver for new texts where the two differ. The selected locale is
 * state shared by the whole process, so tests that depend on a language select it before they add
 * lines.
 */
#include "event/player/Backlog.h"
#include "event/player/EventScriptPlayer.h"

#include "engine/Engine.h"
#include "engine/core/Debug.h"
#include "localization/LocalizationSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {
namespace {

// Builds a request with a fixed speaker and a text derived from the key: "k1" gives "text of k1",
// a missing key gives "text of none". The key stays optional so that missing and empty can be told
// apart.
BacklogRequest Line(const std::string& script, const std::optional<std::string>& key) {
    return BacklogRequest(script, "Mira", "speaker.mira", "text of " + key.value_or("none"), key);
}

class BacklogTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::SetDataPath(ORVANE_TEST_CONTENT); }
};

TEST_F(BacklogTest, KeepsTheLatestLinesUpToItsCapacity) {
    Backlog backlog;
    EXPECT_EQ(backlog.Capacity(), 100);
    // The returned count grows from 1 to 100 and then stays there: for i = 99 it is 100, and for i
    // = 100 the minimum of 101 and 100 is again 100, because line0 was dropped to make room.
    for (int i = 0; i < 101; ++i) EXPECT_EQ(backlog.Add(Line("S", "line" + std::to_string(i))), std::min(i + 1, 100));
    EXPECT_EQ(backlog.Count(), 100);
    EXPECT_EQ(backlog.Capacity(), 100);
    EXPECT_EQ(backlog.Entries().front().MessageKey, "line1") << "the oldest line went";
    EXPECT_EQ(backlog.Entries().back().MessageKey, "line100");

    backlog.Clear();
    EXPECT_EQ(backlog.Count(), 0);
    // Filling the list to exactly 100 drops nothing, so again0 is still in front. A capacity lost
    // in Clear would show up here.
    for (int i = 0; i < 100; ++i) backlog.Add(Line("T", "again" + std::to_string(i)));
    EXPECT_EQ(backlog.Count(), 100);
    EXPECT_EQ(backlog.Entries().front().MessageKey, "again0") << "clearing keeps the capacity";

    // A capacity of zero is refused at construction, so a backlog has room for at least one line.
    EXPECT_THROW(Backlog(0), std::out_of_range);
}

// A line is identified by script name and message key together, not by its text. The counts 1, 1,
// 2, 3, 3, 4, 4 below show which requests were added and which were skipped; a skipped one returns
// the unchanged count.
TEST_F(BacklogTest, RecordsALineOnceByScriptAndMessageKey) {
    Backlog backlog(10);
    EXPECT_EQ(backlog.Add(Line("S", "k1")), 1);
    EXPECT_EQ(backlog.Add(Line("S", "k1")), 1);
    EXPECT_EQ(backlog.Add(Line("Other", "k1")), 2) << "the same key from another script is a new line";
    EXPECT_EQ(backlog.Add(Line("S", std::nullopt)), 3);
    EXPECT_EQ(backlog.Add(Line("S", std::nullopt)), 3) << "two lines without a key are the same line";
    EXPECT_EQ(backlog.Add(Line("S", "")), 4) << "an empty key is not a missing one";
    EXPECT_EQ(backlog.Add(BacklogRequest()), 4) << "a default request is never recorded";

    const BacklogEntry& first = backlog.Entries().front();
    EXPECT_EQ(first.ScriptName, "S");
    EXPECT_EQ(first.SpeakerText, "Mira");
    EXPECT_EQ(first.SpeakerKey, "speaker.mira");
    // Line passes no highlight argument, so this checks the default of the shorter constructor.
    EXPECT_FALSE(first.Highlight);
    EXPECT_EQ(first.MessageText, "text of k1");
    // The request names no locale. The entry takes the selected one, which Relocalize later relies
    // on to find outdated entries.
    EXPECT_EQ(first.Locale.raw(), localization::LocalizationSettings::SelectedLocale().raw());
}

TEST_F(BacklogTest, ThePlayerHoldsOneBacklogOfTheDefaultCapacity) {
    Backlog& backlog = EventScriptPlayer::Instance()->GetBacklog();
    EXPECT_EQ(backlog.Capacity(), Backlog::DefaultCapacity);
    backlog.Add(Line("S", "k"));
    // Fetches the backlog again through Instance, so the count also proves that both calls reach
    // the same object. It holds only if nothing was added to the player's backlog earlier in the
    // process.
    EXPECT_EQ(EventScriptPlayer::Instance()->GetBacklog().Count(), 1);
}

// Answers every key with its text in the current language, and says which keys it was asked.
struct Resolver : ITextResolver {
    // Does not follow the selected locale by itself; a test has to change both together.
    std::string language = "fr";
    std::vector<std::string> asked;
    std::string GetOrCommon(std::string_view key, std::string_view table, const std::string& fallback) override {
        // Records key, table and fallback as one string, for example "hello|S|" when the fallback
        // is empty.
        asked.push_back(std::string(key) + "|" + std::string(table) + "|" + fallback);
        return key == "missing" ? fallback : language + ":" + std::string(key);
    }
    // Leaves no trace in asked, so that list holds only the lookups made through GetOrCommon,
    // which are those for message texts.
    std::string GetFromFixedTable1(std::string_view key, const std::string&) override {
        return language + ":" + std::string(key);
    }
};

TEST_F(BacklogTest, RelocalizeRewritesOnlyTheEntriesOfAnotherLocale) {
    using localization::Locale;
    using localization::LocalizationSettings;
    const auto english = Locale::CreateLocale("en");
    const auto french = Locale::CreateLocale("fr");
    LocalizationSettings::set_SelectedLocale(english);
    Backlog backlog;
    backlog.Add(Line("S", "hello"));
    backlog.Add(Line("S", "missing"));
    // From here entries 0 and 1 carry English and entry 2 carries French, so the first pass has to
    // touch the first two only.
    LocalizationSettings::set_SelectedLocale(french);
    backlog.Add(Line("S", "bye"));

    backlog.Relocalize();  // no resolver: the texts of the English lines go
    EXPECT_FALSE(backlog.Entries()[0].MessageText.has_value());
    EXPECT_FALSE(backlog.Entries()[0].SpeakerText.has_value());
    EXPECT_EQ(backlog.Entries()[2].MessageText, "text of bye") << "already in the selected locale";

    auto resolver = std::make_shared<Resolver>();
    backlog.Resolver = resolver;
    LocalizationSettings::set_SelectedLocale(english);
    resolver->language = "en";
    // All three entries now count as French, since the first pass stamped the locale even where it
    // removed the texts. Switching back to English therefore makes each of them outdated again.
    backlog.Relocalize();
    EXPECT_EQ(backlog.Entries()[0].SpeakerText, "en:speaker.mira");
    EXPECT_EQ(backlog.Entries()[0].MessageText, "en:hello");
    EXPECT_EQ(backlog.Entries()[1].MessageText, "") << "a key found nowhere keeps the text shown so far (none)";
    EXPECT_EQ(backlog.Entries()[2].MessageText, "en:bye");
    EXPECT_EQ(backlog.Entries()[2].Locale.get(), english.get());
    EXPECT_EQ(resolver->asked[0], "hello|S|") << "looked up in the table named like the script";
    resolver->asked.clear();
    backlog.Relocalize();
    EXPECT_TRUE(resolver->asked.empty()) << "every entry is current now";

    // Unlike Clear, Reset also replaces the capacity, under the same rule that zero is refused.
    backlog.Reset(2);
    EXPECT_EQ(backlog.Count(), 0);
    EXPECT_EQ(backlog.Capacity(), 2);
    EXPECT_THROW(backlog.Reset(0), std::out_of_range);
}

TEST_F(BacklogTest, AKeyTheTablesLackKeepsTheLineAsShownAfterALanguageChange) {
    using localization::Locale;
    using localization::LocalizationSettings;
    LocalizationSettings::set_SelectedLocale(Locale::CreateLocale("en"));
    Backlog backlog;
    backlog.Add(Line("EV010", "missing"));
    backlog.Add(Line("EV010", "found"));
    LocalizationSettings::set_SelectedLocale(Locale::CreateLocale("de"));
    auto resolver = std::make_shared<Resolver>();
    resolver->language = "de";
    backlog.Resolver = resolver;
    backlog.Relocalize();
    // The text still shown is passed as the fallback, so a failed lookup returns it unchanged.
    EXPECT_EQ(backlog.Entries()[0].MessageText, "text of missing") << "never the script's name";
    EXPECT_EQ(backlog.Entries()[1].MessageText, "de:found");
    // The exact list shows one message lookup per entry, oldest first, with the script name as the
    // table.
    EXPECT_EQ(resolver->asked,
              (std::vector<std::string>{"missing|EV010|text of missing", "found|EV010|text of found"}));
}

TEST_F(BacklogTest, DumpToLogWritesOneMessageOfAllEntriesOldestFirst) {
    using localization::Locale;
    using localization::LocalizationSettings;
    // The dump prints the locale, so it is fixed here to make the expected text independent of
    // earlier tests.
    LocalizationSettings::set_SelectedLocale(Locale::CreateLocale("en"));
    Backlog backlog;
    // Uses the longer constructor with highlight set. The flag appears in the request's own text
    // further down but not in the dumped entry.
    backlog.Add(BacklogRequest("S", "Mira", "speaker.mira", true, "Hello", "hello"));
    backlog.Add(BacklogRequest("T", std::nullopt, std::nullopt, "Bye", "bye"));
    engine::Debug::ClearCaptured();
    backlog.DumpToLog();
    const auto captured = engine::Debug::Captured();
    // Fatal on purpose, because the next lines read element 0.
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(captured[0].type, engine::LogType::Log);
    EXPECT_EQ(captured[0].message,
              std::string(Backlog::DumpHeader) +
                  "\nBacklogEntry(ScriptName=S, Locale=en, SpeakerText=Mira, SpeakerKey=speaker.mira, "
                  "MessageText=Hello, MessageKey=hello, Extra=null)"
                  "\nBacklogEntry(ScriptName=T, Locale=en, SpeakerText=null, SpeakerKey=null, MessageText=Bye, "
                  "MessageKey=bye, Extra=null)\n" +
                  std::string(Backlog::DumpFooter));
    EXPECT_EQ(BacklogRequest("S", "Mira", "speaker.mira", true, "Hello", "hello").ToString(),
              "BacklogRequest(ScriptName=S, Locale=en, SpeakerText=Mira, Highlight=true, SpeakerKey=speaker.mira, "
              "MessageText=Hello, MessageKey=hello, Extra=null)");

    engine::Debug::ClearCaptured();
    // With no entries, a single line break separates header and footer, and one message is still
    // logged.
    Backlog().DumpToLog();
    ASSERT_EQ(engine::Debug::Captured().size(), 1u);
    EXPECT_EQ(engine::Debug::Captured()[0].message,
              std::string(Backlog::DumpHeader) + "\n" + std::string(Backlog::DumpFooter));
}

}  // namespace
}  // namespace orvane
