/*
 * Opens the objective, exit and arrow windows in that order and creates each one's model before
 * opening the next. The guide publishes itself to the HUD first, so callers can hold it while
 * later windows and models are still absent; the shown setters and Dispose therefore check for
 * null. Gate copying starts only after all three steps.
 */
#include "ui/hud/parts/ObjectiveGuide.h"

#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/ModelFactory.h"
#include "ui/hud/guide/DirectionArrowModel.h"
#include "ui/hud/guide/ObjectiveTargetModel.h"
#include "ui/hud/guide/RouteExitModel.h"

#include "engine/core/TypeRegistry.h"
#include "rx/ObservableTriggers.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ObjectiveGuide, ObjectiveGuide)

namespace orvane {

engine::Ref<ObjectiveGuide> ObjectiveGuide::OfHud() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    return hud ? hud->objectiveGuideSlot : engine::Ref<ObjectiveGuide>();
}

task::Task<void> ObjectiveGuide::StartAsync() {
    const engine::Ref<ObjectiveGuide> self(this);
    if (const engine::Ref<HudRoot> hud = GlobalGameState::Hud()) {
        // OfHud reads this slot on the root, so the guide can be found even when the HUD has no
        // manager to register with.
        hud->objectiveGuideSlot = self;
        if (hud->manager) hud->manager->objectiveGuide = self;
    }
    engine::Ref<engine::GameObject> window = co_await OpenWindow(self, ObjectiveWindowName);
    // Destruction during the await makes self test false; the same check follows each opening,
    // before any member is written.
    if (!self) co_return;
    ObjectiveWindow = window;
    TargetModel = ModelFactory<std::shared_ptr<ObjectiveTargetModel>>(
                      [self] { return std::make_shared<ObjectiveTargetModel>(self); })
                      .Get();
    window = co_await OpenWindow(self, ExitWindowName);
    if (!self) co_return;
    ExitWindow = window;
    ExitModel =
        ModelFactory<std::shared_ptr<RouteExitModel>>([self] { return std::make_shared<RouteExitModel>(self); }).Get();
    window = co_await OpenWindow(self, ArrowWindowName);
    if (!self) co_return;
    ArrowWindow = window;
    // Being static, the factory is built once and reused by later guides, so its lambda captures
    // no guide, unlike the two above.
    static ModelFactory<std::shared_ptr<DirectionArrowModel>> arrowFactory(
        [] { return std::make_shared<DirectionArrowModel>(); });
    ArrowModel = arrowFactory.Get();
    // This subscription is tied to the component, not to Subscriptions, so calling Dispose does
    // not end it.
    rx::UpdateAsObservable(this)
        .Subscribe([this](const rx::Unit&) {
            if (GlobalGameState::Hud()) CanShow = HudRoot::IsGameplayActive();
        })
        .AddTo(this);
}

task::Task<engine::Ref<engine::GameObject>> ObjectiveGuide::OpenWindow(engine::Ref<ObjectiveGuide> self,
                                                                       const char* name) {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    if (!hud || !self) co_return engine::Ref<engine::GameObject>();
    co_return co_await hud->OpenWindowAsync(name, self->transform(), false);
}

void ObjectiveGuide::Dispose() {
    // Dispose can run before StartAsync has made every model, and runs again from OnDestroy after
    // a HUD teardown, as the pointers are not reset.
    if (TargetModel) TargetModel->Dispose();
    if (ExitModel) ExitModel->Dispose();
    if (ArrowModel) ArrowModel->Dispose();
    Subscriptions.Dispose();
}

}  // namespace orvane
