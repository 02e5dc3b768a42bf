#pragma once

#include "ui/hud/HudChartHolder.h"
#include "ui/hud/HudTargetPart.h"
#include "ui/hud/HudToggleMarker.h"
#include "ui/menu/TweenHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "task/Task.h"
#include "ui/Canvas.h"

#include <memory>

namespace orvane {

class QuestNoticePopup;

// The HUD part that shows popups one at a time: the popup open now, the chart, and the quest notice.
class HudPopupSequencer : public engine::MonoBehaviour {
public:
    // The popup object shown now, or none.
    engine::Ref<engine::GameObject> CurrentPopup;
    // The chart the HUD keeps, or none.
    engine::Ref<HudChartHolder> ChartModel;
    // The part that tracks the current target, or none.
    engine::Ref<HudTargetPart> TargetPart;
    // The HUD canvas; the quest popup brings it to the front while it is open.
    engine::Ref<ui::Canvas> HudCanvas;
    // The quest popup, registered when it starts.
    engine::Ref<QuestNoticePopup> QuestPopup;
    // The HUD panel the health display hides while it is hidden.
    engine::Ref<engine::GameObject> PanelObject;
    // While set, the HUD shows no popups.
    bool Blocking = false;
    // The HUD's top part: hidden by a battle's intro, shown again when the battle ends.
    engine::Ref<engine::GameObject> TopPart;
    // The field prompt around the HUD's prompt window, or none.
    std::shared_ptr<HudToggleMarker> ExitPrompt;
    // Fades the HUD in (after an event, after a map change), or none.
    engine::Ref<TweenHelper> Fader;
    // Set while a full-screen HUD window is open; map changes wait for it to close.
    bool OverlayOpen = false;

    bool IsOverlayOpen() const { return OverlayOpen; }

    // Shows the current quest's notice (activates its object) and completes; nothing without a
    // current quest or notice.
    task::Task<void> ShowQuestNoticeAsync();

    static void DescribeFields(engine::Fields<HudPopupSequencer>& f) {
        f("CurrentPopup", &HudPopupSequencer::CurrentPopup)("ChartModel", &HudPopupSequencer::ChartModel)(
            "HudCanvas", &HudPopupSequencer::HudCanvas)("PanelObject", &HudPopupSequencer::PanelObject)(
            "Fader", &HudPopupSequencer::Fader)("TopPart", &HudPopupSequencer::TopPart);
    }
};

}  // namespace orvane
