/*
 * Checks a bounded list of spoken lines that keeps the order of arrival, drops the oldest line
 * when full and refuses repeats. Add returns the number of lines held after the call, and the
 * tests read from it whether a line was taken. The last test reaches the backlog through the
 * shared EventScriptPlayer instead of building its own.
 */
#include "event/Backlog.h"
#include "event/EventScriptPlayer.h"

#include "engine/Engine.h"
#include "localization/LocalizationSettings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace orvane {
namespace {

// The key is repeated in the message text, so an entry's text shows which request it came from; a
// missing key gives "text of none".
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
    // The 100th line fills the list. The 101st, at i = 100, pushes out line0, so the count stays
    // at 100.
    for (int i = 0; i < 101; ++i) EXPECT_EQ(backlog.Add(Line("S", "line" + std::to_string(i))), std::min(i + 1, 100));
    EXPECT_EQ(backlog.Count(), 100);
    EXPECT_EQ(backlog.Capacity(), 100);
    EXPECT_EQ(backlog.Entries().front().MessageKey, "line1") << "the oldest line went";
    EXPECT_EQ(backlog.Entries().back().MessageKey, "line100");

    backlog.Clear();
    EXPECT_EQ(backlog.Count(), 0);
    for (int i = 0; i < 100; ++i) backlog.Add(Line("T", "again" + std::to_string(i)));
    EXPECT_EQ(backlog.Count(), 100);
    EXPECT_EQ(backlog.Entries().front().MessageKey, "again0") << "clearing keeps the capacity";

    EXPECT_THROW(Backlog(0), std::out_of_range);
}

// A refused repeat leaves the returned count as it was. Script and key are compared together, and
// the key keeps its optional state.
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
    EXPECT_FALSE(first.Highlight);
    EXPECT_EQ(first.MessageText, "text of k1");
    // The request built by Line names no locale, yet the entry holds the one currently selected.
    EXPECT_EQ(first.Locale.raw(), localization::LocalizationSettings::SelectedLocale().raw());
}

TEST_F(BacklogTest, ThePlayerHoldsOneBacklogOfTheDefaultCapacity) {
    Backlog& backlog = EventScriptPlayer::Instance()->GetBacklog();
    EXPECT_EQ(backlog.Capacity(), Backlog::DefaultCapacity);
    backlog.Add(Line("S", "k"));
    // Asks for the instance again, so a backlog returned as a copy would show 0 here. Exactly 1
    // also requires that the player's backlog was empty before.
    EXPECT_EQ(EventScriptPlayer::Instance()->GetBacklog().Count(), 1);
}

}  // namespace
}  // namespace orvane
