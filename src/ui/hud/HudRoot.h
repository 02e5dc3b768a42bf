#pragma once

#include "ui/hud/EffectPopupQueue.h"
#include "ui/hud/HudSharedState.h"
#include "ui/hud/HudStatusGroup.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/Fields.h"

#include <memory>

namespace orvane {

class HudChartHolder;
class HudPopupSequencer;
class UiWindowLoader;

// The root of the HUD; registered in the hub while it lives.
class HudRoot : public engine::MonoBehaviour {
public:
    engine::Ref<HudChartHolder> ChartHolder;
    // The camera that renders the HUD canvases (none: the canvases are screen-space overlays).
    engine::Ref<engine::Camera> uiCamera;
    // The queue that shows floating popups one after another; it registers itself when it starts.
    engine::Ref<EffectPopupQueue> effectPopupQueue;
    // The HUD manager: the popup open now, the chart and the quest notice.
    engine::Ref<HudPopupSequencer> PopupSequencer;
    // The player's status objects; none in a HUD without them.
    engine::Ref<HudStatusGroup> StatusGroup;
    // Opens and closes the battle's unit windows.
    engine::Ref<UiWindowLoader> WindowLoader;
    // What the HUD's parts share; always present.
    std::shared_ptr<HudSharedState> SharedState = std::make_shared<HudSharedState>();

    // Whether a popup may open now: a battle context that is not busy, no event script playing, a
    // world pause controller with the world running, and a HUD manager that does not block.
    bool CanShowPopup() const;

    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(engine::Fields<HudRoot>& f) {
        f("uiCamera", &HudRoot::uiCamera)("effectPopupQueue", &HudRoot::effectPopupQueue)(
            "StatusGroup", &HudRoot::StatusGroup);
    }
};

}  // namespace orvane
