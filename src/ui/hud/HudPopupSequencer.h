#pragma once

#include "foundation/hud/IHudManager.h"
#include "ui/hud/chart/HudChartHolder.h"
#include "ui/hud/parts/HudTargetPart.h"
#include "ui/hud/parts/HudToggleMarker.h"
#include "ui/menu/widgets/TweenHelper.h"

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/Fields.h"
#include "task/Task.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

class CharacterMarkerHost;
class FloatingPopup;
class HudPromptHub;
class LocationWatcherHost;
class ObjectiveGuide;
class QuestNoticePopup;
class SceneDirector;
class SingleTargetMarkerHost;

// The HUD manager on the HUD canvas: opens the fixed HUD windows one after another, holds the HUD
// parts that register with it and the stack of floating popups, plays the intro after map changes
// and tears the parts down when the HUD goes.
class HudPopupSequencer : public engine::MonoBehaviour, public IHudManager {
public:
    // The windows of the show sequence, in order; the fifth is the field trigger prompt.
    static constexpr std::array<const char*, 8> ShowWindowNames{"HudWindow1", "HudWindow2", "HudWindow3",
                                                                "HudWindow4", "HudTriggerPrompt", "HudWindow6",
                                                                "HudWindow7", "HudWindow8"};
    static constexpr std::size_t TriggerPromptIndex = 4;
    static constexpr const char* ExtraWindowAName = "HudExtraWindowA";
    static constexpr const char* ExtraWindowBName = "HudExtraWindowB";
    static constexpr const char* WindowSkippedLog = "HudPopupSequencer: the HUD window {} could not be opened; skipped";
    // The canvas sorting order once the show sequence has run.
    static constexpr int ShownSortingOrder = 0;

    engine::Ref<ui::Canvas> canvas;
    engine::Ref<engine::Camera> uiCamera;
    // The intro animation's object is inactive except while the intro plays.
    engine::Ref<engine::Animator> introAnimator;
    engine::Ref<HudPromptHub> promptHub;
    engine::Ref<SingleTargetMarkerHost> singleTargetHost;
    engine::Ref<ObjectiveGuide> objectiveGuide;
    engine::Ref<LocationWatcherHost> locationWatcherHost;
    // The field trigger prompt around the fifth HUD window, or none.
    std::shared_ptr<HudToggleMarker> toggleMarker;
    // Screen fades of map changes and event code.
    engine::Ref<TweenHelper> screenFader;
    // Destroyed when the load screen tears a field scene down during a battle.
    engine::Ref<engine::GameObject> mapSelectObject;
    // Hidden and shown by map changes.
    engine::Ref<engine::GameObject> transitionObject;
    engine::Ref<CharacterMarkerHost> characterMarkerHost;
    // The floating popups on screen, oldest first.
    std::vector<engine::Ref<FloatingPopup>> activePopups;
    engine::Ref<HudChartHolder> chartHolder;
    bool isBusy = false;
    engine::Ref<engine::GameObject> extraObject;
    // Hidden while a spent body is released in the field.
    engine::Ref<engine::GameObject> DisplayObject;

    // The part that tracks the current target, or none.
    engine::Ref<HudTargetPart> TargetPart;
    // The quest popup, registered when it starts.
    engine::Ref<QuestNoticePopup> QuestPopup;
    // The HUD panel the health display hides while it is hidden.
    engine::Ref<engine::GameObject> PanelObject;
    // The HUD's top part: hidden by a battle's intro, shown again when the battle ends.
    engine::Ref<engine::GameObject> TopPart;

    // Opens the eight windows one after another (skipping one that fails), sets the canvas sorting
    // order and starts clearing the popups at every scene switch.
    task::Task<void> RunShowSequenceAsync();
    // Shows the intro object until its animation has played once, then clears the busy flag.
    task::Task<void> PlayIntroAsync() override;
    bool IsIntroFinished() const;
    void SetBusy(bool value) override { isBusy = value; }
    bool IsBusy() const { return isBusy; }
    task::Task<void> OpenExtraWindowAAsync() override { return OpenExtraWindowAsync(ExtraWindowAName); }
    task::Task<void> OpenExtraWindowBAsync() { return OpenExtraWindowAsync(ExtraWindowBName); }
    void SetSortingOrder(int order) override;
    void SetExtraObjectActive(bool active) override;
    const engine::Ref<engine::Object>& SharedReference() const { return sharedReference_; }
    void SetSharedReference(engine::Ref<engine::Object> value) override { sharedReference_ = std::move(value); }
    // Gives the canvas the UI camera once a prefab registry exists, unless it has a camera.
    void BindCanvasCamera();
    // Destroys every popup on screen and empties the list.
    void OnSceneSwitchStarted(const std::string& from, const std::string& to);
    // Disposes the registered parts, unhooks the scene switch, destroys this component and clears
    // the hub slot.
    void Teardown();

    // The canvas's rectangle, or null.
    const ui::RectTransform* CanvasRect() const;

    // Set while a full-screen HUD window is open; map changes wait for it to close.
    bool OverlayOpen = false;
    bool IsOverlayOpen() const override { return OverlayOpen; }

    // Shows the current quest's notice (activates its object) and completes; nothing without a
    // current quest or notice.
    task::Task<void> ShowQuestNoticeAsync() override;

    engine::Ref<engine::GameObject> GetPanelObject() const override { return PanelObject; }
    engine::Ref<engine::GameObject> GetMapSelectObject() const override { return mapSelectObject; }
    engine::Ref<engine::GameObject> GetExtraObject() const override { return extraObject; }
    const ui::RectTransform* OwnRect() const override;
    void SetDisplayObjectActive(bool active) override;
    void SetTopPartActive(bool active) override;
    void FadeInScreen() override;
    void RefreshChartState() override;
    void UpdateChart() override;
    const engine::Ref<QuestNoticePopup>& GetQuestPopup() const override { return QuestPopup; }
    void SetQuestPopup(engine::Ref<QuestNoticePopup> popup) override { QuestPopup = std::move(popup); }

    static void DescribeFields(engine::Fields<HudPopupSequencer>& f) {
        f("canvas", &HudPopupSequencer::canvas)("uiCamera", &HudPopupSequencer::uiCamera)(
            "introAnimator", &HudPopupSequencer::introAnimator)("screenFader", &HudPopupSequencer::screenFader)(
            "mapSelectObject", &HudPopupSequencer::mapSelectObject)(
            "transitionObject", &HudPopupSequencer::transitionObject)("chartHolder", &HudPopupSequencer::chartHolder)(
            "extraObject", &HudPopupSequencer::extraObject)("DisplayObject", &HudPopupSequencer::DisplayObject)("PanelObject", &HudPopupSequencer::PanelObject)(
            "TopPart", &HudPopupSequencer::TopPart)("TargetPart", &HudPopupSequencer::TargetPart);
    }

protected:
    void Start() override { RunShowSequenceAsync().Forget(); }
    void Update() override { BindCanvasCamera(); }
    void OnDestroy() override { UnhookSceneSwitch(); }

private:
    task::Task<void> OpenExtraWindowAsync(std::string name);
    void UnhookSceneSwitch();

    engine::Ref<engine::Object> sharedReference_;
    engine::Ref<SceneDirector> director_;
    std::optional<engine::Event<const std::string&, const std::string&>::HandlerId> switchHandler_;
};

}  // namespace orvane
