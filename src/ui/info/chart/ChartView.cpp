/*
 * Holds the chart's nodes and applies the model's results to them: unit states, the route with its
 * marker and pointer, and the default selection. LoadNodeData comes first, because it tells each
 * node whether it is a location; ApplyUnitStates, RefreshAllNodes, ShowRoute and
 * SelectCurrentLocation then build on one another in that order. Nodes are looked up by unit id,
 * and a missing one is logged and skipped, so the rest of the chart is still drawn. Collapse and
 * Expand switch the page between two layouts without touching the nodes.
 */
#include "ui/info/chart/ChartView.h"

#include <string>

#include "foundation/core/services/GlobalGameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/ChartUnitData.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/chart/ChartScroller.h"
#include "ui/hud/chart/LocationWatcherHost.h"
#include "presentation/focus/MenuCursorBase.h"
#include "ui/menu/system/ModalMessageDialog.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "tween/DOTween.h"
#include "tween/ShortcutsTransform.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ChartView, ChartView)

namespace orvane {

namespace {

// A flatbuffers string that is absent from the row comes back as null; it becomes an empty text
// here.
std::string Text(const flatbuffers::String* text) { return text ? text->str() : std::string(); }

bool BannerShowing() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    // If a link of this chain is missing, the banner counts as not showing and PlaceMarker sets
    // the marker at once.
    return hud && hud->manager && hud->manager->locationWatcherHost && hud->manager->locationWatcherHost->IsBannerShowing;
}

}  // namespace

void ChartPointerAnchor::DescribeFields(engine::Fields<ChartPointerAnchor>& f) {
    f("Key", &ChartPointerAnchor::Key)("Anchor", &ChartPointerAnchor::Anchor);
}

engine::Ref<ChartNode> ChartView::FindNode(std::int32_t unitId) const {
    for (const engine::Ref<ChartNode>& node : Nodes)
        if (node && node->UnitId == unitId) return node;
    return {};
}

void ChartView::LoadNodeData() {
    if (!MasterDataHost::HasInstance()) return;
    for (const engine::Ref<ChartNode>& node : Nodes) {
        if (!node) continue;
        const ChartUnitData unit = MasterDataHost::Instance()->Get<ChartUnitData>(node->UnitId);
        if (!unit) {
            engine::Debug::LogWarningFormat(NoNodeLog, node->UnitId);
            continue;
        }
        // The column names differ from their use here: DetailText is the caption, TitleText the
        // name, ListPosition the scroll row and Period the pointer key. HasDetails decides whether
        // the node is a location.
        node->Setup(Text(unit->DetailText()), Text(unit->TitleText()), Text(unit->ImageName()), unit->ListPosition(),
                    unit->Period(), unit->HasDetails(), LockedSprite, Text(unit->GlowTextA1()),
                    Text(unit->GlowTextA2()), Text(unit->GlowTextB1()), Text(unit->GlowTextB2()));
    }
}

void ChartView::ApplyUnitStates(const tsl::ordered_map<std::int32_t, ChartUnitState>& states) {
    // Refresh only turns glow marks on, so they are all cleared here; otherwise a unit that has
    // stopped glowing would keep its mark.
    for (const engine::Ref<engine::Behaviour>& mark : GlowMarks)
        if (mark) mark->set_enabled(false);
    for (const engine::Ref<ChartNode>& node : Nodes) {
        if (!node) continue;
        const auto found = states.find(node->UnitId);
        if (found == states.end()) {
            engine::Debug::LogWarningFormat(NoStateLog, node->UnitId);
            // The node keeps the state it had, which is Locked if none was ever applied.
            continue;
        }
        node->State = found->second;
    }
}

void ChartView::RefreshAllNodes() {
    for (const engine::Ref<ChartNode>& node : Nodes)
        if (node) node->Refresh();
}

void ChartView::ShowRoute(const std::vector<std::int32_t>& route) {
    if (route.empty()) return;
    // Each pair of neighbours is one line: the route 1, 4, 7 highlights 1 to 4, then 4 to 7. A
    // route with only the start location draws no line but still places the marker and the
    // pointer.
    for (std::size_t i = 1; i < route.size(); ++i) {
        const engine::Ref<ChartNode> from = FindNode(route[i - 1]);
        if (!from) {
            engine::Debug::LogWarningFormat(NoNodeLog, route[i - 1]);
            continue;
        }
        from->HighlightLinkTo(route[i]);
    }
    const engine::Ref<ChartNode> current = FindNode(route.back());
    if (!current) {
        engine::Debug::LogWarningFormat(NoNodeLog, route.back());
        return;
    }
    PlaceMarker(current);
    PlacePointer(current->PointerKey);
}

void ChartView::PlaceMarker(const engine::Ref<ChartNode>& node) {
    if (!LocationMarker) return;
    engine::Transform* marker = LocationMarker->transformPtr();
    // An earlier move has to stop first, or it would go on pulling the marker and finally attach
    // it to the previous node.
    tween::DOTween::Kill(marker);
    if (markerMove_) markerMove_->Kill();
    markerMove_ = nullptr;
    const engine::Ref<engine::GameObject> markerObject = LocationMarker;
    // Captures its references by value because it may run after this method has returned, and
    // tests both because either object may be gone by then.
    const auto settle = [markerObject, node] {
        if (!markerObject || !node) return;
        markerObject->transformPtr()->SetParent(node->transformPtr(), false);
        markerObject->transformPtr()->set_localPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    };
    if (!BannerShowing()) {
        settle();
        return;
    }
    // The marker travels in two legs, first along x and then along y: from (0, 0) to (30, 20) it
    // passes (30, 0) and takes twice MarkerLegSeconds. It keeps its old parent on the way; settle
    // attaches it to the node at the end.
    const engine::Vector3 target = node->transformPtr()->position();
    markerMove_ = tween::DOTween::Sequence();
    markerMove_->Append(tween::DOMoveX(marker, target.x, MarkerLegSeconds));
    markerMove_->Append(tween::DOMoveY(marker, target.y, MarkerLegSeconds));
    markerMove_->OnComplete(settle);
}

void ChartView::PlacePointer(std::int32_t key) {
    const ChartPointerAnchor* anchor = nullptr;
    for (const ChartPointerAnchor& candidate : PointerAnchors) {
        if (candidate.Key == key) {
            anchor = &candidate;
            break;
        }
    }
    if (!anchor || !anchor->Anchor) {
        engine::Debug::LogWarningFormat(NoAnchorLog, key);
        // Both pointers stay as they were when the key has no usable anchor.
        return;
    }
    // The local position is copied unchanged, so the pointer lands on the anchor only if their
    // parents share the same space.
    const engine::Vector3 position = anchor->Anchor->transformPtr()->localPosition();
    // The key's parity picks the pointer: key 7 shows OddPointer and hides EvenPointer, key 6 the
    // reverse.
    const bool odd = key % 2 >= 1;
    if (OddPointer) OddPointer->SetActive(odd);
    if (EvenPointer) EvenPointer->SetActive(!odd);
    const engine::Ref<engine::GameObject>& pointer = odd ? OddPointer : EvenPointer;
    if (pointer) pointer->transformPtr()->set_localPosition(position);
}

void ChartView::SelectCurrentLocation(const std::vector<std::int32_t>& route) {
    // Searches backwards from the current location, since the route may end on a path point or on
    // a unit that is not open. With the route 1, 4, 7, where 7 is a path point and 4 an open
    // location, 4 is selected. If nothing fits, the earlier selection stays.
    for (auto it = route.rbegin(); it != route.rend(); ++it) {
        const engine::Ref<ChartNode> node = FindNode(*it);
        if (!node) {
            engine::Debug::LogWarningFormat(NoNodeLog, *it);
            continue;
        }
        if (!node->IsLocation || node->State != ChartUnitState::Open) continue;
        if (Cursor) {
            // The default item changes while the cursor is off. The cursor ends up enabled even if
            // ChartScreen::DisableCursor had turned it off before.
            Cursor->set_enabled(false);
            Cursor->SetDefaultItem(node->gameObject());
            Cursor->set_enabled(true);
        }
        // Kept for Expand, which hands it to MenuCursor.
        DefaultSelection = node->gameObject();
        return;
    }
}

void ChartView::FocusNode(std::int32_t unitId) {
    const engine::Ref<ChartNode> node = FindNode(unitId);
    // Row comes from LoadNodeData; before that it is 0 for every node.
    if (node && Scroller) Scroller->ScrollToRow(node->Row);
}

void ChartView::SetExpandedParts(bool expanded) {
    for (const engine::Ref<engine::Behaviour>& part : ExpandedBehaviours)
        if (part) part->set_enabled(expanded);
    for (const engine::Ref<engine::GameObject>& part : ExpandedObjects)
        if (part) part->SetActive(expanded);
    // Runs opposite to the other parts, so the collapsed object shows only while they are hidden.
    if (CollapsedObject) CollapsedObject->SetActive(!expanded);
}

void ChartView::Collapse() {
    // An open dialog blocks the collapse entirely, before any part has changed, so the layout is
    // never left half switched.
    if (ModalMessageDialog::IsOpen()) return;
    SetExpandedParts(false);
    if (ScaledRoot) ScaledRoot->set_localScale(CollapsedScale);
    if (FrameRect) FrameRect->set_anchoredPosition(CollapsedFrame);
    if (LeftPanelRect) LeftPanelRect->set_anchoredPosition(CollapsedLeftPanel);
    if (RightPanelRect) RightPanelRect->set_anchoredPosition(CollapsedRightPanel);
}

void ChartView::Expand() {
    if (FrameRect) FrameRect->set_anchoredPosition(ExpandedFrame);
    if (LeftPanelRect) LeftPanelRect->set_anchoredPosition(ExpandedLeftPanel);
    if (RightPanelRect) RightPanelRect->set_anchoredPosition(ExpandedRightPanel);
    if (ScaledRoot) ScaledRoot->set_localScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    SetExpandedParts(true);
    // Comes last, so the expanded parts are active again when the selection is made.
    if (DefaultSelection && MenuCursor) MenuCursor->Select(DefaultSelection);
}

void ChartView::DescribeFields(engine::Fields<ChartView>& f) {
    // The running marker move is left out, as it only has meaning while the view is live.
    f("Nodes", &ChartView::Nodes)("LocationMarker", &ChartView::LocationMarker)(
        "PointerAnchors", &ChartView::PointerAnchors)("OddPointer", &ChartView::OddPointer)(
        "EvenPointer", &ChartView::EvenPointer)("LockedSprite", &ChartView::LockedSprite)("Cursor", &ChartView::Cursor)(
        "Scroller", &ChartView::Scroller)("GlowMarks", &ChartView::GlowMarks)(
        "ExpandedBehaviours", &ChartView::ExpandedBehaviours)("ExpandedObjects", &ChartView::ExpandedObjects)(
        "CollapsedObject", &ChartView::CollapsedObject)("FrameRect", &ChartView::FrameRect)(
        "LeftPanelRect", &ChartView::LeftPanelRect)("RightPanelRect", &ChartView::RightPanelRect)(
        "ScaledRoot", &ChartView::ScaledRoot)("MenuCursor", &ChartView::MenuCursor)(
        "DefaultSelection", &ChartView::DefaultSelection);
}

}  // namespace orvane
