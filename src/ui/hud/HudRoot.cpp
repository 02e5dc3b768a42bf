/*
 * Publishes the HUD root in GlobalGameState and serves windows and state queries to the rest of
 * the HUD. Awake registers the root, passes the UI camera on and keeps the object across scene
 * loads. Window requests are forwarded to the pool, and IsGameplayActive combines battle, event,
 * pause and manager state into one answer. DestroyHud tears the manager down before the object
 * goes.
 */
#include "ui/hud/HudRoot.h"

#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/food/FoodEffectHudGroup.h"
#include "ui/hud/gauges/AutoHudPanel.h"
#include "ui/hud/windows/CameraViewportFitter.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/chart/LocationWatcherHost.h"
#include "ui/hud/windows/UiWindowLoader.h"
#include "ui/hud/windows/UiWindowPool.h"

#include "event/player/EventScriptPlayer.h"
#include "flow/battle/BattleContext.h"
#include "presentation/time/WorldPauseController.h"

#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <vector>

ENGINE_REGISTER_TYPE_NAMED(orvane::HudRoot, HudRoot)

namespace orvane {

void HudRoot::Awake() {
    MakeCurrent();
    if (windowLoader) windowLoader->uiCamera = uiCamera;
    if (hudPanel) hudPanel->uiCamera = uiCamera;
    CameraViewportFitter::AttachTo(uiCamera);
    engine::Object::DontDestroyOnLoad(gameObject().get());
}

void HudRoot::OnDestroy() {
    // The slot is cleared only if it still holds this root, so a root that registered later is not
    // wiped out by the end of an older one.
    if (GlobalGameState::Hud().raw() == this) GlobalGameState::SetHud({});
}

task::Task<engine::Ref<engine::GameObject>> HudRoot::OpenWindowAsync(std::string name,
                                                                     engine::Ref<engine::Transform> parent,
                                                                     bool forceNew) {
    // The local reference keeps the coroutine from reading the windowPool member again after it
    // suspends.
    const engine::Ref<UiWindowPool> pool = windowPool;
    co_return co_await pool.Checked().GetAsync(std::move(name), std::move(parent), forceNew);
}

engine::Ref<engine::GameObject> HudRoot::ShowWindow(const std::string& name) {
    return windowPool ? windowPool->TryTakeInactive(name) : engine::Ref<engine::GameObject>();
}

void HudRoot::HideWindow(const engine::Ref<engine::GameObject>& window) { windowPool.Checked().Release(window); }

// Missing parts count differently: without a battle context or pause controller the answer is
// false, but without a HUD root, manager or location watcher it is true, as nothing there can be
// busy or show a banner.
bool HudRoot::IsGameplayActive() {
    const engine::Ref<BattleContext> battle = GlobalGameState::Battle();
    if (!battle || battle->Busy.Value()) return false;
    if (EventScriptPlayer::IsPlaying()) return false;
    const std::shared_ptr<WorldPauseController> pause = GlobalGameState::WorldPause();
    if (!pause || !pause->IsRunning()) return false;
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    if (!hud || !hud->manager) return true;
    if (hud->manager->isBusy) return false;
    const engine::Ref<LocationWatcherHost> watcher = hud->manager->locationWatcherHost;
    if (!watcher) return true;
    return !watcher->IsBannerShowing;
}

void HudRoot::DestroyHud() {
    // Teardown comes first because it disposes the manager's parts, which must happen before their
    // objects are destroyed.
    if (manager) manager->Teardown();
    GlobalGameState::SetHud({});
    engine::Object::Destroy(gameObject());
}

engine::Ref<IHudManager> HudRoot::GetManager() const { return manager; }

engine::Ref<IHudWindowLoader> HudRoot::GetWindowLoader() const { return windowLoader; }

bool HudRoot::HasBoughtFood(std::int32_t id) const {
    if (!sharedState) return false;
    const std::vector<std::int32_t>& ids = sharedState->BoughtFoodIds;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void HudRoot::MakeCurrent() { GlobalGameState::SetHud(engine::Ref<HudRoot>(this)); }

void HudRoot::DescribeFields(engine::Fields<HudRoot>& f) {
    f("windowPool", &HudRoot::windowPool)("uiCamera", &HudRoot::uiCamera)("manager", &HudRoot::manager)(
        "hudPanel", &HudRoot::hudPanel)("windowLoader", &HudRoot::windowLoader)(
        "foodEffectGroup", &HudRoot::foodEffectGroup);
}

}  // namespace orvane
