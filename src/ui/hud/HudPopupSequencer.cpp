/*
 * Runs the HUD's windows, intro and popups as coroutines that Start or outside callers set going.
 * RunShowSequenceAsync opens the fixed windows through the HUD root's pool, then subscribes to
 * scene switches so that floating popups are destroyed when one begins. The coroutines here hold a
 * reference to the component and test it after waiting, because the HUD can be torn down in
 * between. Teardown and OnDestroy both drop the scene subscription.
 */
#include "ui/hud/HudPopupSequencer.h"

#include "boot/scenes/SceneDirector.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/QuestProgress.h"
#include "ui/hud/parts/CharacterMarkerHost.h"
#include "presentation/popups/FloatingPopup.h"
#include "ui/hud/parts/HudPromptHub.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/chart/LocationWatcherHost.h"
#include "ui/hud/parts/ObjectiveGuide.h"
#include "ui/hud/popups/QuestNoticeClose.h"
#include "ui/hud/parts/SingleTargetMarkerHost.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "task/Waits.h"

namespace orvane {

namespace {

// Name and parent are taken by value so that the coroutine frame owns them while it is suspended.
// An empty result covers a missing HUD root or pool as well as a window that failed to open.
task::Task<engine::Ref<engine::GameObject>> OpenOnRoot(std::string name, engine::Ref<engine::Transform> parent) {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    if (!hud || !hud->windowPool) co_return engine::Ref<engine::GameObject>();
    co_return co_await hud->OpenWindowAsync(std::move(name), std::move(parent), false);
}

engine::Ref<engine::Transform> TransformOf(const engine::Ref<ui::Canvas>& canvas) {
    return canvas ? canvas->transform() : engine::Ref<engine::Transform>();
}

}  // namespace

task::Task<void> HudPopupSequencer::RunShowSequenceAsync() {
    const engine::Ref<HudPopupSequencer> self(this);
    for (std::size_t i = 0; i < ShowWindowNames.size(); ++i) {
        const engine::Ref<engine::GameObject> window = co_await OpenOnRoot(ShowWindowNames[i], TransformOf(canvas));
        // The component may have been destroyed while the window loaded, so no member may be
        // touched before this test.
        if (!self) co_return;
        if (!window) {
            engine::Debug::LogErrorFormat(WindowSkippedLog, ShowWindowNames[i]);
            continue;
        }
        // Index 4, HudTriggerPrompt, stays inactive and is handed to a toggle marker, while the
        // other windows are activated at once. If this window fails to open, the loop has already
        // moved on and toggleMarker is left as it was.
        if (i == TriggerPromptIndex) {
            window->SetActive(false);
            toggleMarker = std::make_shared<HudToggleMarker>(window);
        } else {
            window->SetActive(true);
        }
    }
    if (canvas) canvas->set_sortingOrder(ShownSortingOrder);
    // Dropping an earlier subscription first keeps a second run of the sequence from leaving two
    // handlers registered.
    UnhookSceneSwitch();
    if (SceneDirector::HasInstance()) {
        director_ = SceneDirector::Instance();
        switchHandler_ = director_->SwitchStarted.Add(
            [self](const std::string& from, const std::string& to) {
                if (self) self->OnSceneSwitchStarted(from, to);
            },
            this);
    }
}

// A normalized time of 1.0 marks the end of one full pass of the state on layer 0: 0.5 is still
// playing, and 1.25 in a looping state counts as finished. Without an animator this returns false,
// so PlayIntroAsync tests for that case itself.
bool HudPopupSequencer::IsIntroFinished() const {
    return introAnimator && introAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime() >= 1.0f;
}

task::Task<void> HudPopupSequencer::PlayIntroAsync() {
    const engine::Ref<HudPopupSequencer> self(this);
    const engine::Ref<engine::Animator> animator = introAnimator;
    if (animator) animator->gameObject()->SetActive(true);
    // A missing animator counts as an intro that has ended.
    auto finished = [self] { return !self || !self->introAnimator || self->IsIntroFinished(); };
    // The condition also holds once the component or its animator is gone, so the wait cannot poll
    // forever.
    co_await task::WaitUntil(finished);
    if (!self) co_return;
    if (introAnimator) introAnimator->gameObject()->SetActive(false);
    // HudRoot::IsGameplayActive reports false while this flag is set, so it is cleared even when
    // there was no animator to play.
    isBusy = false;
}

task::Task<void> HudPopupSequencer::OpenExtraWindowAsync(std::string name) {
    const engine::Ref<HudPopupSequencer> self(this);
    const engine::Ref<engine::GameObject> window = co_await OpenOnRoot(name, TransformOf(canvas));
    if (!self) co_return;
    if (!window) {
        engine::Debug::LogErrorFormat(WindowSkippedLog, name);
        co_return;
    }
    window->SetActive(true);
}

void HudPopupSequencer::SetSortingOrder(int order) {
    if (canvas) canvas->set_sortingOrder(order);
}

void HudPopupSequencer::SetExtraObjectActive(bool active) { extraObject.Checked().SetActive(active); }

void HudPopupSequencer::BindCanvasCamera() {
    // Update calls this every frame; once the canvas has a camera, the worldCamera test turns
    // further calls into no-ops.
    if (GlobalGameState::Prefabs() && canvas && !canvas->worldCamera()) canvas->set_worldCamera(uiCamera);
}

void HudPopupSequencer::OnSceneSwitchStarted(const std::string&, const std::string&) {
    // Moving the list out first means that code changing activePopups during the destruction
    // cannot disturb the loop below.
    const std::vector<engine::Ref<FloatingPopup>> popups = std::move(activePopups);
    activePopups.clear();
    for (const engine::Ref<FloatingPopup>& popup : popups)
        if (popup) engine::Object::Destroy(popup->gameObject());
}

void HudPopupSequencer::Teardown() {
    if (promptHub) promptHub->Dispose();
    if (singleTargetHost) singleTargetHost->Dispose();
    if (objectiveGuide) objectiveGuide->Dispose();
    if (locationWatcherHost) locationWatcherHost->Dispose();
    if (toggleMarker) toggleMarker->Dispose();
    if (characterMarkerHost) characterMarkerHost->Clear();
    // OnDestroy will unhook again after the Destroy below, which is harmless because the first
    // call clears the handler id.
    UnhookSceneSwitch();
    // This destroys the component alone; HudRoot::DestroyHud destroys the root's game object after
    // calling Teardown.
    engine::Object::Destroy(this);
    GlobalGameState::SetHud({});
}

void HudPopupSequencer::UnhookSceneSwitch() {
    if (switchHandler_ && director_) director_->SwitchStarted.Remove(*switchHandler_);
    switchHandler_.reset();
    director_ = {};
}

// The cast gives null when the canvas's transform is not a RectTransform, the same result as for a
// missing canvas.
const ui::RectTransform* HudPopupSequencer::CanvasRect() const {
    return canvas ? dynamic_cast<const ui::RectTransform*>(canvas->transformPtr()) : nullptr;
}

const ui::RectTransform* HudPopupSequencer::OwnRect() const {
    return dynamic_cast<const ui::RectTransform*>(transform().get());
}

void HudPopupSequencer::SetDisplayObjectActive(bool active) {
    if (DisplayObject) DisplayObject->SetActive(active);
}

void HudPopupSequencer::SetTopPartActive(bool active) {
    if (TopPart) TopPart->SetActive(active);
}

void HudPopupSequencer::FadeInScreen() {
    if (screenFader) screenFader->FadeInAsync().Forget();
}

void HudPopupSequencer::RefreshChartState() {
    if (chartHolder) chartHolder->RefreshChartState();
}

void HudPopupSequencer::UpdateChart() {
    if (chartHolder) chartHolder->UpdateChartAsync().Forget();
}

// This is not a coroutine: the notice is activated during the call itself, even if the returned
// task is never awaited.
task::Task<void> HudPopupSequencer::ShowQuestNoticeAsync() {
    const auto quest = GlobalGameState::CurrentQuest();
    if (quest && quest->NoticeView) quest->NoticeView->gameObject()->SetActive(true);
    return task::CompletedTask();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::HudPopupSequencer, HudPopupSequencer)
