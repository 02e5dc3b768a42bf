// The HUD's chart holder with its model and hidden chart, the chart commands on a chart view, an
// event's chart refresh, and the chart list's scroller.
#include "ui/hud/chart/ChartCommands.h"
#include "ui/hud/chart/ChartScroller.h"
#include "ui/hud/chart/HudChartHolder.h"
#include "ui/info/chart/ChartModel.h"
#include "ui/info/chart/ChartNode.h"
#include "ui/info/chart/ChartView.h"

#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "masterdata/tables/ChartConnectionData.h"
#include "masterdata/tables/ChartCurrentLocationFlags.h"
#include "masterdata/tables/ChartOpeningFlags.h"
#include "masterdata/tables/ChartUnitData.h"
#include "presentation/events/EventFlowService.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"

#include "src/masterdata/tables10/Fixture.h"

#include "engine/Engine.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Slider.h"
#include "ui/UIBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace chart_holder_test {

using engine::GameObject;
using engine::Ref;

// Units 1 (location 1) and 2 (location 2, opened by flag 7); location 2 reached by flag 8.
class ChartHolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Player::SetFrameRate(60);
        GameState::PhaseCount = 2;
        t10::Native<ChartUnitData> one, two;
        // Unit 1's opening row carries flag -1 and the unit is open with no flag set, so the route
        // has a start in each test.
        one.Id = 1, one.LocationId = 1, one.OpeningKey = 1, one.ListPosition = 1, one.HasDetails = true;
        two.Id = 2, two.LocationId = 2, two.OpeningKey = 2, two.ListPosition = 2, two.HasDetails = true;
        t10::Native<ChartOpeningFlags> open1, open2, open2ById;
        open1.Id = 1, open1.Key = 1, open1.Flag = -1;
        open2.Id = 2, open2.Key = 2, open2.Flag = 7;
        t10::Native<ChartCurrentLocationFlags> reach2;
        // Opening and reaching are separate conditions: flag 7 opens unit 2, while flag 8 brings
        // the route to location 2 over the link from 1. A test that wants both has to set both.
        reach2.Id = 1, reach2.Key = 2, reach2.Flag = 8;
        t10::Native<ChartConnectionData> link;
        link.Id = 1, link.FromLocation = 1, link.ToLocation = 2;
        std::vector<t10::Native<ChartUnitData>> units{one, two};
        // Adds ids from 3 up to 2 + fillerUnits: none for 0, and 3 to 30 for 28. The fillers carry
        // nothing but an id and serve to lengthen the table.
        for (int32_t id = 3; id < 3 + fillerUnits; ++id) units.emplace_back().Id = id;
        const auto dir = mdtest::DataFolder();
        host_ = t10::Host({t10::Table<ChartUnitData>(dir, units), t10::Table<ChartOpeningFlags>(dir, {open1, open2}),
                           t10::Table<ChartGlowingFlags>(dir, {}),
                           t10::Table<ChartCurrentLocationFlags>(dir, {reach2}),
                           t10::Table<ChartConnectionData>(dir, {link})});

        auto hudObject = GameObject::Create("Hud");
        hud = hudObject->AddComponent<HudRoot>();
        // The sequencer is in place before the HUD is made global, because a holder registers
        // itself there when it starts.
        hud->manager = hudObject->AddComponent<HudPopupSequencer>();
        GlobalGameState::SetHud(hud);
    }

    // A chart prefab: a view with a node per unit and commands bound to it.
    std::shared_ptr<GameObject> ChartPrefab() {
        auto prefab = GameObject::CreateAsset("Chart");
        auto view = prefab->AddComponent<ChartView>();
        auto commands = prefab->AddComponent<ChartCommands>();
        commands->view = view;
        // The order counts: tests read Nodes[0] as unit 1 and Nodes[1] as unit 2.
        for (int32_t id : {1, 2}) {
            auto node = GameObject::CreateAsset("Node" + std::to_string(id), prefab.get())->AddComponent<ChartNode>();
            node->UnitId = id;
            view->Nodes.push_back(node);
        }
        view->LocationMarker = Ref<GameObject>(GameObject::CreateAsset("Marker", prefab.get()).get());
        return prefab;
    }

    // The holder is added to an inactive object so that the prefab is set before it wakes. With no
    // prefab it still builds its model, which is enough for the tests that need no chart object.
    Ref<HudChartHolder> MakeHolder(const std::shared_ptr<GameObject>& prefab = nullptr) {
        auto object = GameObject::Create("ChartHolder");
        object->SetActive(false);
        auto holder = object->AddComponent<HudChartHolder>();
        if (prefab) holder->chartPrefab = Ref<GameObject>(prefab.get());
        object->SetActive(true);
        return holder;
    }

    Ref<MasterDataHost> host_;
    Ref<HudRoot> hud;
    // Units with no data after the two of the chart.
    int32_t fillerUnits = 0;
};

// The same with 30 units: a full update pauses after 25.
class LongChartHolderTest : public ChartHolderTest {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which reads the count while it builds the unit table.
        // Two units plus 28 fillers make 30 rows, five more than one pass handles.
        fillerUnits = 28;
        ChartHolderTest::SetUp();
    }
};

TEST_F(ChartHolderTest, TheHolderRegistersBuildsTheModelAndKeepsTheChartHidden) {
    const auto prefab = ChartPrefab();
    const Ref<HudChartHolder> holder = MakeHolder(prefab);
    // Called before the holder's first frame, when neither chart nor model exists: both this and
    // the refresh below must end in a warning, not a crash.
    holder->SetVisible(true);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, HudChartHolder::NoChartLog)) << "not made yet";
    holder->RefreshChartState();
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "a refresh skipped"));

    // The first frame starts the holder, which registers it, builds the model and creates the
    // hidden chart.
    engine::Player::Step();
    EXPECT_EQ(hud->manager->chartHolder, holder);
    ASSERT_TRUE(holder->Model());
    EXPECT_TRUE(holder->Model()->IsReady) << "a small table updates at once";
    EXPECT_EQ(holder->Model()->UnitStates.at(1), ChartUnitState::Open);
    ASSERT_TRUE(holder->chartObject);
    EXPECT_EQ(holder->chartObject->transformPtr()->parent().get(), holder->transformPtr());
    EXPECT_FALSE(holder->chartObject->activeSelf());

    // The chart has been inactive since it was made, so its commands start in the frame after this
    // first showing and bind to the finished model then.
    holder->SetVisible(true);
    engine::Player::Step();
    const Ref<ChartCommands> commands = holder->chartObject->GetComponent<ChartCommands>();
    EXPECT_EQ(commands->model, holder->Model()) << "bound when it started";
    const Ref<ChartView> view = commands->view;
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Nodes[0]->State, ChartUnitState::Open) << "shown with the model's states";
    EXPECT_EQ(view->Nodes[1]->State, ChartUnitState::Locked);
    // Flag 8 is not set, so the current location is still 1 and the marker hangs under unit 1's
    // node.
    EXPECT_EQ(view->LocationMarker->transformPtr()->parent().get(), view->Nodes[0]->transformPtr());
    holder->SetVisible(false);
    EXPECT_FALSE(holder->chartObject->activeSelf());
}

TEST_F(LongChartHolderTest, AnUpdateDuringTheFirstOneRunsASecondOnTheSameModel) {
    const Ref<HudChartHolder> holder = MakeHolder();
    engine::Player::Step();
    const std::shared_ptr<ChartModel> model = holder->Model();
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->IsReady) << "paused after 25 rows";
    // Requested while the first update is paused, so the model must stay unready instead of being
    // replaced or reported as done.
    task::Task<void> second = holder->UpdateChartAsync();
    EXPECT_FALSE(model->IsReady);
    ASSERT_TRUE(engine::Player::RunUntil([&] { return second.IsCompleted(); }, 5));
    EXPECT_EQ(holder->Model(), model);
    EXPECT_TRUE(model->IsReady);
    // All 30 rows have a state, so the update went on past the pause at 25.
    EXPECT_EQ(model->UnitStates.size(), 30u);
    // The update that the holder starts by itself is not counted, so the one explicit call gives
    // 1.
    EXPECT_EQ(holder->UpdateCount(), 1);
}

TEST_F(ChartHolderTest, AnEventsChartRefreshOpensUnitsAndExtendsTheRoute) {
    const Ref<HudChartHolder> holder = MakeHolder();
    engine::Player::Step();
    const std::shared_ptr<ChartModel> model = holder->Model();
    ASSERT_TRUE(model && model->IsReady);
    // Location 2 is linked to 1 but flag 8 is missing, so the route ends after its first stop.
    EXPECT_EQ(model->Route, (std::vector<int32_t>{1}));

    GameState::Flags.SetTotal("7", 1);
    GameState::Flags.Counters.insert_or_assign("8", 1);
    // The service is given no holder, so its refresh has to find the registered one by itself.
    EventFlowService service;
    service.RefreshChart();
    EXPECT_EQ(holder->RefreshCount(), 1);
    // The refresh works on the existing model and must not start a full update, which would
    // rebuild the route.
    EXPECT_EQ(holder->UpdateCount(), 0);
    EXPECT_EQ(model->UnitStates.at(2), ChartUnitState::Open) << "unit 2 opens by its id's condition";
    EXPECT_EQ(model->Route, (std::vector<int32_t>{1, 2}));

    // Removing the counters takes away the condition for location 2. This separates the two paths:
    // a refresh keeps the stop it already has, while a full update works the route out again and
    // drops it.
    GameState::Flags.Counters.clear();
    ChartCommands::RefreshModel();
    EXPECT_EQ(model->Route, (std::vector<int32_t>{1, 2})) << "a refresh only extends";
    task::Task<void> update = holder->UpdateChartAsync();
    ASSERT_TRUE(engine::Player::RunUntil([&] { return update.IsCompleted(); }, 5));
    EXPECT_EQ(model->Route, (std::vector<int32_t>{1})) << "a full update rebuilds";
}

TEST_F(ChartHolderTest, ShowAndFocusScrollsTheCurrentLocationsRowToTheMiddle) {
    const Ref<HudChartHolder> holder = MakeHolder();
    engine::Player::Step();
    // With both flags set, location 2 becomes the current one, so the focus should ask for row 2
    // instead of row 1.
    GameState::Flags.SetTotal("7", 1);
    GameState::Flags.Counters.insert_or_assign("8", 1);
    holder->RefreshChartState();

    auto object = GameObject::Create("Chart");
    // The view, scroller and commands are wired while inactive; once active, the commands start in
    // the next frame, bind the model and focus the chart.
    object->SetActive(false);
    auto view = object->AddComponent<ChartView>();
    for (int32_t id : {1, 2}) {
        auto node = GameObject::Create("Node")->AddComponent<ChartNode>();
        node->UnitId = id;
        view->Nodes.push_back(node);
    }
    // The scroller is given no rows on purpose: its warning names the row it was asked for, which
    // shows the focus without a real list.
    auto scroller = object->AddComponent<ChartScroller>();
    view->Scroller = scroller;
    auto commands = object->AddComponent<ChartCommands>();
    commands->view = view;
    object->SetActive(true);
    engine::Player::Step();
    EXPECT_EQ(view->Nodes[1]->Row, 2) << "bound: node data loaded";
    EXPECT_EQ(view->Nodes[1]->State, ChartUnitState::Open);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "no row 2 among 0")) << "focused on unit 2's row";
}

// A scroll view that counts its writes of the vertical position.
class CountingScroll : public ui::ScrollRect {
public:
    int writes = 0;
    // Starts outside the 0 to 1 range of a scroll position, so an unwritten value cannot pass for
    // a real one.
    float last = -1.0f;

protected:
    void SetNormalizedPosition(float value, int axis) override {
        // Axis 1 is the vertical one; horizontal writes are not counted. The base call still runs
        // for both, so the view really scrolls.
        if (axis == 1) ++writes, last = value;
        ui::ScrollRect::SetNormalizedPosition(value, axis);
    }
};

TEST_F(ChartHolderTest, TheScrollerCentresARowAndLeavesShortListsAndCentredRows) {
    auto rect = [](const char* name, float height, engine::Transform* parent) {
        auto o = GameObject::Create(name);
        ui::RectTransform* r = ui::EnsureRectTransform(o.get());
        if (parent) r->SetParent(parent, false);
        r->set_sizeDelta({100.0f, height});
        return Ref<ui::RectTransform>(r);
    };
    auto scrollObject = GameObject::Create("Scroll");
    ui::EnsureRectTransform(scrollObject.get());
    auto scroll = scrollObject->AddComponent<CountingScroll>();
    const Ref<ui::RectTransform> viewport = rect("Viewport", 400.0f, scrollObject->transformPtr());
    // A 1400 high content in a 400 high viewport leaves 1000 to scroll, the divisor in the
    // expected position below.
    const Ref<ui::RectTransform> content = rect("Content", 1400.0f, viewport.get());
    scroll->set_viewport(viewport);
    scroll->set_content(content);
    auto bar = GameObject::Create("Bar")->AddComponent<ui::Scrollbar>();
    bar->set_value(0.5f);
    scroll->set_verticalScrollbar(bar);

    auto scrollerObject = GameObject::Create("Scroller");
    auto scroller = scrollerObject->AddComponent<ChartScroller>();
    scroller->scrollView = scroll;
    // The rows lie 100, 700 and 1100 below the content's origin. The scroller counts them from 1,
    // so row 2 is the one at -700.
    for (float y : {-100.0f, -700.0f, -1100.0f}) {
        const Ref<ui::RectTransform> row = rect("Row", 50.0f, content.get());
        row->set_localPosition({0.0f, y, 0.0f});
        scroller->rows.push_back(row);
    }

    // Shown centre: (1400 - 400) x (1 - 0.5) + 200 = 700.
    scroll->writes = 0;
    scroller->ScrollToRow(2);
    EXPECT_EQ(scroll->writes, 0) << "already centred: no write, no scroll event";
    // Row 3 lies at 1100, and centring it puts the viewport's top at 1100 - 200 = 900 of 1000.
    // Position 1 is the top of the list, so the value written is 1 - 0.9 = 0.1.
    scroller->ScrollToRow(3);
    ASSERT_EQ(scroll->writes, 1);
    EXPECT_FLOAT_EQ(scroll->last, 1.0f - (1100.0f - 200.0f) / 1000.0f);

    // Valid rows run from 1 to 3, so 0 and 4 test both ends; neither may move the list.
    for (int32_t row : {0, 4}) scroller->ScrollToRow(row);
    EXPECT_EQ(scroll->writes, 1) << "rows outside the list";
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "no row 4 among 3"));

    // Now the content is 100 shorter than the viewport, so there is nothing to scroll and the
    // usual division would use a negative range.
    content->set_sizeDelta({100.0f, 300.0f});
    // The bar is moved off the middle so that row 3 does not count as centred: the shown centre
    // would be (300 - 400) x 1 + 200 = 100, far from 1100. The missing write then comes from the
    // height rule.
    bar->set_value(0.0f);
    scroll->writes = 0;
    scroller->ScrollToRow(3);
    EXPECT_EQ(scroll->writes, 0) << "a list no taller than its viewport stays";
}

}  // namespace chart_holder_test
}  // namespace orvane
