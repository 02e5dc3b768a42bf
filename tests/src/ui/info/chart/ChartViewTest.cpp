// The chart view and its nodes on a small chart built in code: node data from the unit rows, lines
// and icons by state, the route, the marker's jump and its move under the location banner, the
// pointer, the current location's selection, the layouts, raised visuals, pictures and navigation.
#include "ui/info/chart/ChartModel.h"
#include "ui/info/chart/ChartNode.h"
#include "ui/info/chart/ChartView.h"

#include "boot/AssetAddress.h"
#include "foundation/core/services/GlobalGameState.h"
#include "masterdata/tables/ChartUnitData.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/chart/HudChartHolder.h"
#include "ui/hud/chart/LocationWatcherHost.h"
#include "presentation/focus/MenuCursorBase.h"
#include "ui/menu/system/ModalMessageDialog.h"

#include "src/ui/menu/MenuContentFixture.h"

#include "engine/Engine.h"
#include "engine/rendering/Sprite.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UIBehaviour.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace orvane {
namespace chart_view_test {

using engine::GameObject;
using engine::Ref;
using S = ChartUnitState;

Ref<ui::Image> NewImage(const std::string& name, engine::Transform* parent) {
    auto object = GameObject::Create(name);
    // The rect transform is made sure of before the parent is set and the image added, so the
    // image is laid out as a UI element from the start. A null parent leaves it at the root.
    ui::EnsureRectTransform(object.get());
    if (parent) object->transformPtr()->SetParent(parent, false);
    return object->AddComponent<ui::Image>();
}

// Locations 1, 5 and 9 and path point 3; links 1 -> 5, 1 -> 3, 3 -> 9, 5 -> 9 (glows on 1 -> 5).
class ChartViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Player::SetFrameRate(60);
        auto root = GameObject::Create("Chart");
        ui::EnsureRectTransform(root.get());
        view = root->AddComponent<ChartView>();
        // The two sprites carry no picture. They exist to be compared by identity, to see which of
        // them a node shows.
        openSprite = engine::Object::New<engine::Sprite>();
        lockedSprite = engine::Object::New<engine::Sprite>();
        view->LockedSprite = lockedSprite;
        for (int32_t id : {1, 3, 5, 9}) {
            auto object = GameObject::Create("Node" + std::to_string(id));
            ui::EnsureRectTransform(object.get());
            object->transformPtr()->SetParent(root->transformPtr(), false);
            // Positions differ in x and in y for each id: node 1 lies at (100, -10) and node 9 at
            // (900, -90). The marker's two moves can therefore be told apart by axis.
            object->transformPtr()->set_localPosition({id * 100.0f, id * -10.0f, 0.0f});
            Ref<ChartNode> node = object->AddComponent<ChartNode>();
            node->UnitId = id;
            node->IsLocation = id != 3;
            // Each pair joins a member's address with an object name, so one loop creates the
            // three layers and stores them in the node. Raised lines go to the front layer and
            // return to the link layer.
            for (auto [layer, name] : {std::pair{&node->FrontLayer, "Front"}, {&node->LinkLayer, "Links"},
                                       {&node->IconLayer, "Icons"}}) {
                auto l = GameObject::Create(name);
                l->transformPtr()->SetParent(object->transformPtr(), false);
                *layer = l->transform();
            }
            // Path point 3 gets no icon, frame, glow mark or location object. Its references stay
            // null, so node code has to check before it touches them.
            if (node->IsLocation) {
                node->Icon = NewImage("Icon", node->IconLayer.get());
                node->Icon->set_sprite(openSprite);
                node->IconFrame = NewImage("Frame", object->transformPtr());
                node->GlowMark = NewImage("Glow", object->transformPtr());
                node->GlowMark->set_enabled(false);
                node->LocationObject = GameObject::Create("Location");
                node->OpenSprite = openSprite;
                node->LockedSprite = lockedSprite;
            }
            nodes[id] = node;
            view->Nodes.push_back(node);
        }
        // Links need both end nodes, so they are made after the loop has filled the map.
        Connect(1, 5, true);
        Connect(1, 3);
        Connect(3, 9);
        Connect(5, 9);
        view->LocationMarker = GameObject::Create("Marker");
        view->OddPointer = GameObject::Create("Odd");
        view->EvenPointer = GameObject::Create("Even");
        for (int32_t key : {4, 7}) {
            auto anchor = GameObject::Create("Anchor");
            // Each anchor's position comes from its key: key 4 lies at (4, 8) and key 7 at (7,
            // 14). A pointer's local position thus shows which anchor was used.
            anchor->transformPtr()->set_localPosition({key * 1.0f, key * 2.0f, 0.0f});
            view->PointerAnchors.push_back({key, anchor->transform()});
        }
        // An even and an odd key, so both pointers can be shown. Nodes 1 and 9 share key 4, and
        // path point 3 keeps its default.
        nodes[1]->PointerKey = 4;
        nodes[5]->PointerKey = 7;
        nodes[9]->PointerKey = 4;
    }

    // Glow images are optional. Only the link from 1 to 5 has them, so each refresh also runs over
    // links whose glow references are null.
    void Connect(int32_t from, int32_t to, bool glows = false) {
        ChartLink link;
        link.Target = nodes[to];
        // The line hangs under the link layer of the node it starts from, so that node owns its
        // look and the other end is known just by Target.
        link.Line = NewImage("Line" + std::to_string(from) + "-" + std::to_string(to), nodes[from]->LinkLayer.get());
        if (glows) {
            link.PrimaryGlow = NewImage("GlowA", nodes[from]->LinkLayer.get());
            link.SecondaryGlow = NewImage("GlowB", nodes[from]->LinkLayer.get());
        }
        nodes[from]->Links.push_back(link);
    }

    // The result refers into the node's Links vector and dies when that vector grows or is
    // cleared. Copy the image reference out before a test changes the links.
    const ChartLink& LinkOf(int32_t from, int32_t to) {
        for (const ChartLink& link : nodes[from]->Links)
            if (link.Target->UnitId == to) return link;
        // Throwing makes the test fail at the lookup, as there is no link that could be returned
        // by reference.
        throw std::logic_error("no link");
    }

    // States are written to all nodes first and drawn afterwards. A line takes its look from the
    // node at its far end, so drawing while states are still being written would use stale ones.
    void Apply(std::map<int32_t, S> states) {
        tsl::ordered_map<int32_t, S> map;
        for (auto [id, state] : states) map[id] = state;
        view->ApplyUnitStates(map);
        view->RefreshAllNodes();
    }

    // A HUD root with a manager, a chart holder with a model, and a location watcher host.
    Ref<HudRoot> MakeHud() {
        auto object = GameObject::Create("Hud");
        auto hud = object->AddComponent<HudRoot>();
        hud->manager = object->AddComponent<HudPopupSequencer>();
        hud->manager->locationWatcherHost = object->AddComponent<LocationWatcherHost>();
        hud->manager->chartHolder = object->AddComponent<HudChartHolder>();
        GlobalGameState::SetHud(hud);
        // One frame lets the new components start. The chart holder may need longer for its model,
        // so a test that uses the model has to wait for it.
        engine::Player::Step();
        return hud;
    }

    Ref<ChartView> view;
    std::map<int32_t, Ref<ChartNode>> nodes;
    Ref<engine::Sprite> openSprite, lockedSprite;
};

TEST_F(ChartViewTest, LinesTakeTheirTargetsStatesAndLocationsTheirOwn) {
    struct Case {
        S target;
        bool line, glowA, glowB;
        engine::Color color;
    };
    // Glowing targets swap the line for the glow image of their kind and leave the line's colour
    // alone. A locked target shows nothing and sets the colour back to white.
    const std::vector<Case> cases{
        {S::Open, true, false, false, ChartNode::OpenLinkColor},
        {S::GlowPrimary, false, true, false, ChartNode::OpenLinkColor},
        {S::GlowSecondary, false, false, true, ChartNode::OpenLinkColor},
        {S::Locked, false, false, false, engine::Color::white()},
    };
    for (const Case& c : cases) {
        const ChartLink& link = LinkOf(1, 5);
        // Puts the link in a used state: line off, coloured, route flag set. Each case then has to
        // produce its own result and cannot pass on what the case before it left behind.
        link.Line->set_enabled(false);
        link.Line->set_color(ChartNode::OpenLinkColor);
        nodes[1]->HasRouteLink = true;
        Apply({{1, S::Open}, {3, S::Open}, {5, c.target}, {9, S::Locked}});
        EXPECT_EQ(link.Line->enabled(), c.line) << static_cast<int>(c.target);
        EXPECT_EQ(link.PrimaryGlow->enabled(), c.glowA) << static_cast<int>(c.target);
        EXPECT_EQ(link.SecondaryGlow->enabled(), c.glowB) << static_cast<int>(c.target);
        EXPECT_EQ(link.Line->color(), c.color) << static_cast<int>(c.target);
        EXPECT_EQ(nodes[1]->HasRouteLink, c.target != S::Locked) << "a locked target clears the route flag";
    }

    // A node that is not open clears only its lines to locked targets.
    LinkOf(5, 9).Line->set_enabled(true);
    nodes[5]->HasRouteLink = true;
    Apply({{1, S::Open}, {3, S::Open}, {5, S::GlowPrimary}, {9, S::Locked}});
    EXPECT_FALSE(LinkOf(5, 9).Line->enabled());
    EXPECT_FALSE(nodes[5]->HasRouteLink);

    EXPECT_TRUE(nodes[1]->Icon->enabled());
    EXPECT_EQ(nodes[1]->Icon->sprite(), openSprite);
    EXPECT_TRUE(nodes[1]->LocationObject->activeSelf());
    EXPECT_FALSE(nodes[5]->Icon->enabled()) << "a glowing location hides its icon";
    EXPECT_TRUE(nodes[5]->GlowMark->enabled());
    EXPECT_TRUE(nodes[5]->IconFrame->enabled());
    EXPECT_FALSE(nodes[9]->IconFrame->enabled());
    // The locked location 9 still has a sprite set, the locked one, while its frame and location
    // object are hidden.
    EXPECT_EQ(nodes[9]->Icon->sprite(), lockedSprite);
    EXPECT_FALSE(nodes[9]->LocationObject->activeSelf());
}

TEST_F(ChartViewTest, TheRouteColoursItsLinesAndPlacesTheMarkerAndThePointer) {
    Apply({{1, S::Open}, {3, S::Open}, {5, S::Open}, {9, S::Open}});
    view->ShowRoute({1});
    EXPECT_EQ(LinkOf(1, 5).Line->color(), ChartNode::OpenLinkColor) << "one entry draws no line";
    EXPECT_EQ(view->LocationMarker->transformPtr()->parent().get(), nodes[1]->transformPtr());
    EXPECT_TRUE(view->EvenPointer->activeSelf()) << "key 4";
    EXPECT_FALSE(view->OddPointer->activeSelf());
    EXPECT_EQ(view->EvenPointer->transformPtr()->localPosition(), engine::Vector3(4.0f, 8.0f, 0.0f));

    // Takes away the link for the second step of the route. The step from 5 to 9 then has no line
    // to colour, so node 5 must not claim a route link, yet the marker still goes to the last
    // entry.
    nodes[5]->Links.clear();  // no 5 -> 9
    view->ShowRoute({1, 5, 9});
    EXPECT_EQ(LinkOf(1, 5).Line->color(), ChartNode::RouteLinkColor);
    EXPECT_TRUE(nodes[1]->HasRouteLink);
    EXPECT_FALSE(nodes[5]->HasRouteLink);
    // Later siblings are drawn over earlier ones, so the coloured line is moved to the end of its
    // layer. Otherwise the line from 1 to 3, added later, could cover it.
    engine::Transform* links = nodes[1]->LinkLayer.get();
    EXPECT_EQ(links->GetChild(links->childCount() - 1).get(), LinkOf(1, 5).Line->transformPtr()) << "drawn on top";
    EXPECT_EQ(view->LocationMarker->transformPtr()->parent().get(), nodes[9]->transformPtr());
    // Zero local values put the marker exactly on its new parent, with no offset left over from
    // node 1.
    EXPECT_EQ(view->LocationMarker->transformPtr()->localPosition(), engine::Vector3(0.0f, 0.0f, 0.0f));

    // The key picks the pointer by parity and the anchor by value. Showing one pointer has to hide
    // the other, or both would stand on the chart.
    view->PlacePointer(7);
    EXPECT_TRUE(view->OddPointer->activeSelf());
    EXPECT_FALSE(view->EvenPointer->activeSelf());
    EXPECT_EQ(view->OddPointer->transformPtr()->localPosition(), engine::Vector3(7.0f, 14.0f, 0.0f));
}

TEST_F(ChartViewTest, UnderTheLocationBannerTheMarkerMovesAcrossThenDown) {
    const Ref<HudRoot> hud = MakeHud();
    Apply({{1, S::Open}, {3, S::Open}, {5, S::Open}, {9, S::Open}});
    view->ShowRoute({1});
    // World positions are compared here because the marker changes its parent at the end, which
    // would change what its local position means.
    const engine::Vector3 start = view->LocationMarker->transformPtr()->position();
    const engine::Vector3 target = nodes[9]->transformPtr()->position();

    // With no banner showing, ShowRoute puts the marker on its target at once. The flag must be
    // set before the call, since the call chooses between jump and move.
    hud->manager->locationWatcherHost->IsBannerShowing = true;
    view->ShowRoute({1, 5, 9});
    // Thirty frames at 60 per second make 0.5 s, the length of the first leg: x has gone from 100
    // to 900 while y is still at -10.
    engine::Player::Step(30);
    engine::Vector3 at = view->LocationMarker->transformPtr()->position();
    EXPECT_NEAR(at.x, target.x, 0.01f) << "across in 0.5 s";
    EXPECT_NEAR(at.y, start.y, 0.01f);
    // The marker stays under its old node during the move and changes parent when the second leg
    // is done.
    EXPECT_EQ(view->LocationMarker->transformPtr()->parent().get(), nodes[1]->transformPtr());
    // One frame more than the second leg needs, so the end of the move and the change of parent
    // have also run.
    engine::Player::Step(31);
    at = view->LocationMarker->transformPtr()->position();
    EXPECT_NEAR(at.y, target.y, 0.01f) << "then down in 0.5 s";
    EXPECT_EQ(view->LocationMarker->transformPtr()->parent().get(), nodes[9]->transformPtr());
    EXPECT_EQ(view->LocationMarker->transformPtr()->localPosition(), engine::Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(ChartViewTest, MissingStatesNodesAndAnchorsAreSkippedWithAWarning) {
    // Unit 9 is left out of the map on purpose. A missing entry leaves a node its present state,
    // which here is still the initial locked one.
    Apply({{1, S::Open}, {3, S::Open}, {5, S::GlowPrimary}});
    EXPECT_EQ(nodes[9]->State, S::Locked) << "keeps its own";
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "chart unit 9"));

    view->ShowRoute({1, 42});
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "no node for the chart unit 42"));
    view->PlacePointer(8);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "pointer anchor for the key 8"));
    // The only entry has no node, so the search finds nothing and the default selection stays
    // null.
    view->SelectCurrentLocation({42});
    EXPECT_FALSE(view->DefaultSelection);
}

TEST_F(ChartViewTest, TheCurrentLocationIsTheLastOpenLocationOfTheRoute) {
    auto cursorObject = GameObject::Create("Cursor");
    view->Cursor = cursorObject->AddComponent<MenuCursorBase>();
    // The search runs from the end of the route: 9 is glowing and is passed over, and 5 is the
    // first open location it meets.
    Apply({{1, S::Open}, {3, S::Open}, {5, S::Open}, {9, S::GlowPrimary}});
    view->SelectCurrentLocation({1, 3, 5, 9});
    EXPECT_EQ(view->DefaultSelection, nodes[5]->gameObject()) << "skips the glowing last entry";
    // The default item has to be in place before the cursor is enabled, because enabling is what
    // selects it.
    EXPECT_EQ(view->Cursor->DefaultItem, nodes[5]->gameObject());
    EXPECT_TRUE(view->Cursor->enabled());
    EXPECT_EQ(view->Cursor->Current(), nodes[5]->gameObject()) << "its enable selected the default";

    // Unit 3 is open but is a path point, so it does not count as a location. With 1 and 5 locked
    // nothing qualifies, and the earlier selection of 5 stays although that node is now locked.
    Apply({{1, S::Locked}, {3, S::Open}, {5, S::Locked}, {9, S::Locked}});
    view->SelectCurrentLocation({1, 3, 5});
    EXPECT_EQ(view->DefaultSelection, nodes[5]->gameObject()) << "no open location: nothing changes";
}

TEST_F(ChartViewTest, CollapsingWaitsForTheDialogAndExpandingDoesNot) {
    auto make = [](const char* name) {
        auto o = GameObject::Create(name);
        // The comma runs the call for its effect and returns the component fetched after it, which
        // would be null without a rect transform.
        return ui::EnsureRectTransform(o.get()), o->GetComponent<ui::RectTransform>();
    };
    view->FrameRect = make("Frame");
    view->LeftPanelRect = make("Left");
    view->RightPanelRect = make("Right");
    view->ScaledRoot = GameObject::Create("Scaled")->transform();
    view->ExpandedObjects = {GameObject::Create("Wide")};
    view->ExpandedBehaviours = {NewImage("WideImage", nullptr)};
    view->CollapsedObject = GameObject::Create("Narrow");

    auto dialog = GameObject::Create("Dialog");
    // Instance returns a reference that can be assigned, so the test installs its own dialog. An
    // active dialog object is what counts as open, which is why SetActive is enough to switch
    // below.
    ModalMessageDialog::Instance() = dialog->AddComponent<ModalMessageDialog>();
    ASSERT_TRUE(ModalMessageDialog::IsOpen());
    view->Collapse();
    EXPECT_EQ(view->ScaledRoot->localScale(), engine::Vector3(1.0f, 1.0f, 1.0f)) << "unchanged under the dialog";
    EXPECT_TRUE(view->ExpandedObjects[0]->activeSelf());

    dialog->SetActive(false);
    // The refused call was not kept for later: closing the dialog changes nothing by itself, and
    // Collapse has to be called again.
    view->Collapse();
    EXPECT_EQ(view->ScaledRoot->localScale(), ChartView::CollapsedScale);
    EXPECT_EQ(view->FrameRect->anchoredPosition(), ChartView::CollapsedFrame);
    EXPECT_EQ(view->RightPanelRect->anchoredPosition(), ChartView::CollapsedRightPanel);
    EXPECT_FALSE(view->ExpandedObjects[0]->activeSelf());
    EXPECT_FALSE(view->ExpandedBehaviours[0]->enabled());
    EXPECT_TRUE(view->CollapsedObject->activeSelf());

    // The dialog is open again before expanding, to show that only the way to the collapsed layout
    // is held back.
    dialog->SetActive(true);
    view->Expand();
    EXPECT_EQ(view->ScaledRoot->localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(view->LeftPanelRect->anchoredPosition(), ChartView::ExpandedLeftPanel);
    EXPECT_TRUE(view->ExpandedObjects[0]->activeSelf());
    EXPECT_FALSE(view->CollapsedObject->activeSelf());
}

TEST_F(ChartViewTest, RaisedLinksWalkThroughPathPointsAndGoBackWithTheHudModel) {
    const Ref<HudRoot> hud = MakeHud();
    // Raising hands its images to the HUD's model, which brings them back later, so the model must
    // exist before the first link is raised.
    ASSERT_TRUE(engine::Player::RunUntil([&] { return hud->manager->chartHolder->Model() != nullptr; }, 5));
    const std::shared_ptr<ChartModel> model = hud->manager->chartHolder->Model();
    Apply({{1, S::Open}, {3, S::Locked}, {5, S::Locked}, {9, S::Locked}});
    // Copies of the references, because the images are about to change parents and the links of
    // node 3 grow further down.
    const Ref<ui::Image> toPoint = LinkOf(1, 3).Line;
    const Ref<ui::Image> pastPoint = LinkOf(3, 9).Line;

    // The walk stops at locations and goes on through path points: 1 to 5 ends at once, while 1 to
    // 3 continues with 3 to 9. That makes the three raised lines counted below, all lit although
    // their targets are locked.
    nodes[1]->SetLinksRaised(true);
    EXPECT_TRUE(toPoint->enabled());
    EXPECT_EQ(toPoint->transformPtr()->parent().get(), nodes[1]->FrontLayer.get());
    EXPECT_TRUE(pastPoint->enabled()) << "the walk went on through the path point";
    EXPECT_EQ(nodes[9]->Icon->sprite(), lockedSprite) << "a locked location previews its locked icon";
    EXPECT_TRUE(nodes[9]->Icon->enabled());
    EXPECT_TRUE(LinkOf(1, 5).Line->enabled()) << "a locked neighbour location is previewed too";
    EXPECT_EQ(model->RaisedLines.size(), 3u);

    model->RestoreRaisedVisuals();
    EXPECT_FALSE(toPoint->enabled());
    EXPECT_EQ(toPoint->transformPtr()->parent().get(), nodes[1]->LinkLayer.get());
    // Each line returns to the layer it came from, so the one past the path point goes to node 3
    // and not to node 1, where the walk began.
    EXPECT_EQ(pastPoint->transformPtr()->parent().get(), nodes[3]->LinkLayer.get());
    EXPECT_TRUE(model->RaisedLines.empty());

    // Path points linked in a ring end the walk with a warning.
    ChartLink back;
    // The link has a target but no line, so the walk must also cope with a null image.
    back.Target = nodes[1];
    nodes[3]->Links.push_back(back);
    // As a location, node 1 would end the walk. As a path point it leads on to 3 again and closes
    // the ring, which without a check would have no end.
    nodes[1]->IsLocation = false;
    nodes[3]->SetLinksRaised(true);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "lead back to"));
}

TEST_F(ChartViewTest, NodeDataComeFromTheUnitRowsAndPicturesLoadOnce) {
    menu_content_fixture::MenuContent content;
    masterdata::ChartUnitDataT location;
    // Row fields and node fields have different names: ListPosition becomes Row, Period the
    // PointerKey, DetailText the CaptionKey and TitleText the NameKey.
    location.Id = 1, location.ListPosition = 3, location.Period = 7, location.HasDetails = true;
    location.DetailText = "caption", location.TitleText = "name", location.ImageName = "Harbour";
    location.GlowTextA1 = "a1", location.GlowTextA2 = "a2", location.GlowTextB1 = "b1", location.GlowTextB2 = "b2";
    masterdata::ChartUnitDataT point;
    // HasDetails decides whether a node is a location. The text is filled in all the same, to show
    // that it is not copied to a path point.
    point.Id = 3, point.ListPosition = 4, point.Period = 2, point.HasDetails = false, point.DetailText = "unused";
    content.Rows<ChartUnitData>({location, point});
    // Registers the sprite under the address built from the row's image name, so LoadPicture can
    // find it only if the name was carried into the node unchanged.
    content.Sprite(AssetAddress::ChartImage("Harbour"));
    content.Start();

    view->LoadNodeData();
    // Units 5 and 9 have no rows. The loop warns and goes on, so the nodes that do have rows are
    // still filled.
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "no node for the chart unit 5")) << "no row";
    const Ref<ChartNode>& one = nodes[1];
    EXPECT_EQ(one->Row, 3);
    EXPECT_EQ(one->PointerKey, 7);
    EXPECT_EQ(one->CaptionKey, "caption");
    EXPECT_EQ(one->NameKey, "name");
    EXPECT_EQ(one->PrimaryHintA, "a1");
    EXPECT_EQ(one->PrimaryHintB, "a2");
    EXPECT_EQ(one->SecondaryHintA, "b1");
    EXPECT_EQ(one->SecondaryHintB, "b2");
    EXPECT_EQ(one->LockedSprite, lockedSprite);
    EXPECT_EQ(nodes[3]->Row, 4);
    EXPECT_FALSE(nodes[3]->IsLocation);
    EXPECT_TRUE(nodes[3]->CaptionKey.empty()) << "a path point keeps no texts";

    one->LoadPicture();
    ASSERT_TRUE(one->Picture);
    const Ref<engine::Sprite> first = one->Picture;
    // A second load must keep the sprite and its handle, otherwise the first handle would be lost
    // and a single release could no longer balance the loads.
    one->LoadPicture();
    EXPECT_EQ(one->Picture, first) << "loaded once";
    // Releasing clears the picture together with its handle, so a later load starts from nothing
    // and does not take the node for loaded.
    one->ReleasePicture();
    EXPECT_FALSE(one->Picture);
    EXPECT_FALSE(one->PictureHandle.IsValid());

    // No sprite is registered for this key, so the load fails. The node is left without a picture
    // and the warning names the key.
    nodes[5]->PictureKey = "Nowhere";
    nodes[5]->LoadPicture();
    EXPECT_FALSE(nodes[5]->Picture);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "Nowhere"));
}

TEST_F(ChartViewTest, ExplicitNavigationTakesTheFirstEnabledCandidate) {
    auto selectable = [](const char* name, bool enabled) {
        auto s = GameObject::Create(name)->AddComponent<ui::Button>();
        s->set_enabled(enabled);
        return Ref<ui::Selectable>(s);
    };
    const Ref<ChartNode>& node = nodes[1];
    node->Selectable = selectable("Self", true);
    const Ref<ui::Selectable> off = selectable("Off", false), on = selectable("On", true);
    // The candidates are tried in order: the first is null, the second disabled, so the third is
    // taken. Both kinds of unusable entry have to be skipped.
    node->NavigationTargets.Up = {Ref<ui::Selectable>(), off, on};
    node->NavigationTargets.Left = {off};

    // Without the explicit flag the call changes nothing, and the targets set above have no effect
    // yet.
    node->ApplyNavigation();
    EXPECT_EQ(node->Selectable->navigation().mode, ui::Navigation::Mode::Automatic) << "only when explicit";
    node->UseExplicitNavigation = true;
    node->ApplyNavigation();
    const ui::Navigation& n = node->Selectable->navigation();
    EXPECT_EQ(n.mode, ui::Navigation::Mode::Explicit);
    EXPECT_FALSE(n.wrapAround);
    EXPECT_EQ(n.selectOnUp, on);
    // Left has just a disabled candidate and down has none at all. Both end as null, so in
    // explicit mode the focus does not move that way.
    EXPECT_FALSE(n.selectOnLeft);
    EXPECT_FALSE(n.selectOnDown);
}

}  // namespace chart_view_test
}  // namespace orvane
