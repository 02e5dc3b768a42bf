// The menu's chart page: the cursor's node cases (the same node twice, a locked node, rows in and
// out of view, short lists, objects that are no nodes), the screen drawing the HUD's model once it
// is ready and giving up on one that never is, and the layout toggle's two states (also under the
// dialog).
#include "ui/info/chart/ChartCursor.h"
#include "ui/info/chart/ChartLayoutToggle.h"
#include "ui/info/chart/ChartModel.h"
#include "ui/info/chart/ChartNode.h"
#include "ui/info/chart/ChartScreen.h"
#include "ui/info/chart/ChartView.h"

#include "foundation/core/services/GlobalGameState.h"
#include "input/ActionCallbacks.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/chart/HudChartHolder.h"
#include "ui/hud/chart/LocationWatcherHost.h"
#include "ui/menu/captions/CaptionBlock.h"
#include "ui/menu/captions/CaptionTextKeys.h"
#include "ui/menu/pages/AnimatedScrollList.h"
#include "ui/menu/system/MenuCloseListener.h"

#include "src/ui/menu/OptionsFixture.h"
#include "support/UiObjects.h"

#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Slider.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace chart_page_test {

using namespace optionstest;
using orvane::ChartCursor;
using orvane::ChartNode;
using S = orvane::ChartUnitState;

// A scroll view that records its writes of the vertical position.
class RecordingScroll : public ui::ScrollRect {
public:
    // Counts writes on the vertical axis alone, so a test can tell a row that was already in view
    // (no write) from a scroll to the place where the list already stood.
    int writes = 0;
    // Starts outside the range 0 to 1 of a normalized position, so it cannot be mistaken for a
    // real write.
    float last = -1.0f;

protected:
    void SetNormalizedPosition(float value, int axis) override {
        if (axis == 1) ++writes, last = value;
        // The value is still passed on, so the list scrolls as it would without the recording.
        ui::ScrollRect::SetNormalizedPosition(value, axis);
    }
};

// Without a parent the object stays at the root. The height goes into sizeDelta, the value the
// short list test later changes to shrink the content.
Ref<ui::RectTransform> Rect(const std::string& name, float height, engine::Transform* parent) {
    auto object = testsupport::UiObject(name);
    auto* rect = dynamic_cast<ui::RectTransform*>(object->transformPtr());
    if (parent) rect->SetParent(parent, false);
    rect->set_sizeDelta({100.0f, height});
    return Ref<ui::RectTransform>(rect);
}

Ref<ui::TMP_Text> Text(const std::string& name, engine::Transform* parent) {
    auto object = GameObject::Create(name);
    object->transformPtr()->SetParent(parent, false);
    return object->AddComponent<ui::TMP_Text>();
}

// Eight rows 50 high in a 100 high viewport (content 400); nodes named by their unit id.
class ChartCursorTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        auto scrollObject = testsupport::UiObject("Scroll");
        scroll = scrollObject->AddComponent<RecordingScroll>();
        const Ref<ui::RectTransform> viewport = Rect("Viewport", 100.0f, scrollObject->transformPtr());
        content = Rect("Content", 400.0f, viewport.get());
        scroll->set_viewport(viewport);
        scroll->set_content(content);
        bar = GameObject::Create("Bar")->AddComponent<ui::Scrollbar>();
        // A value of 1 is the top of the list and 0 its bottom. The tests move the window through
        // this bar, so it decides which rows count as being in view.
        bar->set_value(1.0f);
        scroll->set_verticalScrollbar(bar);

        auto cursorObject = GameObject::Create("Cursor");
        // The object stays inactive while its fields are filled. The cursor is thus enabled by the
        // later SetActive(true), with the scroll view, rows and panel already in place.
        cursorObject->SetActive(false);
        cursor = cursorObject->AddComponent<ChartCursor>();
        cursor->ListScroll = scroll;
        for (int i = 0; i < 8; ++i) {
            const Ref<ui::RectTransform> row = Rect("Row" + std::to_string(i), 50.0f, content.get());
            // Local positions are row centres measured down from the top of the content. Index 0
            // sits at -25 and spans 0 to 50, and index 5 sits at -275 and spans 250 to 300.
            row->set_localPosition({0.0f, -(25.0f + 50.0f * i), 0.0f});
            cursor->Rows.push_back(row);
        }
        auto panelObject = GameObject::Create("Detail");
        panel = panelObject->AddComponent<orvane::CaptionBlock>();
        // The panel has two looks, each with its own root: the first shows an open unit, the
        // second a glowing one with a hint whose colour tells primary from secondary.
        panel->Style1Root = GameObject::Create("Style1");
        panel->Style1Title = Text("Title1", panel->Style1Root->transformPtr());
        panel->Style1Detail = Text("Detail1", panel->Style1Root->transformPtr());
        panel->Style1Image = testsupport::UiObject("Image1")->AddComponent<ui::Image>();
        panel->Style2Root = GameObject::Create("Style2");
        panel->Style2Title = Text("Title2", panel->Style2Root->transformPtr());
        panel->Style2Detail = Text("Detail2", panel->Style2Root->transformPtr());
        cursor->DetailPanel = panel;
        cursorObject->SetActive(true);

        // Unit 1 open on row 1, 2 glowing on row 6, 3 locked on row 8, 4 glowing on row 2.
        for (auto [id, state, row] : {std::tuple{1, S::Open, 1}, {2, S::GlowPrimary, 6}, {3, S::Locked, 8},
                                       {4, S::GlowSecondary, 2}}) {
            // The object's name has to be the plain number, since the cursor tells chart nodes
            // from other selectable objects by their name.
            auto object = testsupport::UiObject(std::to_string(id));
            Ref<ChartNode> node = object->AddComponent<ChartNode>();
            node->UnitId = id;
            node->State = state;
            // Node rows count from 1: row 6 is Rows[5] and row 8 the last of the eight.
            node->Row = row;
            node->NameKey = "Name" + std::to_string(id);
            nodes[id] = node;
        }
    }
    // Goes through the game object and not the node, so the cursor's check of the name and its
    // lookup of the node are part of every test.
    void Select(int id) { cursor->Select(nodes[id]->gameObject()); }

    Ref<RecordingScroll> scroll;
    Ref<ui::RectTransform> content;
    Ref<ui::Scrollbar> bar;
    Ref<ChartCursor> cursor;
    Ref<orvane::CaptionBlock> panel;
    std::map<int, Ref<ChartNode>> nodes;
};

TEST_F(ChartCursorTest, ANodeFillsTheDetailByItsStateAndTheSameNodeTwiceDoesNothingMore) {
    Select(1);
    EXPECT_EQ(cursor->Current(), nodes[1]->gameObject());
    EXPECT_EQ(cursor->LastSelected, nodes[1]->gameObject());
    EXPECT_TRUE(panel->Style1Root->activeSelf());
    EXPECT_FALSE(panel->Style2Root->activeSelf());
    EXPECT_EQ(scroll->writes, 0) << "row 1 is in view";

    // A marker text: filling the panel again would overwrite it, so its survival shows that
    // selecting the same node a second time stops early.
    panel->Style1Title->set_text("kept");
    Select(1);
    EXPECT_EQ(panel->Style1Title->text(), "kept") << "not filled again";

    Select(2);
    EXPECT_TRUE(panel->Style2Root->activeSelf());
    EXPECT_EQ(panel->Style2Detail->color(), ChartCursor::PrimaryHintColor);
    // Row 6 spans 250 to 300 below the window 0 to 100: its bottom goes to the window's bottom.
    ASSERT_EQ(scroll->writes, 1);
    // The scroll range is the content less the viewport, 400 - 100 = 300. Bringing the bottom edge
    // at 300 to the window's lower end needs an offset of 300 - 100 = 200, so the position is 1 -
    // 200/300, about 0.33.
    EXPECT_FLOAT_EQ(scroll->last, 1.0f - (300.0f - 100.0f) / 300.0f);

    // A locked node leaves the detail but still brings its row in.
    panel->Style2Title->set_text("kept");
    // Puts the window back to 0 to 100 so that row 8 is out of view again and must cause a write.
    bar->set_value(1.0f);
    Select(3);
    EXPECT_EQ(panel->Style2Title->text(), "kept");
    EXPECT_EQ(panel->Style2Detail->color(), ChartCursor::PrimaryHintColor);
    ASSERT_EQ(scroll->writes, 2);
    // Row 8 ends at 400, the end of the content. The offset is 400 - 100 = 300, the whole range,
    // which gives exactly 0.
    EXPECT_FLOAT_EQ(scroll->last, 0.0f);
    // A locked node is remembered as selected although the panel keeps the text and colour of the
    // node before it, so the panel need not belong to LastSelected.
    EXPECT_EQ(cursor->LastSelected, nodes[3]->gameObject());

    // From the bottom, row 2 (50 to 100) lies above the window 300 to 400: its top goes to the top.
    bar->set_value(0.0f);
    scroll->writes = 0;
    Select(4);
    EXPECT_EQ(panel->Style2Detail->color(), ChartCursor::SecondaryHintColor);
    ASSERT_EQ(scroll->writes, 1);
    // Scrolling up aligns the top edge and not the bottom one: row 2 starts at 50, so the position
    // is 1 - 50/300, about 0.83.
    EXPECT_FLOAT_EQ(scroll->last, 1.0f - 50.0f / 300.0f);
}

TEST_F(ChartCursorTest, OnlyObjectsNamedByANumberAreSelectedAndShortListsStay) {
    // Gives the cursor a known selection, so that the refused objects below can be seen to leave
    // it alone.
    Select(1);
    cursor->Select(testsupport::UiObject("Back"));
    // The whole name must be a number. A parser that stops at the first other character would read
    // 12 here and accept the object.
    cursor->Select(testsupport::UiObject("12a"));
    EXPECT_EQ(cursor->Current(), nodes[1]->gameObject()) << "no base selection either";

    const Ref<GameObject> plain = testsupport::UiObject("77");
    cursor->Select(plain);
    EXPECT_EQ(cursor->Current(), plain) << "a numbered object without a node gets the base selection";
    EXPECT_EQ(cursor->LastSelected, plain);

    // At 80 the content is shorter than the viewport of 100. The range would be 80 - 100 = -20, so
    // a position worked out from it would make no sense and the list must stay put.
    content->set_sizeDelta({100.0f, 80.0f});
    bar->set_value(0.5f);
    scroll->writes = 0;
    cursor->ScrollToRow(5);
    // ScrollToRow takes an index from 0, unlike the Row of a node, so 8 is one past the last of
    // eight rows. The warning comes even though the list is too short to scroll.
    cursor->ScrollToRow(8);
    EXPECT_EQ(scroll->writes, 0) << "a list no taller than its viewport, and a row outside the list";
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "no row 8 among 8"));

    // Disabling the cursor drops its last selection, so the next time it is enabled the same node
    // is not taken for one already shown.
    cursor->set_enabled(false);
    EXPECT_FALSE(cursor->LastSelected);
}

// A two-node chart view on a HUD whose chart holder has made its model.
class ChartScreenTest : public OptionsTest {
protected:
    // The HUD has to be registered globally before the page starts, because the screen takes its
    // model from there and not from a field the test could set.
    void SetUp() override {
        OptionsTest::SetUp();
        auto hudObject = GameObject::Create("Hud");
        auto hud = hudObject->AddComponent<orvane::HudRoot>();
        hud->manager = hudObject->AddComponent<orvane::HudPopupSequencer>();
        hud->manager->locationWatcherHost = hudObject->AddComponent<orvane::LocationWatcherHost>();
        hud->manager->chartHolder = hudObject->AddComponent<orvane::HudChartHolder>();
        orvane::GlobalGameState::SetHud(hud);
        // The holder makes its model some frames after it was created, so the shared pointer is
        // fetched again on each try until it is set.
        ASSERT_TRUE(Player::RunUntil([&] {
            model = hud->manager->chartHolder->Model();
            return model != nullptr;
        }, 10));
        // The model's own full update has to be over before the states and route below are
        // replaced; if it were still running, it could write over them.
        ASSERT_TRUE(Player::RunUntil([&] { return model->IsReady; }, 10));

        auto chart = testsupport::UiObject("Chart");
        view = chart->AddComponent<orvane::ChartView>();
        for (int id : {1, 5}) {
            Ref<ChartNode> node = testsupport::UiObject(std::to_string(id))->AddComponent<ChartNode>();
            node->UnitId = id;
            node->IsLocation = true;
            view->Nodes.push_back(node);
        }
        view->Cursor = GameObject::Create("Cursor")->AddComponent<orvane::MenuCursorBase>();
        view->ScaledRoot = chart->transform();
        model->UnitStates = {{1, S::Open}, {5, S::GlowPrimary}};
        model->Route = {1};
        pageObject = GameObject::Create("ChartPage");
        // The page stays inactive until a test switches it on, so each test can first decide
        // whether the model is ready.
        pageObject->SetActive(false);
        screen = pageObject->AddComponent<orvane::ChartScreen>();
        screen->View = view;
    }
    // The argument is the position in view->Nodes, not a unit id: 0 is unit 1 and 1 is unit 5.
    S StateOf(size_t node) const { return view->Nodes[node]->State; }

    std::shared_ptr<orvane::ChartModel> model;
    Ref<orvane::ChartView> view;
    Ref<GameObject> pageObject;
    Ref<orvane::ChartScreen> screen;
};

TEST_F(ChartScreenTest, ThePageDrawsTheModelOnceItIsReadyEachTimeItStarts) {
    // Turns the finished model back into a waiting one. The screen has to take hold of it at once
    // but must not draw from it yet.
    model->IsReady = false;
    pageObject->SetActive(true);
    Player::Step(5);
    EXPECT_EQ(screen->Model, model);
    EXPECT_EQ(StateOf(1), S::Locked) << "waits for the model";

    model->IsReady = true;
    Player::Step(2);
    EXPECT_EQ(StateOf(0), S::Open);
    EXPECT_EQ(StateOf(1), S::GlowPrimary);
    EXPECT_EQ(view->Cursor->DefaultItem, view->Nodes[0]->gameObject()) << "the current location";

    // Started again: the current state is drawn again.
    model->UnitStates[5] = S::Open;
    // Switching the page off and on starts it again. The changed state of unit 5 would not appear
    // if the screen drew the model once in its life.
    pageObject->SetActive(false);
    pageObject->SetActive(true);
    Player::Step(2);
    EXPECT_EQ(StateOf(1), S::Open);
}

TEST_F(ChartScreenTest, AModelThatNeverBecomesReadyLeavesThePageAsItIs) {
    model->IsReady = false;
    pageObject->SetActive(true);
    // Empties the captured log, so the warning expected below can only come from this wait.
    engine::Debug::ClearCaptured();
    // The wait is turned into frames at 60 per second, with 5 more as a margin for start-up and
    // rounding. Another frame rate in the fixture would need another factor.
    const int frames = static_cast<int>(orvane::ChartScreen::ReadyWaitSeconds * 60.0) + 5;
    Player::Step(frames);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, orvane::ChartScreen::NotReadyLog));
    // Ready too late: the wait has ended, so nothing watches the flag any more and the states are
    // not applied.
    model->IsReady = true;
    Player::Step(2);
    EXPECT_EQ(StateOf(0), S::Locked) << "the page stays as it was";
    // Redraw uses the states the nodes already hold and does not copy them from the model, so unit
    // 1 stays locked although the model has it open.
    screen->Redraw();
    EXPECT_EQ(StateOf(0), S::Locked) << "a redraw draws nodes and route, not states";
}

// The layout toggle of the chart page over a view with a scaled root.
class ChartLayoutToggleTest : public ChartScreenTest {
protected:
    void SetUp() override {
        ChartScreenTest::SetUp();
        auto menu = GameObject::Create("Menu");
        listener = menu->AddComponent<orvane::MenuCloseListener>();
        // The listener closes the object it sits on, so whether the menu has closed can be read
        // from the listener's own active state.
        listener->MenuObject = menu;
        auto object = GameObject::Create("Toggle");
        object->SetActive(false);
        toggle = object->AddComponent<orvane::ChartLayoutToggle>();
        toggle->CloseListener = listener;
        toggle->ExpandedInput = GameObject::Create("Expanded")->AddComponent<ui::Image>();
        toggle->Screen = screen;
        auto carouselObject = GameObject::Create("Carousel");
        // The carousel stays inactive throughout; the tests look only at the advance flag that the
        // toggle sets on it.
        carouselObject->SetActive(false);
        toggle->Carousel = carouselObject->AddComponent<orvane::AnimatedScrollList>();
        object->SetActive(true);
        Player::Step();
    }
    // Both actions must agree. With one on and the other off this returns false and so does
    // MenuActionsOff, so a half switched state fails whichever of the two is expected.
    static bool MenuActionsOn() {
        return orvane::UiAction(&orvane::UIActions::Action13)->enabled() &&
               orvane::UiAction(&orvane::UIActions::Action09)->enabled();
    }
    static bool MenuActionsOff() {
        return !orvane::UiAction(&orvane::UIActions::Action13)->enabled() &&
               !orvane::UiAction(&orvane::UIActions::Action09)->enabled();
    }
    // Press and release each get a frame of their own. That makes one complete press and leaves no
    // button held down for the next step of the test.
    void Cancel() {
        pad->buttonEast().Press();
        Player::Step();
        pad->buttonEast().Release();
        Player::Step();
    }
    bool ViewCollapsed() const { return view->ScaledRoot->localScale() == orvane::ChartView::CollapsedScale; }

    Ref<orvane::MenuCloseListener> listener;
    Ref<orvane::ChartLayoutToggle> toggle;
};

TEST_F(ChartLayoutToggleTest, SubmitCollapsesAndCancelExpandsWithoutClosingTheMenu) {
    ASSERT_TRUE(MenuActionsOn());
    // Both passes use the same toggle, so the second one also relies on the first having gone all
    // the way back to the expanded state.
    for (bool dialog : {false, true}) {
        SCOPED_TRACE(dialog ? "under the dialog" : "no dialog");
        if (dialog) orvane::ModalMessageDialog::Open("Sure?", "Yes", [] {}, "No", [] {});
        Submit();
        EXPECT_TRUE(toggle->Collapsed());
        EXPECT_TRUE(MenuActionsOff());
        EXPECT_FALSE(toggle->ExpandedInput->enabled());
        EXPECT_FALSE(listener->CloseFlag());
        EXPECT_TRUE(toggle->Carousel->AdvanceOnEnable());
        // The two layouts can differ: the toggle and the menu's input collapse in both passes,
        // while the view refuses to collapse as long as the dialog is open.
        EXPECT_EQ(ViewCollapsed(), !dialog) << "the view keeps its layout under the dialog";
        // The dialog goes before the cancel, so the button press reaches the toggle and not the
        // dialog.
        if (dialog) orvane::ModalMessageDialog::Close();

        Cancel();
        EXPECT_FALSE(toggle->Collapsed());
        EXPECT_TRUE(listener->gameObject()->activeSelf()) << "cancel went to the toggle, not the menu";
        EXPECT_TRUE(MenuActionsOn());
        EXPECT_TRUE(toggle->ExpandedInput->enabled());
        EXPECT_TRUE(listener->CloseFlag());
        EXPECT_FALSE(ViewCollapsed());
    }

    // Expanded, cancel closes the menu again; disabled, the toggle leaves the carousel's advance off.
    toggle->gameObject()->SetActive(false);
    EXPECT_FALSE(toggle->Carousel->AdvanceOnEnable());
    // The submit would collapse an enabled toggle and switch the menu actions off, so finding them
    // on proves the press was ignored.
    Submit();
    EXPECT_TRUE(MenuActionsOn()) << "no input while disabled";
    Cancel();
    // With the toggle out of the way and the close flag set by the last expansion, the same button
    // now closes the menu.
    EXPECT_FALSE(listener->gameObject()->activeSelf());
}

}  // namespace chart_page_test
