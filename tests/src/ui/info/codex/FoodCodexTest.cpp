// The food codex over tables of its own: the codex foods by id, the rows relabelled between two
// openings, the detail of the cursor's row every frame with its picture held once per shown row,
// the panels with the cursor disabled, a mouse click, and an empty codex.
#include "src/ui/info/codex/CodexFixture.h"

#include "boot/AssetAddress.h"
#include "foundation/state/GameState.h"
#include "masterdata/tables/FoodData.h"
#include "masterdata/tables/ItemEffectData.h"
#include "ui/info/codex/FoodCodexModel.h"
#include "ui/info/codex/FoodCodexScreen.h"
#include "ui/info/codex/FoodCodexView.h"
#include "ui/info/text/MenuTextKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace food_codex_test {

using namespace codex_fixture;
using orvane::CodexRowButton;
using orvane::FoodCodexModel;
using orvane::FoodCodexScreen;
using orvane::FoodCodexView;
using orvane::FoodData;
using orvane::GameState;

// Kept as a std::string so it can stand in the expected label lists next to the literal names.
const std::string Placeholder(orvane::MenuTextKeys::MissingTextFallback);

orvane::masterdata::FoodDataT Food(int32_t id, bool listed, int32_t group, const std::string& image) {
    orvane::masterdata::FoodDataT row;
    row.Id = id;
    row.Listed = listed;
    row.EffectGroupId = group;
    row.ImageName = image;
    return row;
}

// Effects hang on a food through the group: GroupId matches the food's EffectGroupId, while Id
// only tells the effects apart.
orvane::masterdata::ItemEffectDataT Effect(int32_t id, int32_t group, orvane::ItemEffectKind kind, int32_t amount) {
    orvane::masterdata::ItemEffectDataT row;
    row.Id = id;
    row.GroupId = group;
    row.Kind = kind;
    row.Amount = amount;
    return row;
}

// Tests install the tables first, then build a FoodPage and open it. Obtain comes before the
// opening that is to show the food, since the rows are labelled on opening.
class FoodCodexTest : public CodexTest {
protected:
    // Codex foods 3 (group 7, two effects), 5 (group 8, none), 9 (no picture); 4 is not in the codex.
    void Install(bool withFoods = true) {
        // Given out of id order, so the 3, 5, 9 expected later has to come from sorting. Food 4
        // shares group 7 but is not listed, so it must drop out.
        if (withFoods)
            content.Rows<FoodData>({Food(9, true, 7, "none"), Food(4, false, 7, "pear"), Food(3, true, 7, "apple"),
                                    Food(5, true, 8, "plum")});
        else
            content.Rows<FoodData>({Food(4, false, 7, "pear")});
        // Effect 2 sits between the two of group 7 but belongs to group 6, which no food here
        // uses; it must not turn up in any text.
        content.Rows<orvane::ItemEffectData>({Effect(1, 7, orvane::ItemEffectKind::Recovery, 30),
                                              Effect(2, 6, orvane::ItemEffectKind::Money, 1),
                                              Effect(3, 7, orvane::ItemEffectKind::MealMoney, 5)});
        content.Table(std::string(orvane::MenuTextKeys::FoodNameTable), {{"3", "Apple"}, {"5", "Plum"}, {"9", "Nut"}});
        // Food 9 has a name but no text here, so its detail falls back to the placeholder.
        content.Table(std::string(orvane::MenuTextKeys::ItemEffectTextTable), {{"3", "Crisp."}, {"5", "Sour."}});
        // The key is the effect's kind and {value} takes its amount: Recovery with 30 reads "Heals
        // 30".
        content.Table(std::string(orvane::MenuTextKeys::ItemEffectFormatTable),
                      {{"Recovery", "Heals {value}"}, {"MealMoney", "Money +{value}"}});
        // Only these two pictures exist. The name "none" of food 9 leads to no sprite, which is
        // the missing picture case.
        content.Sprite(orvane::AssetAddress::ItemImage("apple"));
        content.Sprite(orvane::AssetAddress::ItemImage("plum"));
        // Comes last, after the rows, tables and sprites have all been handed over.
        content.Start();
    }

    // The page inactive until Open: the screen opens when it is enabled.
    struct FoodPage {
        Ref<GameObject> object;
        Ref<FoodCodexView> view;
        Ref<FoodCodexScreen> screen;
        // Built by its initializer before the constructor body runs, so its scroll view and cursor
        // are ready to be wired to the view below.
        ListView rows{"Rows"};

        FoodPage() {
            object = testsupport::UiObject("FoodCodex");
            // Inactive before the components are added: otherwise the screen would open at once,
            // with no View and none of its widgets set.
            object->SetActive(false);
            view = object->AddComponent<FoodCodexView>();
            screen = object->AddComponent<FoodCodexScreen>();
            screen->View = view;
            view->RowScrollView = rows.scroll;
            view->RowCursor = rows.cursor;
            auto prefab = testsupport::UiObject("RowPrefab");
            ui::EnsureRectTransform(prefab.get())->set_sizeDelta({100.0f, 20.0f});
            auto button = prefab->AddComponent<CodexRowButton>();
            button->Button = prefab->AddComponent<ui::Button>();
            button->Label = Child(prefab, "Label")->AddComponent<ui::TextMeshProUGUI>();
            prefab->SetActive(false);
            view->RowPrefab = button;
            view->ItemImage = testsupport::UiObject("Picture")->AddComponent<ui::Image>();
            view->NoImageMark = testsupport::UiObject("NoImage")->AddComponent<ui::Image>();
            view->EffectsText = Text("Effects");
            view->FoodText = Text("FoodText");
            view->DetailPanel = testsupport::UiObject("Detail");
            view->NotObtainedPanel = testsupport::UiObject("NotObtained");
        }
        // The page goes first, so the screen has filled the list before the list's own object,
        // which carries the cursor, becomes active.
        void Open() {
            object->SetActive(true);
            rows.scroll->gameObject()->SetActive(true);
        }
        // The reverse of Open: the list and its cursor go first, then the page, whose disabling
        // drops the subscription and releases the picture. Each test ends with it.
        void Close() {
            rows.scroll->gameObject()->SetActive(false);
            object->SetActive(false);
        }
        // Reads the texts the rows show at this moment, in row order, so it can be compared before
        // and after a reopening.
        std::vector<std::string> Labels() const {
            std::vector<std::string> labels;
            for (const auto& row : view->RowButtons) labels.push_back(row->Label->text());
            return labels;
        }
        bool Detail() const { return view->DetailPanel->activeSelf(); }
        bool NotObtained() const { return view->NotObtainedPanel->activeSelf(); }
    };

    // Obtained means that the id is in this static list; a row's flag and the choice of panel
    // follow from it.
    static void Obtain(int32_t id) { GameState::PurchasedIds.push_back(id); }
};

TEST_F(FoodCodexTest, TheCodexListsItsFoodsByIdAndShowsTheFirstRowAtOnce) {
    Install();
    Obtain(3);
    // A model made without any page already leaves out food 4, so the filter belongs to the model
    // and not to the view.
    EXPECT_EQ(FoodCodexModel().Rows().size(), 3u);
    FoodPage page;
    page.Open();
    ASSERT_TRUE(page.screen->Model());
    std::vector<int32_t> ids;
    for (const auto& row : page.screen->Model()->Rows()) ids.push_back(row->Id());
    EXPECT_EQ(ids, (std::vector<int32_t>{3, 5, 9}));
    // Only food 3 is obtained, so foods 5 and 9 hide under the placeholder although the name table
    // knows them.
    EXPECT_EQ(page.Labels(), (std::vector<std::string>{"Apple", Placeholder, Placeholder}));
    EXPECT_FALSE(page.view->RowButtons[0]->Flag);
    EXPECT_TRUE(page.view->RowButtons[1]->Flag) << "the flag marks a food not yet obtained";

    // Before any frame: the subscription received the current row 0.
    EXPECT_TRUE(page.Detail());
    EXPECT_FALSE(page.NotObtained());
    // One line for each effect of group 7, each ending in a line break, the last one too: effect 1
    // gives 30, effect 3 gives 5.
    EXPECT_EQ(page.view->EffectsText->text(), "Heals 30\nMoney +5\n");
    EXPECT_EQ(page.view->FoodText->text(), "Crisp.");
    EXPECT_TRUE(page.view->ItemImage->enabled());
    EXPECT_FALSE(page.view->NoImageMark->enabled());
    page.Close();
}

TEST_F(FoodCodexTest, AFoodObtainedBetweenTwoOpeningsIsRelabelledAndNoRowIsCreatedTwice) {
    Install();
    FoodPage page;
    page.Open();
    // Copies the references, so the comparison after the second opening is about the same row
    // objects and not about equal labels.
    const std::vector<Ref<CodexRowButton>> first = page.view->RowButtons;
    EXPECT_EQ(page.Labels(), (std::vector<std::string>{Placeholder, Placeholder, Placeholder}));
    page.Close();
    Obtain(5);
    page.Open();
    EXPECT_EQ(page.view->RowButtons, first);
    // Counts the children of the content, which would also reveal rows created again but missing
    // from RowButtons.
    EXPECT_EQ(page.rows.scroll->content()->childCount(), 3);
    EXPECT_EQ(page.Labels(), (std::vector<std::string>{Placeholder, "Plum", Placeholder}));
    EXPECT_EQ(page.view->RowButtons[1]->Button->onClick().runtimeListenerCount(), 1) << "no listener added again";
    // The subscription lives as long as an opening: one while open, even the second time, and none
    // after Close.
    EXPECT_EQ(page.screen->SubscriptionCount(), 1);
    page.Close();
    EXPECT_EQ(page.screen->SubscriptionCount(), 0);
}

TEST_F(FoodCodexTest, TheDetailFollowsTheCursorEveryFrameAndHoldsOnePicturePerShownRow) {
    Install();
    Obtain(3);
    Obtain(5);
    FoodPage page;
    page.Open();
    Player::Step(3);
    EXPECT_EQ(page.rows.cursor->CurrentIndex(), 0);
    ASSERT_TRUE(page.view->Picture().IsHeld());
    // Kept to compare over the next five frames: the detail is refreshed every frame, but an
    // unchanged row must not load its picture again.
    const auto apple = page.view->Picture().Sprite();
    Player::Step(5);
    EXPECT_EQ(page.view->Picture().Sprite(), apple) << "the same row keeps the picture it loaded";

    // Moves the focus through the event system, as navigation would; the cursor picks up the
    // selected row and passes its index on to SelectedRow.
    events->SetSelectedGameObject(page.view->RowButtons[1]->gameObject());
    Player::Step(2);
    EXPECT_EQ(page.view->SelectedRow.Value(), 1);
    EXPECT_EQ(page.view->Picture().Address(), orvane::AssetAddress::ItemImage("plum"));
    EXPECT_EQ(page.view->EffectsText->text(), "") << "no effect of group 8: the initial text alone";
    EXPECT_EQ(page.view->FoodText->text(), "Sour.");
    EXPECT_TRUE(page.view->ItemImage->enabled());

    // Row 2 is food 9, not obtained: the panels swap, the text empties and the plum picture is let
    // go.
    events->SetSelectedGameObject(page.view->RowButtons[2]->gameObject());
    Player::Step(2);
    EXPECT_FALSE(page.Detail());
    EXPECT_TRUE(page.NotObtained());
    EXPECT_FALSE(page.view->Picture().IsHeld()) << "the picture of the row left is released";
    EXPECT_EQ(page.view->FoodText->text(), "");
    EXPECT_TRUE(page.view->NoImageMark->enabled());

    events->SetSelectedGameObject(page.view->RowButtons[0]->gameObject());
    Player::Step(2);
    EXPECT_TRUE(page.view->Picture().IsHeld());
    page.Close();
    EXPECT_FALSE(page.view->Picture().IsHeld()) << "closing releases the picture";
}

TEST_F(FoodCodexTest, AFoodWhosePictureIsMissingShowsTheNoImageMark) {
    Install();
    Obtain(9);
    FoodPage page;
    page.Open();
    // Cursor and screen are put on the same row by hand, so the detail can be read without
    // stepping a frame.
    page.view->RowCursor->SetCurrentIndex(2);
    page.screen->OnRow(2);
    EXPECT_TRUE(page.Detail());
    EXPECT_FALSE(page.view->ItemImage->enabled());
    EXPECT_TRUE(page.view->NoImageMark->enabled());
    EXPECT_EQ(page.view->FoodText->text(), orvane::MenuTextKeys::MissingTextFallback);
    page.Close();
}

TEST_F(FoodCodexTest, WithTheCursorDisabledNeitherPanelShows) {
    Install();
    Obtain(3);
    FoodPage page;
    page.Open();
    // With the cursor off, the next frame hides both panels, even though row 0 is an obtained
    // food.
    page.view->RowCursor->set_enabled(false);
    Player::Step();
    EXPECT_FALSE(page.Detail());
    EXPECT_FALSE(page.NotObtained());
    // Row 1 is food 5, not obtained, and would bring up its panel if the cursor were enabled.
    page.screen->OnRow(1);
    EXPECT_FALSE(page.NotObtained()) << "a food not obtained leaves the panel as it was";

    // Turns the cursor back on and makes row 0 current at once; the detail panel itself only
    // returns with the next frame.
    page.screen->ResetCursor();
    EXPECT_TRUE(page.view->RowCursor->enabled());
    EXPECT_EQ(page.view->CurrentRow, page.view->RowButtons[0]);
    Player::Step();
    EXPECT_TRUE(page.Detail());
    page.Close();
}

TEST_F(FoodCodexTest, AClickSetsTheRowAndTheCursorTakesOverNextFrame) {
    Install();
    FoodPage page;
    page.Open();
    Player::Step(2);
    std::vector<int32_t> shown;
    // Subscribing delivers the current value first; Skip(1) drops it, so the first entry of shown
    // is the click's.
    auto watch = page.view->SelectedRow.AsObservable().Skip(1).Subscribe([&](const int32_t& row) { shown.push_back(row); });
    page.view->RowButtons[2]->Button->onClick().Invoke();
    EXPECT_EQ(page.view->SelectedRow.Value(), 2);
    EXPECT_TRUE(page.NotObtained());
    // The click wrote 2 directly and its panel showed without a frame. The cursor never moved, so
    // its frame writes 0 back.
    Player::Step();
    EXPECT_EQ(page.view->SelectedRow.Value(), 0) << "the cursor stayed on row 0";
    EXPECT_EQ(shown.front(), 2);
    // The callback refers to the local vector, so it is detached before that goes out of scope.
    watch.Dispose();
    page.Close();
}

// Only the unlisted food 4 is installed, so the food table has a row while the codex has none.
TEST_F(FoodCodexTest, AnEmptyCodexShowsAnEmptyList) {
    Install(false);
    FoodPage page;
    page.Open();
    EXPECT_TRUE(page.view->RowButtons.empty());
    EXPECT_FALSE(page.view->CurrentRow);
    EXPECT_FALSE(page.view->RowCursor->DefaultItem);
    Player::Step(3);
    EXPECT_FALSE(page.Detail());
    EXPECT_FALSE(page.NotObtained());
    EXPECT_FALSE(page.view->NoImageMark->enabled());
    // With no rows there is no first item to return to and no index 0 to show; both calls have to
    // do nothing.
    page.screen->ResetCursor();
    page.screen->OnRow(0);
    Player::Step();
    page.Close();
    // A second opening takes the path that reuses existing rows, here with none to reuse.
    page.Open();
    EXPECT_TRUE(page.view->RowButtons.empty());
    page.Close();
}

}  // namespace food_codex_test
