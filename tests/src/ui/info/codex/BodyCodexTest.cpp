// The body codex over tables of its own: the listing rules (listed, hidden kind 2, the order, the
// special tab 0 and no tab for kind 9999), the unlock test, and the page on a small scene: tabs,
// rows with locked placeholders, the detail with texts, pictures and the model, an empty tab, the
// return to the tabs on cancel and the handles let go on close.
#include "src/ui/info/codex/CodexFixture.h"

#include "boot/AssetAddress.h"
#include "foundation/state/GameState.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "masterdata/tables/BodyData.h"
#include "presentation/focus/SelectableNavigation.h"
#include "ui/info/codex/BodyCodexModel.h"
#include "ui/info/codex/BodyCodexScreen.h"
#include "ui/info/codex/BodyCodexView.h"
#include "ui/info/text/CharacterTextKeys.h"
#include "ui/info/text/MenuTextKeys.h"
#include "ui/menu/catalogue/CommonText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace body_codex_test {

using namespace codex_fixture;
using orvane::BodyCodexModel;
using orvane::BodyCodexScreen;
using orvane::BodyCodexView;
using orvane::BodyData;
using orvane::CodexRowButton;
using orvane::CodexTabButton;
using orvane::GameState;
using orvane::SelectableNavigation;

// Expected in two places: as the label of a locked row, and as the name of tab 4, for which
// Install gives no text.
const std::string Placeholder(orvane::MenuTextKeys::MissingTextFallback);

// One body in short form. It is filled by position, so the field order is part of every table in
// these tests, and a row can stop early and leave the rest at their defaults: {22, "2", 0, 0,
// true} is a special body that is listed, not hidden and without a key.
struct Body {
    int64_t id;
    std::string kind;
    int32_t primary = 0;
    int32_t secondary = 0;
    // Moves the body to tab 0 and out of the tab of its kind: 21 and 22 have kind "2", yet tab 2
    // shows just 23.
    bool featured = false;
    bool listed = true;
    // The value 2 keeps a body out even when listed is true; 0 and 1 let it through.
    int32_t hidden = 0;
    // The stem for the illustration, portrait and description keys. Left empty, the body has none
    // of the three.
    std::string key = "";
    int32_t kindValue = 0;
};

// Turns the short form into a table row. The flag key comes from the id, so body 11 answers to
// "flag_11", which the unlock test sets by that name.
orvane::masterdata::BodyDataT Row(const Body& b) {
    orvane::masterdata::BodyDataT row;
    row.Id = b.id;
    row.CategoryKey = b.kind;
    row.CatalogueOrder = b.primary;
    row.BodyNumber = b.secondary;
    row.IsFeatured = b.featured;
    row.IsCollectible = b.listed;
    row.CatalogueKind = b.hidden;
    row.IllustrationKey = b.key;
    // An empty key must stay empty here, or a body without pictures would ask for "portrait_".
    // With "owl" the row does name portrait_owl and desc_owl, but Install registers neither, which
    // gives the tests a body with missing content.
    row.PortraitName = b.key.empty() ? "" : "portrait_" + b.key;
    row.DescriptionKey = b.key.empty() ? "" : "desc_" + b.key;
    row.ObtainedFlagKey = "flag_" + std::to_string(b.id);
    row.Kind = b.kindValue;
    return row;
}

// Reduces rows to their ids in the order given, so one comparison checks both which bodies are
// listed and how they are sorted.
std::vector<int64_t> Ids(const std::vector<BodyData>& rows) {
    std::vector<int64_t> ids;
    for (const auto& row : rows) ids.push_back(row->Id());
    return ids;
}

// Adds the body tables and two ways to unlock a body to the shared codex fixture. Each test calls
// Install before it builds a model or a page, since both read these tables. The unlock helpers
// write to global game state and to the status registry, not to the page.
class BodyCodexTest : public CodexTest {
protected:
    // Kind 1: 11, 12, 13 (13 and 12 share the primary order), 14 not listed, 15 hidden kind 2;
    // kind 2: 21 and 22 special; kind 9999: 99; kind 3: none.
    void Install(std::vector<Body> bodies = {}) {
        // An empty argument means the default set, so this helper can't install a table without
        // bodies. The default rows are not in display order: 13 stands before 11 and 12, so a list
        // that kept the table order would fail the sorting checks.
        if (bodies.empty())
            bodies = {{13, "1", 2, 5, false, true, 0, "fox", 1}, {11, "1", 1, 9},  {12, "1", 2, 5},
                      {14, "1", 0, 0, false, false},           {15, "1", 0, 0, false, true, 2},
                      {21, "2", 1, 1, true, true, 0, "owl"},   {22, "2", 0, 0, true}, {23, "2", 3, 3},
                      {99, "9999", 0, 0}};
        std::vector<orvane::masterdata::BodyDataT> rows;
        for (const auto& b : bodies) rows.push_back(Row(b));
        content.Rows<BodyData>(rows);
        content.Table(std::string(BodyCodexModel::CodexTable),
                      {{std::string(BodyCodexModel::SpecialTabKey), "Special"},
                       {std::string(BodyCodexModel::RowHintKey), "Pick a body"},
                       {std::string(BodyCodexModel::TabHintKey), "Pick a kind"}});
        // Kind 3 has a name but no bodies, and kind 4 has no name at all. Both still get a tab,
        // the first empty and the second titled with the placeholder.
        content.Table(std::string(orvane::CommonText::TableB), {{"1", "Beasts"}, {"2", "Birds"}, {"3", "Fish"}});
        // Row names, keyed by body id. 11 has the name "Wolf" although the page tests leave it
        // locked, so its placeholder there comes from the lock and not from a missing name.
        content.Table(std::string(orvane::CommonText::TableA), {{"13", "Fox"}, {"21", "Owl"}, {"11", "Wolf"}});
        content.Table(std::string(orvane::CommonText::Table), {{"desc_fox", "A quick fox."}});
        content.Table(std::string(orvane::CharacterTextKeys::BodyTextTable), {{"fox", "Red Fox"}});
        // The two sizes fall on either side of the 200 x 150 frame: the fox is too tall and has to
        // shrink, the owl fits as it is.
        content.Sprite(orvane::AssetAddress::BodyImage("fox"), 80.0f, 300.0f);
        content.Sprite(orvane::AssetAddress::BodyImage("owl"), 40.0f, 50.0f);
        content.Sprite(orvane::AssetAddress::LocalizedImage("portrait_fox", 0));
        content.Start();
    }
    // Takes the secondary number, not the id, so one entry can unlock several bodies: 5 opens both
    // 12 and 13.
    static void UnlockByBodyList(int32_t secondary) { GameState::BodyIdListB.push_back(secondary); }
    // Registers a status for the body. Either argument set to true is enough to unlock it; with
    // both false the status counts only if the body's own flag has a total above zero, as with 11
    // in the unlock test.
    static void GiveStatus(int64_t id, bool used, bool extra) {
        auto status = std::make_shared<orvane::CharacterStatus>();
        status->HasBeenUsed = used;
        status->ExtraFlag = extra;
        orvane::CharacterStatusRegistry::Instance()->RegisterStatus(id, status);
    }
};

TEST_F(BodyCodexTest, TabsAndRowsFollowTheListingRules) {
    Install();
    const BodyCodexModel model;
    EXPECT_EQ(model.Kinds(), (std::vector<int32_t>{0, 1, 2, 3, 4})) << "no tab for kind 9999";
    EXPECT_EQ(model.TabNames(), (std::vector<std::string>{"Special", "Beasts", "Birds", "Fish", Placeholder}));
    // 22 comes first because its primary order is 0 and that of 21 is 1.
    EXPECT_EQ(Ids(model.RowsOfTab(0)), (std::vector<int64_t>{22, 21})) << "tab 0: the special group, by order";
    // 11 leads with primary 1. 12 and 13 tie on primary 2 and secondary 5, so the id decides.
    EXPECT_EQ(Ids(model.RowsOfTab(1)), (std::vector<int64_t>{11, 12, 13}))
        << "primary, then secondary, then id; not listed and hidden kind 2 left out";
    EXPECT_EQ(Ids(model.RowsOfTab(2)), (std::vector<int64_t>{23})) << "the special ones only in tab 0";
    EXPECT_TRUE(model.RowsOfTab(3).empty()) << "a kind without bodies";
    // A tab index past the end or below zero gives an empty list, so callers need no range check
    // of their own.
    EXPECT_TRUE(model.RowsOfTab(7).empty());
    EXPECT_TRUE(model.RowsOfTab(-1).empty());
}

// The four rows pair the listed flag with hidden kinds: 1 is listed but has kind 2, 2 fails on
// both counts, 4 is simply not listed. Only 3, listed and with kind 1, passes.
TEST_F(BodyCodexTest, AHiddenKindTwoIsNeverListedWhateverTheListedFlagSays) {
    Install({{1, "1", 0, 0, false, true, 2}, {2, "1", 0, 0, false, false, 2}, {3, "1", 0, 0, false, true, 1},
             {4, "1", 0, 0, false, false, 0}});
    EXPECT_EQ(Ids(BodyCodexModel::ListedBodies()), (std::vector<int64_t>{3}));
    EXPECT_FALSE(BodyCodexModel::IsListedCategory(9999));
    EXPECT_TRUE(BodyCodexModel::IsListedCategory(0));
}

// The steps build on each other, because the flags, statuses and list entries stay set through the
// test. Reordering them changes what each expectation proves.
TEST_F(BodyCodexTest, UnlockedByTheBodyListOrByAStatusWithAFlag) {
    Install();
    const BodyCodexModel model;
    const auto rows = model.RowsOfTab(1);  // 11 (secondary 9), 12 (5), 13 (5)
    EXPECT_EQ(model.UnlockFlags(rows), (std::vector<bool>{false, false, false}));
    GameState::Flags.SetTotal("flag_11", 1);
    EXPECT_EQ(model.UnlockFlags(rows), (std::vector<bool>{false, false, false})) << "a flag alone needs a status";
    // Both fields are false, so 11 opens through the total set on flag_11 above, which had no
    // effect until this status existed. 12 has no flag set and opens through its used field.
    GiveStatus(11, false, false);
    GiveStatus(12, true, false);
    EXPECT_EQ(model.UnlockFlags(rows), (std::vector<bool>{true, true, false}));
    // 5 is the secondary number of 12 and 13. 12 is open already, so the change shows on 13, which
    // has no status.
    UnlockByBodyList(5);
    EXPECT_EQ(model.UnlockFlags(rows), (std::vector<bool>{true, true, true}));
    // Two edge cases of the flag test: an empty key counts as not set, and so does a flag that
    // exists with a total of 0.
    EXPECT_FALSE(BodyCodexModel::IsFlagSet(""));
    GameState::Flags.SetTotal("flag_zero", 0);
    EXPECT_FALSE(BodyCodexModel::IsFlagSet("flag_zero"));
}

// The page: a view and a screen on one object, the tab and row lists, the detail widgets.
struct BodyPage {
    Ref<BodyCodexView> view;
    Ref<BodyCodexScreen> screen;
    ListView tabs{"Tabs"};
    ListView rows{"Rows"};
    Ref<GameObject> holder;

    // Builds a button template for either list; T needs a Button and a Label field. The template
    // is switched off once it is complete, so it does not stand in the scene as a live button
    // itself.
    template <class T>
    static Ref<T> Prefab(const std::string& name) {
        auto object = testsupport::UiObject(name);
        ui::EnsureRectTransform(object.get())->set_sizeDelta({100.0f, 20.0f});
        auto button = object->AddComponent<T>();
        button->Button = object->AddComponent<ui::Button>();
        button->Label = Child(object, name + "Label")->AddComponent<ui::TextMeshProUGUI>();
        object->SetActive(false);
        return button;
    }

    BodyPage() {
        auto object = testsupport::UiObject("BodyCodex");
        view = object->AddComponent<BodyCodexView>();
        // The screen is added while its View is still unset, so it opens nothing at this point.
        // The last test relies on that; the other page tests open the screen through OpenAtTabs or
        // drive the view directly.
        screen = object->AddComponent<BodyCodexScreen>();
        screen->View = view;
        view->TabScrollView = tabs.scroll;
        view->RowScrollView = rows.scroll;
        view->TabCursor = tabs.cursor;
        view->RowCursor = rows.cursor;
        view->TabPrefab = Prefab<CodexTabButton>("TabPrefab");
        view->RowPrefab = Prefab<CodexRowButton>("RowPrefab");
        view->LocalizedImage = testsupport::UiObject("Localized")->AddComponent<ui::Image>();
        view->BodyImage = testsupport::UiObject("BodyImage")->AddComponent<ui::Image>();
        auto frame = testsupport::UiObject("Frame");
        // The limit for the body picture. A picture 300 high is scaled by 150 / 300 = 0.5, while
        // one of 40 x 50 is left alone.
        ui::EnsureRectTransform(frame.get())->set_sizeDelta({200.0f, 150.0f});
        view->ImageFrame = Ref<ui::RectTransform>(ui::EnsureRectTransform(frame.get()));
        view->NoImageMark = testsupport::UiObject("NoImage")->AddComponent<ui::Image>();
        view->TabTitle = Text("TabTitle");
        view->Description = Text("Description");
        view->BodyTitle = Text("BodyTitle");
        view->HintText = Text("Hint");
        view->HintDecoration = testsupport::UiObject("HintDecoration")->AddComponent<ui::Image>();
        view->DetailRoot = testsupport::UiObject("Detail");
        holder = GameObject::Create("ModelHolder");
        view->ModelHolder = holder->transform();
    }

    // Opens the screen by direct calls instead of by showing its object, and leaves the page at
    // the tab list with no row list visible.
    void OpenAtTabs() {
        screen->Open();
        screen->ResetView();
    }
    // The tab's button clicked, then two frames for the row cursor to settle.
    void ClickTab(int32_t tab) {
        // The click event is raised directly, without a pointer or pad. at() throws on a bad tab
        // index, so a wrong number fails the test instead of reading past the vector.
        view->TabButtons.at(static_cast<size_t>(tab))->Button->onClick().Invoke();
        Player::Step(2);
    }
    // Skips inactive rows, because buttons made for an earlier tab stay in RowButtons and are only
    // hidden when the next tab needs fewer.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const auto& row : view->RowButtons)
            if (row->gameObject()->activeSelf()) labels.push_back(row->Label->text());
        return labels;
    }
    bool DetailShown() const { return view->DetailRoot->activeSelf(); }
};

TEST_F(BodyCodexTest, ATabShowsItsRowsAndAnUnlockedRowItsDetail) {
    Install();
    // 13 is the one unlocked body in tab 1, and it sorts last, so the page opens on a locked row
    // and the detail has to wait for the selection to move.
    GiveStatus(13, true, false);
    BodyPage page;
    page.OpenAtTabs();
    ASSERT_EQ(page.view->TabButtons.size(), 5u);
    EXPECT_EQ(page.view->TabButtons[1]->Label->text(), "Beasts");
    EXPECT_TRUE(page.tabs.Shown());
    EXPECT_FALSE(page.rows.Shown());
    // The hint is checked after a frame has run, not straight after opening.
    Player::Step();
    EXPECT_EQ(page.view->HintText->text(), "Pick a kind") << "the tab level's hint";

    page.ClickTab(1);
    EXPECT_EQ(page.view->CurrentTab, 1);
    EXPECT_FALSE(page.tabs.Shown());
    EXPECT_TRUE(page.rows.Shown());
    EXPECT_EQ(page.view->TabTitle->text(), "Beasts");
    EXPECT_EQ(page.Labels(), (std::vector<std::string>{Placeholder, Placeholder, "Fox"}));
    EXPECT_EQ(page.view->SelectedRow.Value(), 0);
    EXPECT_FALSE(page.DetailShown()) << "row 0 (11) is locked";
    EXPECT_EQ(page.view->HintText->text(), "Pick a body");

    // Selection goes through the event system, as it would with a pad. The row cursor then needs
    // frames to carry it into SelectedRow, which in turn drives the detail.
    events->SetSelectedGameObject(page.view->RowButtons[2]->gameObject());
    Player::Step(2);
    EXPECT_EQ(page.view->SelectedRow.Value(), 2);
    ASSERT_TRUE(page.DetailShown());
    EXPECT_EQ(page.view->BodyTitle->text(), "Red Fox");
    EXPECT_EQ(page.view->Description->text(), "A quick fox.");
    EXPECT_TRUE(page.view->LocalizedImage->enabled());
    EXPECT_FALSE(page.view->NoImageMark->enabled());
    EXPECT_TRUE(page.screen->HoldsImage());
    EXPECT_EQ(page.screen->ImageAddress(), orvane::AssetAddress::LocalizedImage("portrait_fox", 0));
    EXPECT_FALSE(page.view->HintText->enabled());
    // 80 x 300 in a frame 150 high: scaled to 40 x 150.
    const auto size = ui::EnsureRectTransform(page.view->BodyImage->gameObjectPtr())->sizeDelta();
    EXPECT_FLOAT_EQ(size.y, 150.0f);
    EXPECT_FLOAT_EQ(size.x, 40.0f);

    // Goes from an unlocked row to a locked one, so the title and picture of the fox must be
    // cleared and not just left in place.
    events->SetSelectedGameObject(page.view->RowButtons[1]->gameObject());
    Player::Step(2);
    EXPECT_FALSE(page.DetailShown()) << "a locked row shows the empty detail";
    EXPECT_TRUE(page.view->NoImageMark->enabled());
    EXPECT_FALSE(page.view->BodyTitle->enabled());
}

TEST_F(BodyCodexTest, TabZeroListsTheSpecialGroupAndAPictureWithinTheFrameKeepsItsSize) {
    Install();
    // 1 is the secondary number of 21. 22 has 0 and stays locked, which is why the first label is
    // the placeholder.
    UnlockByBodyList(1);  // 21
    BodyPage page;
    page.OpenAtTabs();
    page.ClickTab(0);
    EXPECT_EQ(page.view->TabTitle->text(), "Special");
    EXPECT_EQ(page.Labels(), (std::vector<std::string>{Placeholder, "Owl"}));
    events->SetSelectedGameObject(page.view->RowButtons[1]->gameObject());
    Player::Step(2);
    ASSERT_TRUE(page.DetailShown());
    const auto size = ui::EnsureRectTransform(page.view->BodyImage->gameObjectPtr())->sizeDelta();
    EXPECT_EQ(size, engine::Vector2(40.0f, 50.0f));
    // The two pictures are independent: the owl's body image is shown and sized, while the missing
    // localized picture turns on the mark and leaves the screen with no image to hold.
    EXPECT_FALSE(page.view->LocalizedImage->enabled()) << "no localized picture for the owl";
    EXPECT_TRUE(page.view->NoImageMark->enabled());
    EXPECT_FALSE(page.screen->HoldsImage());
    EXPECT_EQ(page.view->BodyTitle->text(), orvane::CharacterTextKeys::MissingTextFallback)
        << "a missing body text falls back";
}

TEST_F(BodyCodexTest, AnEmptyTabShowsAnEmptyListAndNoDetail) {
    // Tab 0 is visited first so that two row buttons exist. Without them the empty tab would have
    // nothing to hide and the check on the labels would prove little.
    Install();
    UnlockByBodyList(1);
    BodyPage page;
    page.OpenAtTabs();
    page.ClickTab(0);
    ASSERT_EQ(page.view->RowButtons.size(), 2u);
    Tap(pad->buttonEast());
    page.ClickTab(3);
    EXPECT_TRUE(page.rows.Shown());
    EXPECT_TRUE(page.Labels().empty()) << "the rows of the last tab are hidden";
    // With no rows there must be no default item, or the cursor could select a hidden button of
    // the previous tab.
    EXPECT_FALSE(page.view->RowCursor->DefaultItem);
    // Several frames pass so that a late selection would have the chance to bring up a detail.
    Player::Step(3);
    EXPECT_FALSE(page.DetailShown());
    EXPECT_EQ(page.view->HintText->text(), "Pick a body");
}

TEST_F(BodyCodexTest, AModelIsPlacedUnderTheHolderAtItsKindsScale) {
    Install();
    BodyPage page;
    // Calls the view directly, with no screen open. Both models start inactive at scale 2; the
    // large one must end at 3 and the normal one at 2, and ShowDetail must switch each of them on.
    for (const bool large : {true, false}) {
        auto model = GameObject::Create(large ? "Large" : "Normal");
        model->transform()->set_localScale({2.0f, 2.0f, 2.0f});
        model->SetActive(false);
        page.view->ShowDetail(nullptr, model, large, std::nullopt, std::nullopt, nullptr);
        auto* t = model->transformPtr();
        EXPECT_EQ(t->parent().get(), page.holder->transformPtr());
        EXPECT_EQ(t->localScale(), engine::Vector3(1, 1, 1) * (large ? 3.0f : 2.0f));
        EXPECT_EQ(t->localPosition(), engine::Vector3(0.0f, -1.5f, 0.0f));
        EXPECT_NEAR(t->localEulerAngles().y, 90.0f, 1e-3f);
        EXPECT_TRUE(model->activeSelf());
        EXPECT_FALSE(page.view->Description->enabled());
    }
    // Index 1 is the normal model: no frame has run since the second ShowDetail, so the large one
    // is still child 0 until its destruction takes effect. Adding a Step before this line would
    // leave only one child.
    const Ref<GameObject> shown = page.holder->transform()->GetChild(1)->gameObject();
    page.view->ShowDetail(nullptr, shown, false, std::nullopt, std::nullopt, nullptr);
    EXPECT_EQ(shown->transform()->localScale(), engine::Vector3(2.0f, 2.0f, 2.0f)) << "the model shown is scaled once";
    Player::Step();
    EXPECT_EQ(page.holder->transform()->childCount(), 1) << "the earlier model is destroyed";
    page.view->ShowEmptyDetail();
    Player::Step();
    EXPECT_EQ(page.holder->transform()->childCount(), 0);
}

TEST_F(BodyCodexTest, CancelReturnsToTheTabsAndCloseLetsGoOfThePictures) {
    Install();
    // Here the extra field alone unlocks 13, where the other page test for this row uses the used
    // field.
    GiveStatus(13, false, true);
    BodyPage page;
    page.OpenAtTabs();
    page.ClickTab(1);
    events->SetSelectedGameObject(page.view->RowButtons[2]->gameObject());
    Player::Step(2);
    ASSERT_TRUE(page.DetailShown());

    Tap(pad->buttonEast());
    EXPECT_TRUE(page.tabs.Shown());
    EXPECT_FALSE(page.rows.Shown());
    EXPECT_FALSE(page.DetailShown());
    EXPECT_EQ(page.view->TabCursor->DefaultItem, page.view->TabButtons[1]->gameObject());
    EXPECT_EQ(page.view->TabCursor->Current(), page.view->TabButtons[1]->gameObject())
        << "the cursor on the tab list's own object comes back on the tab the rows came from";
    EXPECT_FALSE(page.view->RowCursor->OnClosed());
    EXPECT_TRUE(page.view->RowsVisible.Value() == false);

    // Cancel hides the detail but keeps the picture handle; it is Close that lets go of it and
    // clears the address.
    EXPECT_TRUE(page.screen->HoldsImage());
    page.screen->Close();
    EXPECT_FALSE(page.screen->HoldsImage());
    EXPECT_TRUE(page.screen->ImageAddress().empty());
    EXPECT_FALSE(page.view->TabCallback);
    // The forced notify reaches any subscriber even if the value is 2 already. A plain set to the
    // same value might pass without testing anything.
    page.view->SelectedRow.SetValueAndForceNotify(2);
    EXPECT_FALSE(page.DetailShown()) << "closed, the screen no longer follows the rows";

    page.screen->Rebind();
    page.view->TabButtons[1]->Button->onClick().Invoke();
    EXPECT_TRUE(page.rows.Shown()) << "rebound, the tabs work again";
    Player::Step(2);
}

TEST_F(BodyCodexTest, ShownTheScreenOpensAtTheTabsAndHiddenAtTheRowsItGivesTheFocusItsAutoSelectBack) {
    Install();
    GiveStatus(13, true, false);
    BodyPage page;
    EXPECT_TRUE(page.view->TabButtons.empty()) << "added without a view, it opened nothing";
    // The view is set by now, so switching the object off and on runs the opening that was skipped
    // when the component was added.
    page.screen->gameObject()->SetActive(false);
    page.screen->gameObject()->SetActive(true);
    ASSERT_FALSE(page.view->TabButtons.empty());
    EXPECT_TRUE(page.tabs.Shown());
    EXPECT_FALSE(page.rows.Shown());
    EXPECT_TRUE(page.view->TabCallback);

    page.ClickTab(1);
    ASSERT_TRUE(page.rows.Shown());
    EXPECT_FALSE(SelectableNavigation::Instance()->AutoSelect());
    // Hidden while the rows are up, when auto select is off. The screen has to turn it back on as
    // it closes, since the navigation is shared and would otherwise stay without it for whatever
    // is shown next.
    page.screen->gameObject()->SetActive(false);
    EXPECT_TRUE(SelectableNavigation::Instance()->AutoSelect());
    EXPECT_FALSE(page.view->TabCallback) << "hidden, the screen is closed";

    page.screen->gameObject()->SetActive(true);
    EXPECT_TRUE(page.tabs.Shown()) << "shown again, it starts at the tabs";
    EXPECT_FALSE(page.rows.Shown());
    // The tab was 1 when the screen was hidden, so 0 shows that the position is not carried over.
    EXPECT_EQ(page.view->CurrentTab, 0);
}

}  // namespace body_codex_test
