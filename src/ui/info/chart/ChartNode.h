#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "ui/info/chart/ChartLink.h"
#include "ui/info/chart/ChartNavigationTargets.h"
#include "ui/info/chart/ChartUnitState.h"

#include "addressables/AsyncOperationHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Sprite.h"
#include "engine/math/Color.h"
#include "ui/Image.h"
#include "ui/Selectable.h"

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

// One unit of the world chart, placed in the chart by hand: a location (icon, selectable) or a path
// point, with its lines to other nodes.
class ChartNode : public engine::MonoBehaviour {
public:
    static constexpr engine::Color OpenLinkColor{77.0f / 255.0f, 77.0f / 255.0f, 77.0f / 255.0f, 1.0f};
    static constexpr engine::Color RouteLinkColor{99.0f / 255.0f, 220.0f / 255.0f, 1.0f, 1.0f};
    static constexpr const char* NoModelLog = "ChartNode: no HUD chart model to keep the raised visuals of {}";
    static constexpr const char* PathCycleLog = "ChartNode: the path points of {} lead back to {}";
    static constexpr const char* PictureMissingLog = "ChartNode: no chart picture at {}";

    bool UseExplicitNavigation = false;
    ChartNavigationTargets NavigationTargets;
    // Shown on a location that glows.
    engine::Ref<engine::Behaviour> GlowMark;
    engine::Ref<ui::Selectable> Selectable;
    // The chart unit's id.
    std::int32_t UnitId = 0;
    std::vector<ChartLink> Links;
    engine::Ref<ui::Image> Icon;
    engine::Ref<engine::Behaviour> IconFrame;
    // Shown with an open or glowing location.
    engine::Ref<engine::GameObject> LocationObject;
    // A locked location may be previewed from a neighbour.
    bool PreviewWhenLocked = true;
    // Raised lines and icons go under FrontLayer and back under LinkLayer and IconLayer.
    engine::Ref<engine::Transform> FrontLayer;
    engine::Ref<engine::Transform> LinkLayer;
    engine::Ref<engine::Transform> IconLayer;

    // From the unit row.
    std::int32_t Row = 0;
    std::int32_t PointerKey = 0;
    ChartUnitState State = ChartUnitState::Locked;
    // One of the node's lines is drawn as part of the route.
    bool HasRouteLink = false;
    std::string CaptionKey;
    std::string NameKey;
    engine::Ref<engine::Sprite> Picture;
    addressables::AsyncOperationHandle<engine::Sprite> PictureHandle;
    std::string PrimaryHintA;
    std::string PrimaryHintB;
    std::string SecondaryHintA;
    std::string SecondaryHintB;
    bool IsLocation = false;
    engine::Ref<engine::Sprite> OpenSprite;
    engine::Ref<engine::Sprite> LockedSprite;
    std::string PictureKey;

    // Stores the unit's texts and sprites (a location's only), its row, pointer key and kind.
    void Setup(std::string captionKey, std::string nameKey, std::string pictureKey, std::int32_t row,
               std::int32_t pointerKey, bool isLocation, engine::Ref<engine::Sprite> lockedSprite,
               std::string primaryHintA, std::string primaryHintB, std::string secondaryHintA,
               std::string secondaryHintB);
    // Draws the node's lines by its targets' states and the node by its own.
    void Refresh();
    // Draws the first line to the node of the unit as part of the route, on top.
    void HighlightLinkTo(std::int32_t targetId);
    // Raises (or lowers) the lines and icons a selected node previews, through path points.
    void SetLinksRaised(bool raised);
    // The icon's sprite: the open one or the locked one, at its native size.
    void SetIconOpen(bool open);
    // Moves the line and the icon under the front layer; raising keeps them with the HUD's chart
    // model, which puts them back.
    void RaiseVisuals(const engine::Ref<ui::Image>& line, const engine::Ref<ui::Image>& icon, bool raised);
    // Loads the node's picture once, synchronously; a failure is logged and leaves it empty.
    void LoadPicture();
    void ReleasePicture();
    // With explicit navigation: each direction's first candidate that exists and is enabled.
    void ApplyNavigation();
    static engine::Ref<ui::Selectable> FirstEnabled(const std::vector<engine::Ref<ui::Selectable>>& candidates);

    static void DescribeFields(engine::Fields<ChartNode>& f);

protected:
    void OnDestroy() override { ReleasePicture(); }

private:
    void SetLinksRaised(bool raised, std::unordered_set<const ChartNode*>& visited);
};

}  // namespace orvane
