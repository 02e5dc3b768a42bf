// The recipe list over tables of its own: recipes by their smaller food, discovered ones named and
// shown with both foods, the others under the placeholder and the undiscovered panel, a re-enable
// that refreshes them, a food without a row, the two pictures held and let go, and an empty table.
#include "src/ui/info/codex/CodexFixture.h"

#include "boot/AssetAddress.h"
#include "foundation/state/GameState.h"
#include "masterdata/tables/Combination.h"
#include "masterdata/tables/FoodData.h"
#include "ui/info/codex/FoodListCatalog.h"
#include "ui/info/codex/FoodListPage.h"
#include "ui/info/codex/FoodListView.h"
#include "ui/info/text/MenuTextKeys.h"
#include "ui/menu/widgets/NavigableRow.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace food_list_test {

using namespace codex_fixture;
using orvane::Combination;
using orvane::FoodListPage;
using orvane::FoodListView;
using orvane::GameState;
using orvane::NavigableRow;

const std::string Placeholder(orvane::MenuTextKeys::MissingTextFallback);

// The two foods come in no fixed order: recipe 100 has 5 before 2. Sorting looks at the smaller
// one, the detail keeps the order given.
orvane::masterdata::CombinationT Recipe(int32_t id, int32_t a, int32_t b) {
    orvane::masterdata::CombinationT row;
    row.Id = id;
    row.FoodA = a;
    row.FoodB = b;
    return row;
}

orvane::masterdata::FoodDataT FoodRow(int32_t id, const std::string& image) {
    orvane::masterdata::FoodDataT row;
    row.Id = id;
    row.ImageName = image;
    return row;
}

// Tests install the tables, build a ListPage and enable it. Rows are looked up by recipe id and
// not by position, because two recipes share their smaller food.
class FoodListTest : public CodexTest {
protected:
    // Recipes 100 (foods 5 and 2), 101 (8, 6), 102 (2, 9), 103 (1, 77: no food row).
    void Install(bool withRecipes = true) {
        // The smaller foods are 2, 6, 2 and 1, so the list runs 103, then 100 and 102 in either
        // order, then 101. Sorting by recipe id or by FoodA would give another order.
        if (withRecipes)
            content.Rows<Combination>({Recipe(100, 5, 2), Recipe(101, 8, 6), Recipe(102, 2, 9), Recipe(103, 1, 77)});
        else
            content.Rows<Combination>({});
        // Shuffled on purpose of the order check: the catalog has to list them as 1, 2, 5, 6, 8,
        // 9. There is no row for 77.
        content.Rows<orvane::FoodData>({FoodRow(9, "fig"), FoodRow(2, "bean"), FoodRow(5, "corn"), FoodRow(1, "rice"),
                                        FoodRow(6, "kale"), FoodRow(8, "leek")});
        // Keys are "Meal" followed by the recipe id. Recipe 101 has no name, and no test discovers
        // it.
        content.Table(std::string(orvane::MenuTextKeys::MealNameTable),
                      {{"Meal100", "Corn Soup"}, {"Meal102", "Fig Beans"}, {"Meal103", "Rice Ball"}});
        // Foods 6 and 8, used by recipe 101 alone, have neither a name here nor a sprite below.
        content.Table(std::string(orvane::MenuTextKeys::FoodNameTable),
                      {{"2", "Bean"}, {"5", "Corn"}, {"9", "Fig"}, {"1", "Rice"}});
        content.Table(std::string(orvane::MenuTextKeys::FoodEntryTextTable), {{"FoodEntry100", "Warm and sweet."}});
        for (const char* image : {"fig", "bean", "corn", "rice"}) content.Sprite(orvane::AssetAddress::ItemImage(image));
        content.Start();
    }

    struct ListPage {
        Ref<GameObject> object;
        Ref<FoodListView> view;
        Ref<FoodListPage> page;
        // Built before the constructor body, which hands its scroll view and cursor to the view.
        ListView list{"Recipes"};

        ListPage() {
            object = testsupport::UiObject("RecipePage");
            // Inactive until Enable, so the page does not start on a view whose fields are still
            // empty.
            object->SetActive(false);
            view = object->AddComponent<FoodListView>();
            page = object->AddComponent<FoodListPage>();
            page->View = view;
            view->ScrollView = list.scroll;
            view->Cursor = list.cursor;
            auto prefab = testsupport::UiObject("RowPrefab");
            ui::EnsureRectTransform(prefab.get())->set_sizeDelta({100.0f, 20.0f});
            auto row = prefab->AddComponent<NavigableRow>();
            // The row's button is the highlight component itself, and the label hangs on it;
            // Labels reads it by that path.
            row->Button = prefab->AddComponent<orvane::CursorTargetHighlight>();
            row->Button->Label = Child(prefab, "Label")->AddComponent<ui::TextMeshProUGUI>();
            prefab->SetActive(false);
            view->RowPrefab = row;
            view->FirstFoodName = Text("FirstName");
            view->SecondFoodName = Text("SecondName");
            view->RecipeText = Text("RecipeText");
            // Each food has a picture and a placeholder. A discovered recipe turns the picture on,
            // an undiscovered one the placeholder, and with the cursor disabled the placeholder is
            // off as well.
            view->FirstFoodPicture = testsupport::UiObject("FirstPicture")->AddComponent<ui::Image>();
            view->SecondFoodPicture = testsupport::UiObject("SecondPicture")->AddComponent<ui::Image>();
            view->FirstFoodPlaceholder = testsupport::UiObject("FirstPlaceholder")->AddComponent<ui::Image>();
            view->SecondFoodPlaceholder = testsupport::UiObject("SecondPlaceholder")->AddComponent<ui::Image>();
            view->DiscoveredPanel = testsupport::UiObject("Discovered");
            view->UndiscoveredPanel = testsupport::UiObject("Undiscovered");
        }
        // Page first, list second, so the rows exist before the list's object and the cursor on it
        // become active.
        void Enable() {
            object->SetActive(true);
            list.scroll->gameObject()->SetActive(true);
        }
        // List first, then the page, whose disabling releases both pictures.
        void Disable() {
            list.scroll->gameObject()->SetActive(false);
            object->SetActive(false);
        }
        std::vector<std::string> Labels() const {
            std::vector<std::string> labels;
            for (const auto& row : view->Rows) labels.push_back(row->Button->Label->text());
            return labels;
        }
        // Reads the ids from the records bound to the rows, so the order is checked even where the
        // labels are all placeholders.
        std::vector<int32_t> Ids() const {
            std::vector<int32_t> ids;
            for (const auto& row : view->Rows) ids.push_back(row->Record()->Id());
            return ids;
        }
        // Gives -1 for an id without a row. In FocusRow that turns into a huge unsigned index, and
        // at() throws instead of reading past the rows.
        int32_t IndexOf(int32_t id) const {
            for (size_t i = 0; i < view->Rows.size(); ++i)
                if (view->Rows[i]->Record()->Id() == id) return static_cast<int32_t>(i);
            return -1;
        }
        bool Discovered() const { return view->DiscoveredPanel->activeSelf(); }
        bool Undiscovered() const { return view->UndiscoveredPanel->activeSelf(); }
    };

    // Selects the row's object in the event system and gives the cursor two frames to take it over
    // and the details to follow. The list has to be enabled already.
    void FocusRow(ListPage& page, int32_t id) {
        events->SetSelectedGameObject(page.view->Rows.at(static_cast<size_t>(page.IndexOf(id)))->gameObject());
        Player::Step(2);
    }
    // Discovered means that the id is in this static list; it has to be there before the Enable
    // that is to name the recipe.
    static void Discover(int32_t id) { GameState::KnownCombinationIds.push_back(id); }
};

TEST_F(FoodListTest, RecipesAreSortedByTheirSmallerFoodAndOnlyDiscoveredOnesAreNamed) {
    Install();
    Discover(100);
    ListPage page;
    page.Enable();
    const std::vector<int32_t> ids = page.Ids();
    // Asserted, as the ids are read by position right after.
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids[0], 103);
    EXPECT_EQ((std::set<int32_t>{ids[1], ids[2]}), (std::set<int32_t>{100, 102})) << "smaller food 2: either order";
    EXPECT_EQ(ids[3], 101);
    std::vector<int32_t> foods;
    for (const auto& food : page.page->Catalog()->Foods()) foods.push_back(food->Id());
    EXPECT_EQ(foods, (std::vector<int32_t>{1, 2, 5, 6, 8, 9}));
    // Only recipe 100 is discovered; 102 and 103 have names in the table too and must still read
    // as the placeholder.
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(page.Labels()[i], ids[i] == 100 ? "Corn Soup" : Placeholder) << ids[i];

    // Row 0 (103) is not discovered: the undiscovered panel from the first frame on.
    EXPECT_TRUE(page.Undiscovered());
    EXPECT_FALSE(page.Discovered());
    // An undiscovered row swaps the widgets too: the placeholder image is on and the name text is
    // off.
    EXPECT_TRUE(page.view->FirstFoodPlaceholder->enabled());
    EXPECT_FALSE(page.view->FirstFoodName->enabled());

    FocusRow(page, 100);
    EXPECT_TRUE(page.Discovered());
    EXPECT_FALSE(page.Undiscovered());
    // Corn comes first because FoodA is 5, although the recipe is sorted under food 2.
    EXPECT_EQ(page.view->FirstFoodName->text(), "Corn");
    EXPECT_EQ(page.view->SecondFoodName->text(), "Bean");
    EXPECT_EQ(page.view->RecipeText->text(), "Warm and sweet.");
    EXPECT_TRUE(page.view->FirstFoodPicture->enabled());
    EXPECT_TRUE(page.view->SecondFoodPicture->sprite());
    EXPECT_FALSE(page.view->SecondFoodPlaceholder->enabled());
    EXPECT_EQ(page.view->FirstPicture().Address(), orvane::AssetAddress::ItemImage("corn"));

    // Going from a discovered row to an undiscovered one must switch the recipe text off again.
    FocusRow(page, 101);
    EXPECT_TRUE(page.Undiscovered());
    EXPECT_FALSE(page.view->RecipeText->enabled());
    page.Disable();
    EXPECT_FALSE(page.view->FirstPicture().IsHeld()) << "disabling releases both pictures";
    EXPECT_FALSE(page.view->SecondPicture().IsHeld());
}

TEST_F(FoodListTest, AReEnableKeepsTheRowsRefreshesThemAndSelectsTheFirst) {
    Install();
    ListPage page;
    page.Enable();
    const std::vector<Ref<NavigableRow>> rows = page.view->Rows;
    // Recipe 101 has the largest smaller food, 6, so it is the last row, index 3.
    FocusRow(page, 101);
    EXPECT_EQ(page.view->SelectedIndex.Value(), 3);
    page.Disable();

    // Discovered while the page is off: the kept row 0 has to change its label on the next Enable.
    Discover(103);
    page.Enable();
    EXPECT_EQ(page.view->Rows, rows);
    EXPECT_EQ(page.list.scroll->content()->childCount(), 4);
    EXPECT_EQ(page.Labels()[0], "Rice Ball");
    // Back at the first row before any frame has run. The two frames below show that the cursor
    // does not bring index 3 back.
    EXPECT_EQ(page.view->SelectedIndex.Value(), 0);
    EXPECT_EQ(page.view->CurrentRow, rows[0]);
    Player::Step(2);
    EXPECT_EQ(page.view->SelectedIndex.Value(), 0);
    EXPECT_TRUE(page.Discovered());
    EXPECT_EQ(page.view->FirstFoodName->text(), "Rice");
    // Recipe 103 pairs food 1 with 77. The missing half falls back on its own, while the first
    // food keeps its name and picture.
    EXPECT_EQ(page.view->SecondFoodName->text(), Placeholder) << "food 77 has no name";
    EXPECT_FALSE(page.view->SecondFoodPicture->enabled()) << "nor a row: no picture";
    EXPECT_FALSE(page.view->SecondFoodPicture->sprite());
    EXPECT_TRUE(page.view->FirstFoodPicture->enabled());
    page.Disable();
}

// These rows start without outer neighbours, so both ends of the chain lead nowhere, and moving
// past the first or last row keeps the focus in the list.
TEST_F(FoodListTest, TheRowsAreChainedUpAndDown) {
    Install();
    ListPage page;
    page.Enable();
    const auto& rows = page.view->Rows;
    EXPECT_FALSE(rows[0]->Button->navigation().selectOnUp);
    EXPECT_EQ(rows[0]->Button->navigation().selectOnDown.get(), rows[1]->Button.get());
    EXPECT_EQ(rows[3]->Button->navigation().selectOnUp.get(), rows[2]->Button.get());
    EXPECT_FALSE(rows[3]->Button->navigation().selectOnDown);
    page.Disable();
}

TEST_F(FoodListTest, WithTheCursorDisabledThePanelsAndDetailsAreOff) {
    Install();
    Discover(103);
    ListPage page;
    page.Enable();
    Player::Step();
    EXPECT_TRUE(page.Discovered());
    page.view->Cursor->set_enabled(false);
    Player::Step();
    EXPECT_FALSE(page.Discovered());
    EXPECT_FALSE(page.Undiscovered());
    EXPECT_FALSE(page.view->FirstFoodName->enabled());
    EXPECT_FALSE(page.view->FirstFoodPlaceholder->enabled());
    // The cursor was switched off above; after the reset a single frame is enough for the panel of
    // row 0 to return.
    page.view->ResetSelection();
    Player::Step();
    EXPECT_TRUE(page.Discovered());
    page.Disable();
}

TEST_F(FoodListTest, AnEmptyRecipeTableShowsAnEmptyList) {
    Install(false);
    ListPage page;
    page.Enable();
    EXPECT_TRUE(page.view->Rows.empty());
    EXPECT_FALSE(page.view->CurrentRow);
    Player::Step(3);
    EXPECT_FALSE(page.Discovered());
    EXPECT_FALSE(page.Undiscovered());
    // Called with no rows at all: neither may reach for a first row or turn on the undiscovered
    // panel.
    page.view->ResetSelection();
    page.view->OnSelectionChanged();
    EXPECT_FALSE(page.Undiscovered());
    page.Disable();
    // Enabling again with nothing to refresh must not create a row either.
    page.Enable();
    EXPECT_TRUE(page.view->Rows.empty());
    page.Disable();
}

}  // namespace food_list_test
