// The quest detail panel over tables of its own: the objective of the latest tracked step, the
// texts and picture of a revealed quest by its standing, the reward of a cleared quest, the
// placeholders of an unrevealed one, and the handles it lets go when it closes.
#include "src/ui/info/quest/QuestPageFixture.h"

#include "foundation/state/GameState.h"
#include "presentation/widgets/RewardIconProvider.h"
#include "ui/info/quest/QuestEntryKind.h"

#include "addressables/Addressables.h"

#include <gtest/gtest.h>

#include <string>

namespace quest_detail_panel_test {

using namespace quest_page_fixture;
using orvane::GameState;
using orvane::QuestDetailPanel;
using orvane::QuestEntryKind;
using orvane::RewardIconProvider;

// Each test builds a QuestPage over the tables set up here, calls ShowQuest with a quest id and a
// kind, and reads the panel's widgets back. The kind comes from the caller, so most cases need
// nothing registered in the game state. The last test goes through the list instead, and there the
// kind follows from what is registered.
class QuestDetailPanelTest : public QuestPageTest {
protected:
    // Quest 21 (steps A, B, C; reward item 21), quest 22 (no step, no texts of its own), residual
    // quest 5001 (one step); quest 23 is listed but has no texts.
    void SetUp() override {
        // The base goes first, so the input hub, the gamepad and the event system exist before any
        // content or page does.
        QuestPageTest::SetUp();
        content.Table(std::string(RewardIconProvider::QuestTextTable),
                      {{"21", "The Lost Ring"}, {"22", "Old Bridge"}, {"5001", "Embers"}});
        content.Table(std::string(RewardIconProvider::ItemNameTable), {{"21", "Silver Ring"}});
        // There is no entry for bridge_a, so the step of quest 22 can be tracked and still have no
        // objective to show.
        content.Table(std::string(QuestDetailPanel::ObjectiveTable),
                      {{"ring_a", "Ask the smith"}, {"ring_b", "Search the well"}, {"ring_c", "Return the ring"},
                       {"ember_a", "Light the brazier"}});
        // The keys match what MainRow builds: "ring" gives char_ring here and detail_ring below.
        // Quest 22 asks for char_bridge and detail_bridge, which are absent on purpose.
        content.Table(std::string(QuestDetailPanel::DescriptionTable), {{"char_ring", "Old Jo"}});
        content.Table(std::string(QuestDetailPanel::SubTextTable), {{"detail_ring", "Jo lost her ring."}});
        // The address follows the row's ImageKey, pic_ring. No sprite is declared for pic_bridge,
        // which makes quest 22 the case without a picture.
        content.Sprite(RewardIconProvider::FittedIconAddress("pic_ring"), 160.0f, 100.0f);
        content.Sprite(RewardIconProvider::IconAddress("ring"));
        content.Rows<orvane::QuestData>({MainRow(21, 1, "ring"), MainRow(22, 2, "bridge"), MainRow(23, 3)});
        // The steps of quest 21 have ids 1, 3 and 4 with a step of quest 22 between them, so a
        // lookup that took neighbouring rows without comparing the quest id would go wrong.
        content.Rows<orvane::QuestEventlist>({Step<orvane::masterdata::QuestEventlistT>(1, 21, "ring_a"),
                                              Step<orvane::masterdata::QuestEventlistT>(2, 22, "bridge_a"),
                                              Step<orvane::masterdata::QuestEventlistT>(3, 21, "ring_b"),
                                              Step<orvane::masterdata::QuestEventlistT>(4, 21, "ring_c")});
        content.Rows<orvane::ResidualThoughtsQuestData>({ResidualRow(5001, 1)});
        content.Rows<orvane::ResidualThoughtsQuestEventlist>(
            {Step<orvane::masterdata::ResidualThoughtsQuestEventlistT>(1, 5001, "ember_a")});
        // The item has the same id as quest 21, because the panel finds a quest's reward by the
        // quest's own id.
        content.Rows<orvane::ItemData>({Item(21, "ring")});
        content.Start();
    }
    static void Track(const char* flag) { GameState::Flags.SetTotal(flag, 1); }
    static std::string TextOf(const Ref<ui::TMP_Text>& text) { return text->text(); }
    // Reads the object's own switch, so an inactive parent does not turn the answer to false.
    static bool Shown(const Ref<engine::Component>& component) { return component->gameObject()->activeSelf(); }

    // Belongs to the fixture and not to a test body, so the tables outlast each page built over
    // them.
    menu_content_fixture::MenuContent content;
};

// Three flags are counted, but a step has to belong to the shown quest to matter. Of the steps 1,
// 3 and 4 of quest 21, the first and the last are tracked, so the gap at step 3 must not stop the
// search at "Ask the smith".
TEST_F(QuestDetailPanelTest, TheObjectiveIsTheTextOfTheLastTrackedStep) {
    QuestPage page;
    const auto& panel = page.detail;
    Track("ring_a");
    Track("ring_c");
    Track("bridge_a");  // another quest's step
    panel->ShowQuest(21, QuestEntryKind::Current);
    EXPECT_EQ(TextOf(panel->ObjectiveText), "Return the ring") << "B is not tracked; C is the last that is";
    EXPECT_TRUE(panel->gameObject()->activeSelf());

    // Quest 22's one step is tracked but has no text; its texts are missing too: nothing of quest 21 stays.
    panel->ShowQuest(22, QuestEntryKind::Known);
    // A known quest whose text is missing shows an empty string. The placeholder text is kept for
    // quests that are not revealed.
    EXPECT_EQ(TextOf(panel->ObjectiveText), "");
    EXPECT_EQ(TextOf(panel->TitleText), "Old Bridge");
    EXPECT_EQ(TextOf(panel->DescriptionText), "");
    EXPECT_EQ(TextOf(panel->SubText), "");
    EXPECT_FALSE(panel->QuestImage->enabled()) << "no picture";
}

// Runs one panel through three standings without rebuilding it. The cleared case comes first, so
// the later two also prove that its mark, reward item and icon are taken back.
TEST_F(QuestDetailPanelTest, ARevealedQuestShowsItsTextsPictureAndStanding) {
    QuestPage page;
    const auto& panel = page.detail;
    struct Case {
        int32_t kind;
        bool current, cleared;
    };
    for (const Case& c : {Case{QuestEntryKind::Cleared, false, true}, Case{QuestEntryKind::Current, true, false},
                          Case{QuestEntryKind::Known, false, false}}) {
        SCOPED_TRACE(c.kind);
        // Switched on before each call, so finding it off afterwards is the work of ShowQuest and
        // not a leftover of the previous pass.
        panel->BusyBehaviour->set_enabled(true);
        panel->ShowQuest(21, c.kind);
        EXPECT_EQ(TextOf(panel->TitleText), "The Lost Ring");
        EXPECT_EQ(TextOf(panel->DescriptionText), "Old Jo");
        EXPECT_EQ(TextOf(panel->SubText), "Jo lost her ring.");
        // A fatal check, because the next line reads the name through the sprite.
        ASSERT_TRUE(panel->QuestImage->sprite());
        EXPECT_EQ(panel->QuestImage->sprite()->name(), RewardIconProvider::FittedIconAddress("pic_ring"));
        EXPECT_TRUE(panel->QuestImage->enabled());
        for (const auto& object : panel->DetailObjects) EXPECT_TRUE(object->activeSelf());
        // The two marks are never on together: a current quest has the first, a cleared one the
        // second, and a merely known one neither.
        EXPECT_EQ(Shown(panel->CurrentMark), c.current);
        EXPECT_EQ(Shown(panel->ClearedMark), c.cleared);
        EXPECT_FALSE(panel->BusyBehaviour->enabled());
        // The reward of a cleared quest is the item of the quest's id.
        EXPECT_EQ(panel->RewardGroup->activeSelf(), c.cleared);
        EXPECT_EQ(panel->RewardFrame->activeSelf(), c.cleared);
        // The exact opposite of the reward group, so one of the two is visible for each standing.
        EXPECT_EQ(panel->NoRewardGroup->activeSelf(), !c.cleared);
        EXPECT_EQ(panel->RewardIcon->gameObject()->activeSelf(), c.cleared);
        EXPECT_EQ(TextOf(panel->RewardNameText), c.cleared ? "Silver Ring" : std::string(QuestDetailPanel::NoRewardText));
        if (c.cleared) {
            ASSERT_TRUE(panel->RewardIcon->sprite());
            EXPECT_EQ(panel->RewardIcon->sprite()->name(), RewardIconProvider::IconAddress("ring"));
        }
    }
    // The last pass left NoRewardText in the field, so the empty string below can come only from
    // this call.
    panel->ClearRewardName();
    EXPECT_EQ(TextOf(panel->RewardNameText), "");
}

// Two ways lead to the same blank panel: a kind of Unrevealed for a quest that has a row, and an
// id without a row even though the kind says Known.
TEST_F(QuestDetailPanelTest, AnUnrevealedQuestShowsPlaceholdersEverywhere) {
    QuestPage page;
    const auto& panel = page.detail;
    const std::string placeholder(RewardIconProvider::MissingText);
    // Quest 21 exists and is shown first; 99 has no row at all.
    for (const int32_t id : {21, 99}) {
        SCOPED_TRACE(id);
        // Fills the panel with the richest state first, both marks' objects, reward and picture
        // included, so each check below proves a reset and not an untouched default.
        panel->ShowQuest(21, QuestEntryKind::Cleared);
        panel->ShowQuest(id, id == 21 ? QuestEntryKind::Unrevealed : QuestEntryKind::Known);
        for (const auto& object : panel->DetailObjects) EXPECT_FALSE(object->activeSelf());
        // Goes over pointers to the panel's own fields, so the four texts are checked in one loop
        // without copying the references.
        for (const auto* text : {&panel->TitleText, &panel->ObjectiveText, &panel->DescriptionText, &panel->SubText})
            EXPECT_EQ(TextOf(*text), placeholder);
        EXPECT_FALSE(Shown(panel->CurrentMark));
        EXPECT_FALSE(Shown(panel->ClearedMark));
        EXPECT_FALSE(panel->RewardGroup->activeSelf());
        EXPECT_FALSE(panel->RewardFrame->activeSelf());
        EXPECT_TRUE(panel->NoRewardGroup->activeSelf());
        EXPECT_FALSE(panel->QuestImage->sprite());
        EXPECT_FALSE(panel->QuestImage->enabled());
        // The reward name is blank here, unlike the four texts above with their placeholder and
        // unlike an uncleared quest with NoRewardText.
        EXPECT_EQ(TextOf(panel->RewardNameText), "");
        // The reverse of a revealed quest, for which ShowQuest turns this behaviour off.
        EXPECT_TRUE(panel->BusyBehaviour->enabled());
        EXPECT_TRUE(panel->gameObject()->activeSelf());
    }
}

TEST_F(QuestDetailPanelTest, TheResidualPanelReadsTheResidualTables) {
    // False makes both the list and the panel read the residual tables. Titles still come from the
    // same text table, where 5001 is "Embers".
    QuestPage page(false);
    Track("ember_a");
    // A flag of a main quest is counted as well and must not influence the residual objective.
    Track("ring_a");
    page.detail->ShowQuest(5001, QuestEntryKind::Current);
    EXPECT_EQ(TextOf(page.detail->TitleText), "Embers");
    EXPECT_EQ(TextOf(page.detail->ObjectiveText), "Light the brazier");
    page.detail->ShowQuest(21, QuestEntryKind::Current);
    EXPECT_EQ(TextOf(page.detail->TitleText), std::string(RewardIconProvider::MissingText))
        << "a main quest is no residual row";
}

TEST_F(QuestDetailPanelTest, ClosingThePageHidesThePanelAndReleasesEveryPicture) {
    // Quest 21 has the lowest order and so is the first row. Registered and cleared before the
    // page opens, it is selected as a cleared quest and its reward icon is loaded at once.
    GameState::Collection.Register(21, false);
    GameState::Collection.MarkCleared(21, false);
    QuestPage page;
    page.Open();
    const auto& panel = page.detail;
    ASSERT_TRUE(panel->gameObject()->activeSelf());
    ASSERT_TRUE(panel->RewardIcon->sprite());
    // Shows the same quest again to tell the two kinds of handle apart: the picture's old handle
    // is released before the new load, while reward icon handles add up until the panel closes.
    panel->ShowQuest(21, QuestEntryKind::Cleared);  // a second reward load
    const std::string picture = RewardIconProvider::FittedIconAddress("pic_ring");
    const std::string icon = RewardIconProvider::IconAddress("ring");
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(picture), 1) << "the earlier picture went first";
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(icon), 2);

    page.page->SetActive(false);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(panel->QuestImage->sprite());
    EXPECT_FALSE(panel->QuestImage->enabled());
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(picture), 0);
    // The icon had two references, so reaching zero means that both loads were released and not
    // just the latest.
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(icon), 0);
}

}  // namespace quest_detail_panel_test
