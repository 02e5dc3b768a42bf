// The collection cell: a cleared id shows its icons and leaves the extra object, any other id shows
// the not-collected view and hides it; a reused cell keeps no icon of its last id.
#include "support/UiObjects.h"
#include "gameplay/presentation/CollectionEntryCell.h"

#include "foundation/state/GameState.h"
#include "masterdata/tables/ItemData.h"

#include "src/ui/menu/MenuContentFixture.h"

#include "engine/Engine.h"
#include "ui/UIBehaviour.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace collection_entry_cell_test {

using engine::GameObject;
using engine::Ref;

using testsupport::UiObject;

masterdata::ItemDataT Item(int32_t id, const std::string& icon) {
    masterdata::ItemDataT row;
    row.Id = id, row.IconName = icon;
    return row;
}

class CollectionEntryCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        content.Sprite(RewardIconProvider::IconAddress("HerbIcon"));
        content.Sprite(RewardIconProvider::FittedIconAddress("HerbName"));
        content.Rows<ItemData>({Item(30, "HerbIcon"), Item(31, "StoneIcon")});
        content.Start();
        // 30 and 40 cleared; 31 only registered (active).
        for (const int id : {30, 31, 40}) GameState::Collection.Register(id, false);
        GameState::Collection.MarkCleared(30, false);
        GameState::Collection.MarkCleared(40, false);

        cell = UiObject("Cell")->AddComponent<CollectionEntryCell>();
        cell->KnownView = UiObject("Known");
        cell->NotCollectedView = UiObject("Unknown");
        cell->IconImage = UiObject("Icon")->AddComponent<ui::Image>();
        cell->SecondImage = UiObject("Second")->AddComponent<ui::Image>();
        extra = UiObject("Extra");
    }

    menu_content_fixture::MenuContent content;
    Ref<CollectionEntryCell> cell;
    Ref<GameObject> extra;
};

TEST_F(CollectionEntryCellTest, ACollectedIdShowsItsIconsAndLeavesTheExtraObject) {
    extra->SetActive(false);
    cell->Setup(30, "HerbName", extra);
    EXPECT_EQ(cell->Id, 30);
    EXPECT_TRUE(cell->KnownView->activeSelf());
    EXPECT_FALSE(cell->NotCollectedView->activeSelf());
    EXPECT_TRUE(cell->IconImage->gameObject()->activeSelf());
    ASSERT_TRUE(cell->IconImage->sprite());
    EXPECT_EQ(cell->IconImage->sprite()->name(), RewardIconProvider::IconAddress("HerbIcon"));
    EXPECT_TRUE(cell->SecondImage->enabled());
    ASSERT_TRUE(cell->SecondImage->sprite());
    EXPECT_EQ(cell->SecondImage->sprite()->name(), RewardIconProvider::FittedIconAddress("HerbName"));
    EXPECT_FALSE(extra->activeSelf()) << "left as it was";

    // Reused for a cleared id without an item row: no icon of the last id stays.
    cell->Setup(40, "HerbName", extra);
    EXPECT_TRUE(cell->KnownView->activeSelf());
    EXPECT_FALSE(cell->IconImage->sprite());
}

TEST_F(CollectionEntryCellTest, AnIdNotClearedShowsTheNotCollectedViewAndHidesTheExtraObject) {
    cell->Setup(30, "HerbName", extra);
    // Registered but not cleared does not count as collected.
    for (const int id : {31, 99}) {
        SCOPED_TRACE(id);
        extra->SetActive(true);
        cell->Setup(id, "HerbName", extra);
        EXPECT_FALSE(CollectionEntryCell::IsCollected(id));
        EXPECT_FALSE(cell->KnownView->activeSelf());
        EXPECT_TRUE(cell->NotCollectedView->activeSelf());
        EXPECT_FALSE(cell->IconImage->gameObject()->activeSelf());
        EXPECT_FALSE(extra->activeSelf());
    }
    cell->Setup(99, "HerbName", {});  // no extra object
    EXPECT_TRUE(cell->NotCollectedView->activeSelf());
}

TEST_F(CollectionEntryCellTest, TheDetailObjectFollowsTheCellsCollectedState) {
    auto detail = UiObject("Detail");
    cell->Setup(31, "HerbName", {});
    cell->ShowIfCollected(detail);
    EXPECT_FALSE(detail->activeSelf());
    cell->Setup(30, "HerbName", {});
    cell->ShowIfCollected(detail);
    EXPECT_TRUE(detail->activeSelf());
}

}  // namespace collection_entry_cell_test
}  // namespace orvane
