#pragma once

#include <cstdint>
#include <vector>

#include <tsl/ordered_map.h>

#include "ui/info/chart/ChartNode.h"
#include "ui/info/chart/ChartPointerAnchor.h"
#include "ui/info/chart/ChartUnitState.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Sprite.h"
#include "tween/Sequence.h"
#include "ui/RectTransform.h"

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

class ChartScroller;
class MenuCursorBase;

// The world chart on a canvas: its nodes and lines, the marker on the current location with the
// pointer beside it, and the collapsed and expanded layouts.
class ChartView : public engine::MonoBehaviour {
public:
    static constexpr float MarkerLegSeconds = 0.5f;
    static constexpr engine::Vector3 CollapsedScale{0.4f, 0.4f, 1.0f};
    static constexpr engine::Vector2 CollapsedFrame{-28.0f, 800.0f};
    static constexpr engine::Vector2 CollapsedLeftPanel{-122.0f, 1172.0f};
    static constexpr engine::Vector2 CollapsedRightPanel{809.0f, 1172.0f};
    static constexpr engine::Vector2 ExpandedFrame{-28.0f, 5.0f};
    static constexpr engine::Vector2 ExpandedLeftPanel{-122.0f, 353.0f};
    static constexpr engine::Vector2 ExpandedRightPanel{809.0f, 358.0f};
    static constexpr const char* NoStateLog = "ChartView: no state for the chart unit {}; the node keeps its own";
    static constexpr const char* NoNodeLog = "ChartView: no node for the chart unit {}";
    static constexpr const char* NoAnchorLog = "ChartView: no pointer anchor for the key {}";

    std::vector<engine::Ref<ChartNode>> Nodes;
    engine::Ref<engine::GameObject> LocationMarker;
    std::vector<ChartPointerAnchor> PointerAnchors;
    engine::Ref<engine::GameObject> OddPointer;
    engine::Ref<engine::GameObject> EvenPointer;
    // Given to every location node.
    engine::Ref<engine::Sprite> LockedSprite;
    // Given the current location as its default item.
    engine::Ref<MenuCursorBase> Cursor;
    engine::Ref<ChartScroller> Scroller;
    // Switched off before states are applied.
    std::vector<engine::Ref<engine::Behaviour>> GlowMarks;
    // Layout parts: enabled or shown only in the expanded layout, shown only in the collapsed one.
    std::vector<engine::Ref<engine::Behaviour>> ExpandedBehaviours;
    std::vector<engine::Ref<engine::GameObject>> ExpandedObjects;
    engine::Ref<engine::GameObject> CollapsedObject;
    engine::Ref<ui::RectTransform> FrameRect;
    engine::Ref<ui::RectTransform> LeftPanelRect;
    engine::Ref<ui::RectTransform> RightPanelRect;
    engine::Ref<engine::Transform> ScaledRoot;
    // Selects the default node when the chart is expanded.
    engine::Ref<MenuCursorBase> MenuCursor;
    // The node selected when the chart is expanded.
    engine::Ref<engine::GameObject> DefaultSelection;

    // Gives every node its unit row's data.
    void LoadNodeData();
    // Glow marks off, then each node's state by its unit id (a node without one keeps its own).
    void ApplyUnitStates(const tsl::ordered_map<std::int32_t, ChartUnitState>& states);
    void RefreshAllNodes();
    // Route lines, the marker on the current location (moved while the location banner shows) and
    // the pointer.
    void ShowRoute(const std::vector<std::int32_t>& route);
    // The cursor's default item: the last open location of the route.
    void SelectCurrentLocation(const std::vector<std::int32_t>& route);
    // Scrolls the node's row to the middle.
    void FocusNode(std::int32_t unitId);
    void PlacePointer(std::int32_t key);
    // Nothing while the message dialog is open.
    void Collapse();
    void Expand();
    void SetExpandedParts(bool expanded);

    // The node of the unit, or none.
    engine::Ref<ChartNode> FindNode(std::int32_t unitId) const;
    // The marker's move of the last route shown, while it runs.
    const tween::SequencePtr& MarkerMove() const { return markerMove_; }

    static void DescribeFields(engine::Fields<ChartView>& f);

private:
    void PlaceMarker(const engine::Ref<ChartNode>& node);

    tween::SequencePtr markerMove_;
};

}  // namespace orvane
