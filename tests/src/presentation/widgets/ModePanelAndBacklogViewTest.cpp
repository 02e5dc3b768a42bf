/*
 * Checks a panel that shows groups of objects by mode bits, and a backlog list that clones its
 * rows from a template and scrolls by gamepad. The panel tests call the widget directly and read
 * which objects are active, with no frames stepped. The list tests fill the backlog of the shared
 * event script player, open the view, and read the cloned rows or the scroll position. Scrolling
 * by stick needs player frames, while filling and refreshing rows take effect within the call.
 */
#include "presentation/widgets/BacklogRowList.h"
#include "presentation/widgets/ClonedListView.h"
#include "presentation/widgets/ModePanel.h"

#include "event/player/EventScriptPlayer.h"
#include "input/InputHub.h"

#include "engine/Engine.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace engine;
using orvane::ModePanel;
using orvane::ModePanelMode;

struct Panel {
    Ref<ModePanel> panel;
    // One object per group, so its active flag stands for the whole group.
    Ref<GameObject> first, second, third;

    Panel() {
        panel = GameObject::Create("ModePanel")->AddComponent<ModePanel>();
        panel->Gauge = GameObject::Create("Gauge")->AddComponent<ui::Image>();
        first = GameObject::Create("First");
        second = GameObject::Create("Second");
        third = GameObject::Create("Third");
        panel->FirstGroup = {first};
        panel->SecondGroup = {second};
        panel->ThirdGroup = {third};
    }
};

TEST(ModePanelTest, ModeBitsChooseTheGroupsAndTheValueOnlyCommandKeepsTheStoredMode) {
    Panel p;
    EXPECT_EQ(p.panel->Mode, ModePanelMode::All);
    struct Case {
        int mode;
        bool value;
        int stored;
        bool first, second, third, panel;
    };
    // In these rows bit 1 shows the second group, bit 4 the third, and bit 2 the first if the
    // value flag is set too. Mode 3 without the flag therefore shows just the second group, and
    // mode 2 without it shows nothing, which hides the panel as well. The rows run in order on one
    // panel: mode 16 relies on the 3 stored by the row before it.
    const Case cases[] = {
        {3, false, 3, false, true, false, true},
        {16, true, 3, true, true, false, true},  // the value flag alone, on the stored mode
        {4, true, 4, false, false, true, true},
        {2, false, 2, false, false, false, false},
        {7, true, 7, true, true, true, true},
        {0, false, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " value " + std::to_string(c.value));
        // Refilled before each case, so a gauge found at 0 afterwards was emptied by this very
        // call.
        p.panel->Gauge->set_fillAmount(0.5f);
        p.panel->SetMode(static_cast<ModePanelMode>(c.mode), c.value);
        EXPECT_EQ(static_cast<int>(p.panel->Mode), c.stored);
        EXPECT_EQ(p.first->activeSelf(), c.first);
        EXPECT_EQ(p.second->activeSelf(), c.second);
        EXPECT_EQ(p.third->activeSelf(), c.third);
        EXPECT_EQ(p.panel->gameObject()->activeSelf(), c.panel);
        EXPECT_FLOAT_EQ(p.panel->Gauge->fillAmount(), c.first ? 0.5f : 0.0f) << "the gauge empties with the first group";
    }
    // Names are listed from the lowest bit up: 1 is Second and 2 is First.
    EXPECT_EQ(orvane::ToString(static_cast<ModePanelMode>(3)), "Second, First");
}

TEST(ModePanelTest, TheGaugeIsClampedAndAMissingGaugeIsIgnored) {
    Panel p;
    p.panel->SetScrollValue(1.5f);
    EXPECT_FLOAT_EQ(p.panel->Gauge->fillAmount(), 1.0f);
    p.panel->ClearGauge();
    EXPECT_FLOAT_EQ(p.panel->Gauge->fillAmount(), 0.0f);
    p.panel->Gauge = {};
    // With the gauge gone, the call has to return without touching it.
    p.panel->SetScrollValue(0.3f);
    p.panel->Reset();
    EXPECT_FALSE(p.panel->gameObject()->activeSelf());
}

// A backlog view over a viewport of 100 and content of 2000 units, its rows cloned from a template.
struct BacklogView {
    Ref<orvane::ClonedListView> view;
    Ref<orvane::BacklogRowList> list;
    Ref<ui::ScrollRect> scroll;
    inputsys::Gamepad* pad = nullptr;

    BacklogView() {
        Player::SetFrameRate(60);
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        pad = inputsys::InputSystem::AddDevice<inputsys::Gamepad>();
        orvane::InputHub::Initialize("");
        orvane::InputHub::AddLock(orvane::InputLock::Ui);

        auto root = GameObject::Create("Backlog");
        // The root stays inactive while the list and the view are added and wired; the tests open
        // the view later.
        root->SetActive(false);
        auto scrollObject = GameObject::Create("Scroll");
        auto viewport = ui::EnsureRectTransform(scrollObject.get());
        viewport->set_sizeDelta(Vector2(100, 100));
        scroll = scrollObject->AddComponent<ui::ScrollRect>();
        scroll->set_movementType(ui::ScrollRect::MovementType::Clamped);
        auto contentObject = GameObject::Create("Content");
        auto content = ui::EnsureRectTransform(contentObject.get());
        content->SetParent(scrollObject->transformPtr(), false);
        // Content 2000 high in a viewport of 100 leaves 1900 units to scroll, so the normalized
        // position has real travel.
        content->set_sizeDelta(Vector2(100, 2000));
        scroll->set_content(Ref<ui::RectTransform>(content));

        auto rowObject = GameObject::Create("RowTemplate");
        auto row = rowObject->AddComponent<orvane::BacklogRow>();
        auto title = GameObject::Create("Title");
        title->transform()->SetParent(rowObject->transformPtr(), false);
        row->Title = title->AddComponent<ui::TextMeshProUGUI>();
        auto body = GameObject::Create("Body");
        body->transform()->SetParent(rowObject->transformPtr(), false);
        row->Body = body->AddComponent<ui::TextMeshProUGUI>();
        // Hidden, so that the template does not show up as a row itself.
        rowObject->SetActive(false);

        list = root->AddComponent<orvane::BacklogRowList>();
        list->Template = row;
        list->ScrollView = scroll;
        view = root->AddComponent<orvane::ClonedListView>();
        view->List = list;
    }

    // The backlog belongs to a shared player instance, so lines of an earlier test can still be in
    // it; Fill clears it first.
    static orvane::Backlog& Log() { return orvane::EventScriptPlayer::Instance()->GetBacklog(); }
    static void Fill(int count, bool highlight = false) {
        Log().Clear();
        for (int i = 0; i < count; ++i)
            Log().Add(orvane::BacklogRequest("S", "Mira", "k", highlight, "line " + std::to_string(i),
                                             "key" + std::to_string(i)));
    }
};

TEST(ClonedListViewTest, EachShowingFillsTheRowsAndSurplusRowsKeepTheirStateUntilTheViewIsDisabled) {
    BacklogView v;
    BacklogView::Fill(5, true);
    v.view->Open();
    EXPECT_TRUE(v.view->IsOpen());
    ASSERT_EQ(v.list->RowCount(), 5);
    EXPECT_EQ(v.list->Rows[4]->Body->text(), "line 4");
    EXPECT_EQ(v.list->Rows[0]->Title->text(), "Mira");
    EXPECT_EQ(v.list->Rows[0]->Title->color(), v.list->Rows[0]->MarkedColor);
    EXPECT_EQ(v.list->Rows[0]->transform()->parent().get(), static_cast<Transform*>(v.scroll->content().get())) << "under the content";

    // Three entries against five rows: rows 0 to 2 are rewritten, rows 3 and 4 are surplus.
    BacklogView::Fill(3);
    v.view->Refresh();
    EXPECT_EQ(v.list->RowCount(), 5) << "rows are never destroyed";
    EXPECT_EQ(v.list->Rows[0]->Title->color(), v.list->Rows[0]->NormalColor);
    EXPECT_TRUE(v.list->Rows[3]->gameObject()->activeSelf());
    EXPECT_EQ(v.list->Rows[4]->Body->text(), "line 4") << "a surplus row keeps its old line";

    v.view->Close();
    EXPECT_FALSE(v.view->IsOpen());
    for (const auto& row : v.list->Rows) EXPECT_FALSE(row->gameObject()->activeSelf());

    v.list->SetItem(7, BacklogView::Log().Entries()[0]);  // beyond the rows: ignored
    v.list->SetItem(1, BacklogView::Log().Entries()[0]);
    EXPECT_EQ(v.list->Rows[1]->Body->text(), "line 0");
}

TEST(ClonedListViewTest, FullTiltOnTheStickMovesATwentyRowListByAHundredthPerFrame) {
    BacklogView v;
    BacklogView::Fill(20);
    v.view->Open();
    // Starting in the middle keeps the moves below clear of the clamp at 0 and 1.
    v.scroll->set_verticalNormalizedPosition(0.5f);
    Player::Step();
    ASSERT_NEAR(v.scroll->verticalNormalizedPosition(), 0.5f, 1e-4f) << "no input, no scrolling";
    // The queued value stays on the stick, so later frames go on scrolling without new input.
    v.pad->leftStick().QueueValue(Vector2(0, 1));
    Player::Step();
    const float start = v.scroll->verticalNormalizedPosition();
    EXPECT_NEAR(start, 0.51f, 1e-4f);
    // Five frames at 0.01 each add 0.05.
    Player::Step(5);
    EXPECT_NEAR(v.scroll->verticalNormalizedPosition(), start + 0.05f, 1e-4f);

    // A direct call adds its amount at once, with no frame stepped: 0.05 + 0.1 = 0.15 above the
    // start.
    v.list->Scroll(0.1f, true);
    EXPECT_NEAR(v.scroll->verticalNormalizedPosition(), start + 0.15f, 1e-4f);
}

}  // namespace
