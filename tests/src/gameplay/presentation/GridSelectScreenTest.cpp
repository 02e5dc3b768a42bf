/*
 * Checks the grid screen's slot layout, navigation links, scrolling, selection and refresh on UI
 * objects built by hand. Cells form rows of five, and most expected numbers follow from that: an
 * index gives a row and a column, and the rows give the content height and the scroll step. Layout
 * and refresh are tasks that do their visible work at once and then wait for a size source, so
 * tests check results before stepping and completion after it. The collected state comes from the
 * static GameState, which tests fill by cell or quest id.
 */
#include "support/UiObjects.h"
#include "gameplay/presentation/GridSelectScreen.h"

#include "foundation/state/GameState.h"
#include "presentation/focus/SelectableNavigation.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"
#include "gameplay/presentation/CollectionEntryCell.h"

#include "src/masterdata/tables10/Fixture.h"

#include "engine/Engine.h"
#include "ui/Button.h"
#include "ui/UIBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orvane {
namespace grid_select_screen_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;
using engine::Vector3;

using testsupport::UiObject;

// A cell with its views and images as children, selectable through a button.
Ref<CollectionEntryCell> MakeCell(const std::string& name) {
    auto object = UiObject(name);
    // The button is the cell's Selectable; navigation links are stored on it, and IndexOf matches
    // it back to its cell.
    object->AddComponent<ui::Button>();
    auto cell = object->AddComponent<CollectionEntryCell>();
    // The parts are real children of the cell, so cloning the cell as a slot prefab gives each
    // clone its own views and images.
    auto child = [&](const char* part) {
        auto c = UiObject(name + part);
        c->transform()->SetParent(object->transformPtr(), false);
        return c;
    };
    cell->KnownView = child("Known");
    cell->NotCollectedView = child("Unknown");
    cell->IconImage = child("Icon")->AddComponent<ui::Image>();
    cell->SecondImage = child("Second")->AddComponent<ui::Image>();
    return cell;
}

class GridSelectScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        SelectableNavigation::Instance()->SetIsActive(true);
        auto root = UiObject("Grid");
        screen = root->AddComponent<GridSelectScreen>();
        screen->GridParent = UiObject("Cells")->transform();
        screen->Content = Ref<ui::RectTransform>(ui::EnsureRectTransform(UiObject("Content").get()));
        // The layout must replace the height of 10 and keep the width of 1500.
        screen->Content->set_sizeDelta({1500.0f, 10.0f});
        screen->DetailObject = UiObject("Detail");
        screen->DescriptionText = UiObject("Description")->AddComponent<ui::Text>();
        screen->CounterText = UiObject("Counter")->AddComponent<ui::Text>();
        screen->NameText = UiObject("Name")->AddComponent<ui::Text>();
        screen->Cursor = UiObject("Cursor");
        screen->ScrollBar = UiObject("Scroll")->AddComponent<ui::Scrollbar>();
        screen->Frame = Ref<ui::RectTransform>(ui::EnsureRectTransform(UiObject("Frame").get()));
        screen->ScreenRoot = UiObject("ScreenRoot");
        screen->Parts = {UiObject("PartA"), UiObject("PartB")};
    }
    // Appends without clearing, so a test that fills twice has to destroy and clear the old cells
    // first. Ids start at 100, which makes cell 3 the one with id 103.
    void Fill(int count) {
        for (int i = 0; i < count; ++i) {
            auto cell = MakeCell("Cell" + std::to_string(i));
            cell->Id = 100 + i;
            screen->Cells.push_back(cell);
        }
    }
    // Returns -1 for no link and -2 for a link to something outside the grid, so a wrong target
    // cannot pass as a missing neighbour.
    int IndexOf(const engine::Ref<ui::Selectable>& selectable) const {
        if (!selectable) return -1;
        for (size_t i = 0; i < screen->Cells.size(); ++i)
            if (screen->Cells[i]->gameObjectPtr() == selectable->gameObjectPtr()) return static_cast<int>(i);
        return -2;
    }

    Ref<GridSelectScreen> screen;
};

TEST_F(GridSelectScreenTest, SlotsAreLaidOutFivePerRow) {
    struct Case {
        int index;
        Vector3 at;
    };
    // Columns are 305 apart and rows 295, starting at (90, 730) and going down. Index 7 is row 1,
    // column 2: 90 + 2 * 305 = 700 and 730 - 295 = 435.
    for (const Case& c : {Case{0, {90, 730, 0}}, Case{4, {1310, 730, 0}}, Case{5, {90, 435, 0}}, Case{7, {700, 435, 0}},
                          Case{10, {90, 140, 0}}}) {
        EXPECT_EQ(GridSelectScreen::SlotPosition(c.index), c.at) << c.index;
    }

    auto prefab = MakeCell("Slot");
    // The prefab is an inactive template; AddSlot has to activate each clone, which is checked on
    // the eighth cell below.
    prefab->gameObject()->SetActive(false);
    screen->SlotPrefab = prefab->gameObject();
    for (int i = 0; i < 8; ++i) screen->AddSlot(i, 200 + i, "key");
    ASSERT_EQ(screen->Cells.size(), 8u);
    const Ref<CollectionEntryCell>& seventh = screen->Cells[7];
    EXPECT_EQ(seventh->transform()->localPosition(), Vector3(700, 435, 0));
    EXPECT_EQ(seventh->transform()->parent().get(), screen->GridParent->transformPtr());
    EXPECT_TRUE(seventh->gameObject()->activeSelf());
    EXPECT_EQ(seventh->Id, 207);
    EXPECT_TRUE(seventh->NotCollectedView->activeSelf()) << "not collected";
    // A clone that still pointed at the prefab's view would show and hide the template instead of
    // itself.
    EXPECT_NE(seventh->NotCollectedView.get(), prefab->NotCollectedView.get()) << "the clone's own view";

    screen->SetCounter(3, 8);
    EXPECT_EQ(screen->CounterText->text(), "3" + std::string(GridSelectScreen::CounterSeparator) + "8");
}

TEST_F(GridSelectScreenTest, NavigationLinksTheGridCells) {
    Fill(11);
    screen->RebuildNavigation();
    struct Case {
        int cell, up, down, left, right;
    };
    // -1: no neighbour. With 11 cells the last row holds cell 10 alone.
    const Case cases[] = {
        {0, -1, 5, -1, 1}, {4, -1, 9, 3, -1}, {7, 2, 10, 6, 8}, {9, 4, 10, 8, -1}, {10, 5, -1, -1, -1}, {5, 0, 10, -1, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const ui::Navigation& n = screen->Cells[c.cell]->GetComponent<ui::Selectable>()->navigation();
        EXPECT_EQ(n.mode, ui::Navigation::Mode::Explicit);
        EXPECT_EQ(IndexOf(n.selectOnUp), c.up);
        EXPECT_EQ(IndexOf(n.selectOnDown), c.down);
        EXPECT_EQ(IndexOf(n.selectOnLeft), c.left);
        EXPECT_EQ(IndexOf(n.selectOnRight), c.right);
    }
}

// The bar runs from 1 at the top to 0 at the bottom and two rows are visible. The step is one
// divided by the hidden rows: 20 cells make 4 rows, 2 of them hidden, so 0.5; 35 cells make 7
// rows, 5 hidden, so 0.2.
TEST_F(GridSelectScreenTest, TheScrollKeepsTheSelectedRowInView) {
    struct Case {
        int cells;
        float before;
        int selected;
        float after;
        int row;
    };
    // Fields are the cell count, the bar before, the selected cell, the bar after and the first
    // visible row. In the second case cell 12 lies in row 2 while rows 0 and 1 are visible, so the
    // view moves down by one to row 1 and the bar to 0.5.
    const Case cases[] = {
        {10, 0.3f, 9, 1.0f, 0},   // two rows: the bar stays at the top
        {20, 1.0f, 12, 0.5f, 1},  // step 0.5: row 2 moves the view down a row
        {20, 0.5f, 17, 0.0f, 2},
        {20, 0.0f, 0, 0.5f, 1},   // back up one row at a time
        {20, 1.0f, 7, 1.0f, 0},   // row 1 is still in view
        {35, 0.0f, 34, 0.0f, 5},  // step 0.2 at the bottom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cells << " cells, cell " << c.selected);
        // Cells of the previous case are destroyed as well as dropped from the list, so no
        // leftovers take part in the next one.
        for (const auto& cell : screen->Cells) engine::Object::DestroyImmediate(cell->gameObjectPtr());
        screen->Cells.clear();
        Fill(c.cells);
        screen->ScrollBar->set_value(c.before);
        screen->SelectedIndex = c.selected;
        screen->UpdateScroll();
        EXPECT_FLOAT_EQ(screen->ScrollBar->value(), c.after);
        // When the rows all fit, only the bar's value is checked; the row given for that case is
        // not used.
        if (c.cells > 10) {
            EXPECT_EQ(screen->ScrollRow, c.row);
        }
    }
}

TEST_F(GridSelectScreenTest, OpeningSelectsAndFocusChangesMoveTheCursorAndTexts) {
    Fill(11);
    // Cell 3 has id 103, so it is the only collected one: the detail object must appear for it and
    // stay hidden for cell 0.
    GameState::Collection.Register(103, false);
    GameState::Collection.MarkCleared(103, false);
    // Shows the parts and hides the screen root, which gives Open a state it visibly has to
    // change.
    screen->ShowParts();
    EXPECT_TRUE(screen->Parts[0]->activeSelf());
    EXPECT_FALSE(screen->ScreenRoot->activeSelf());
    EXPECT_FALSE(screen->DetailObject->activeSelf());

    screen->Open();
    EXPECT_EQ(screen->SelectedCell.get(), screen->Cells[0].get()) << "the first cell without a stored one";
    EXPECT_TRUE(screen->ScreenRoot->activeSelf());
    // The cursor is moved under the selected cell, so a constant local offset puts it in the right
    // place on each of them.
    EXPECT_EQ(screen->Cursor->transform()->parent().get(), screen->Cells[0]->transformPtr());
    EXPECT_EQ(screen->Cursor->transform()->localPosition(), GridSelectScreen::CursorOffset);
    EXPECT_EQ(screen->DescriptionText->text(), RewardIconProvider::MissingText) << "no text for the id";
    EXPECT_FALSE(screen->DetailObject->activeSelf()) << "not collected";

    // The event is raised directly, in place of real focus movement; the screen finds the cell by
    // its game object.
    SelectableNavigation::Instance()->SelectionChanged.Invoke(screen->Cells[3]->gameObject());
    EXPECT_EQ(screen->SelectedIndex, 3);
    EXPECT_EQ(screen->Cursor->transform()->parent().get(), screen->Cells[3]->transformPtr());
    EXPECT_TRUE(screen->DetailObject->activeSelf()) << "collected";
    SelectableNavigation::Instance()->SelectionChanged.Invoke(screen->Cursor);
    EXPECT_EQ(screen->SelectedIndex, 3) << "an object that is no cell";

    // Closing clears SelectedCell but leaves SelectedIndex at 3, which is how the ignored focus
    // change below can be noticed.
    screen->Close();
    EXPECT_FALSE(screen->SelectedCell);
    EXPECT_FALSE(screen->DetailObject->activeSelf());
    SelectableNavigation::Instance()->SelectionChanged.Invoke(screen->Cells[5]->gameObject());
    EXPECT_EQ(screen->SelectedIndex, 3) << "closed screens follow no focus";
}

TEST_F(GridSelectScreenTest, TheLayoutSizesTheContentAndWaitsForTheSizeSource) {
    Fill(11);
    // The bar and the content height are set before the task first waits, so they can be checked
    // without a step.
    auto task = screen->LayoutAsync();
    EXPECT_FLOAT_EQ(screen->ScrollBar->value(), 1.0f);
    // Eleven cells need three rows, each 255 high with a gap of 40, less 11 at the end: 765 + 120
    // - 11 = 874.
    EXPECT_EQ(screen->Content->sizeDelta(), engine::Vector2(1500.0f, 3 * 255.0f + 3 * 40.0f - 11.0f));
    Player::Step(3);
    EXPECT_FALSE(task.IsCompleted()) << "no size source yet";
    auto source = UiObject("Size");
    ui::EnsureRectTransform(source.get())->set_sizeDelta({640.0f, 360.0f});
    // The waiting task looks for the source again on later frames, so setting it now lets the task
    // finish and copy the size to the frame.
    screen->SizeSource = source->transform();
    Player::Step(2);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(screen->Frame->sizeDelta(), engine::Vector2(640.0f, 360.0f));
}

TEST_F(GridSelectScreenTest, TheContentHeightCountsFiveSlotsARow) {
    struct Case {
        int slots;
        float height;
    };
    // Rows are rounded up: 5 slots take one row, 295 - 11 = 284, and a sixth opens a second, 590 -
    // 11 = 579. An empty grid has no rows and ends at -11.
    for (const Case& c : {Case{0, -11.0f}, Case{5, 284.0f}, Case{6, 579.0f}}) {
        SCOPED_TRACE(c.slots);
        for (const auto& cell : screen->Cells) engine::Object::DestroyImmediate(cell->gameObjectPtr());
        screen->Cells.clear();
        Fill(c.slots);
        auto task = screen->LayoutAsync();
        EXPECT_FLOAT_EQ(screen->Content->sizeDelta().y, c.height);
        EXPECT_FALSE(task.IsCompleted()) << "it still waits for its size source";
    }
}

// The sort order is separate from the id, so a list sorted by id would not match the expected one.
masterdata::ResidualThoughtsQuestDataT Quest(int32_t id, int32_t order) {
    masterdata::ResidualThoughtsQuestDataT row;
    row.Id = id, row.SortOrder = order, row.ImageKey = "quest" + std::to_string(id);
    return row;
}

TEST_F(GridSelectScreenTest, TheRefreshListsTheQuestsByOrderAndCountsTheCollectedOnes) {
    // Sorted by order the ids become 32, 34, 35, 31, 36, 33, which matches neither the table nor
    // the id order.
    t10::Host({t10::Table<ResidualThoughtsQuestData>(
        mdtest::DataFolder(), {Quest(31, 4), Quest(32, 1), Quest(33, 6), Quest(34, 2), Quest(35, 3), Quest(36, 5)})});
    // Two of the six quests are collected, which gives the counter its 2 and 6.
    for (int32_t id : {32, 36}) {
        GameState::Collection.Register(id, false);
        GameState::Collection.MarkCleared(id, false);
    }
    auto prefab = MakeCell("Slot");
    prefab->gameObject()->SetActive(false);
    screen->SlotPrefab = prefab->gameObject();
    auto picture = UiObject("Picture")->AddComponent<ui::Image>();
    // An image serves as the size source here. It has no size to give until it has a sprite, so
    // the refresh waits for that and then takes the sprite's 320 by 180.
    screen->SizeSource = picture;
    // Switched on beforehand, so that finding it hidden below proves the refresh did it.
    screen->ScreenRoot->SetActive(true);

    auto refreshed = screen->RefreshAsync();
    EXPECT_TRUE(screen->Parts[1]->activeSelf());
    EXPECT_FALSE(screen->ScreenRoot->activeSelf());
    // The slots are already filled although no frame has passed; only the frame's size is still
    // open.
    std::vector<int32_t> ids;
    for (const auto& cell : screen->Cells) ids.push_back(cell->Id);
    EXPECT_EQ(ids, (std::vector<int32_t>{32, 34, 35, 31, 36, 33}));
    EXPECT_EQ(screen->CounterText->text(), "2" + std::string(GridSelectScreen::CounterSeparator) + "6");
    EXPECT_FLOAT_EQ(screen->Content->sizeDelta().y, 579.0f);
    Player::Step(3);
    EXPECT_FALSE(refreshed.IsCompleted()) << "the picture has no sprite yet";
    picture->set_sprite(engine::Sprite::Create(nullptr, engine::Rect(0, 0, 320, 180), engine::Vector2(0.5f, 0.5f)));
    Player::Step(2);
    EXPECT_TRUE(refreshed.IsCompleted());
    EXPECT_EQ(screen->Frame->sizeDelta(), engine::Vector2(320.0f, 180.0f));

    // A second refresh refills the same slots; a slot it has no quest for is hidden and left out.
    const std::vector<Ref<CollectionEntryCell>> first = screen->Cells;
    // A seventh cell with only six quests, as if an earlier refresh had listed more.
    auto extra = MakeCell("Extra");
    screen->Cells.push_back(extra);
    screen->RefreshAsync();
    ASSERT_EQ(screen->Cells.size(), 7u);
    // The same cell objects come back in the same places, so references to them stay valid across
    // a refresh.
    EXPECT_TRUE(std::equal(first.begin(), first.end(), screen->Cells.begin()));
    EXPECT_FALSE(extra->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(screen->Content->sizeDelta().y, 579.0f) << "six shown slots, two rows";
    // Cell 5 is the first of the second row and would have the extra cell, index 6, on its right;
    // a hidden slot must not be reachable.
    screen->RebuildNavigation();
    EXPECT_FALSE(screen->Cells[5]->GetComponent<ui::Selectable>()->navigation().selectOnRight)
        << "no way into the hidden slot";
}

// The collection grid's refresh: equal orders keep the table order, nothing collected counts 0 of
// all rows, and a second refresh reuses the cells with the collected state of the moment.
TEST_F(GridSelectScreenTest, TheRefreshKeepsTableOrderForEqualOrdersAndRecountsOnTheReusedCells) {
    // Quests 42 and 44 share order 1, and 41 and 43 share order 2. A stable sort keeps each pair
    // as the table has it: 42, 44, 41, 43.
    t10::Host({t10::Table<ResidualThoughtsQuestData>(mdtest::DataFolder(),
                                                    {Quest(41, 2), Quest(42, 1), Quest(43, 2), Quest(44, 1)})});
    auto prefab = MakeCell("Slot");
    prefab->gameObject()->SetActive(false);
    screen->SlotPrefab = prefab->gameObject();
    // This source is a transform with nothing to wait for, so two steps are enough for the task to
    // finish.
    screen->SizeSource = UiObject("Source")->transform();

    auto refreshed = screen->RefreshAsync();
    Player::Step(2);
    EXPECT_TRUE(refreshed.IsCompleted());
    std::vector<int32_t> ids;
    for (const auto& cell : screen->Cells) ids.push_back(cell->Id);
    EXPECT_EQ(ids, (std::vector<int32_t>{42, 44, 41, 43}));
    EXPECT_EQ(screen->CounterText->text(), "0" + std::string(GridSelectScreen::CounterSeparator) + "4");
    // Cell 2 holds quest 41, the one collected further down, so its view is checked before and
    // after.
    EXPECT_FALSE(screen->Cells[2]->KnownView->activeSelf());

    // The collection changes between the refreshes, so a state kept from the first one would show
    // up in the view or in the counter.
    GameState::Collection.Register(41, false);
    GameState::Collection.MarkCleared(41, false);
    const std::vector<Ref<CollectionEntryCell>> first = screen->Cells;
    auto again = screen->RefreshAsync();
    Player::Step(2);
    EXPECT_TRUE(again.IsCompleted());
    // Equal lists mean that no cell was added, replaced or moved.
    EXPECT_EQ(screen->Cells, first);
    EXPECT_TRUE(screen->Cells[2]->KnownView->activeSelf()) << "the reused cell shows 41 collected";
    EXPECT_FALSE(screen->Cells[2]->NotCollectedView->activeSelf());
    EXPECT_EQ(screen->CounterText->text(), "1" + std::string(GridSelectScreen::CounterSeparator) + "4");
}

}  // namespace grid_select_screen_test

}  // namespace orvane
