// The bundled quest page and its row prefab over the bundled quests and texts: the page lists the
// main quest and shows it with its current objective when it opens.
#include "ui/info/quest/QuestDetailPanel.h"
#include "ui/info/quest/QuestEntryKind.h"
#include "ui/info/quest/QuestListScreen.h"
#include "ui/info/quest/QuestScreen.h"

#include "foundation/state/GameState.h"

#include "src/masterdata/Catalogs.h"
#include "src/ui/menu/OptionsFixture.h"

#include "addressables/Addressables.h"
#include "ui/ScrollRect.h"

#include <gtest/gtest.h>

namespace quest_page_prefab_test {

using namespace optionstest;
using orvane::GameState;
using orvane::QuestEntryKind;

// Covers what the built page of the other tests cannot: that the references stored in the prefab
// are set and that its keys lead to real texts.
class QuestPagePrefabTest : public OptionsTest {};

TEST_F(QuestPagePrefabTest, TheBundledPageListsTheQuestAndShowsItsObjective) {
    const auto host = mdtest::BundledHost();
    // Registering makes quest 1 the current one, and the counted flag below makes its first step
    // the latest tracked. Both come before the page is activated, as it reads them when it fills.
    GameState::Collection.Register(1, false);
    GameState::Flags.Increment("q1_step1");
    // Waits for the load, so the prefab is there on the next line.
    auto prefab = addressables::Addressables::LoadAssetAsync<GameObject>("UI/Prefab/QuestPage").WaitForCompletion();
    ASSERT_TRUE(prefab);
    auto page = engine::Object::Instantiate(prefab);
    const auto screen = page->GetComponent<orvane::QuestScreen>();
    ASSERT_TRUE(screen);
    // These references are stored in the prefab. The fatal checks stop the test before a missing
    // one is dereferenced.
    ASSERT_TRUE(screen->List);
    ASSERT_TRUE(screen->Detail);
    ASSERT_TRUE(screen->List->ListScroll);
    ASSERT_TRUE(screen->List->EntryPrefab);

    page->SetActive(true);
    Player::Step();
    const auto& list = screen->List;
    // Fatal, because taking the front of an empty list is undefined.
    ASSERT_EQ(list->UsedCount(), 1);
    const auto row = list->Entries.front();
    EXPECT_EQ(row->QuestId, 1);
    EXPECT_EQ(row->Kind, QuestEntryKind::Current);
    EXPECT_EQ(row->TitleText->text(), "The Keeper's Lantern");
    EXPECT_EQ(row->transform()->parent().get(), list->EntryParent.get());
    EXPECT_TRUE(list->InputMarkA->activeSelf());

    const auto& detail = screen->Detail;
    EXPECT_TRUE(detail->gameObject()->activeSelf());
    EXPECT_EQ(detail->TitleText->text(), "The Keeper's Lantern");
    EXPECT_EQ(detail->DescriptionText->text(), "The Keeper");
    EXPECT_EQ(detail->ObjectiveText->text(), "Ask the keeper about the lantern.");
    EXPECT_FALSE(detail->SubText->text().empty());
    EXPECT_TRUE(detail->CurrentMark->gameObject()->activeSelf());
    // The quest is under way and not cleared, so no reward is named.
    EXPECT_EQ(detail->RewardNameText->text(), orvane::QuestDetailPanel::NoRewardText);

    page->SetActive(false);
    EXPECT_FALSE(detail->gameObject()->activeSelf());
    // The row's own switch is off, which shows that the list hid it. An inactive page alone would
    // leave it on.
    EXPECT_FALSE(row->gameObject()->activeSelf());
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Exception), 0u);
}

}  // namespace quest_page_prefab_test
