/*
 * Connects the HUD's chart model to the page's view. The first start loads the node data and then
 * launches a draw; each later enable launches another. A draw waits for the model and checks after
 * every frame that the page still exists and no newer draw has begun.
 */
#include "ui/info/chart/ChartScreen.h"

#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/chart/HudChartHolder.h"
#include "ui/info/chart/ChartModel.h"
#include "ui/info/chart/ChartView.h"
#include "presentation/focus/MenuCursorBase.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "task/Waits.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ChartScreen, ChartScreen)

namespace orvane {

void ChartScreen::Start() {
    started_ = true;
    Initialize();
    StartAsync().Forget();
}

void ChartScreen::OnEnable() {
    // The engine enables a component before its first Start, so this skips a draw that would run
    // before the node data is loaded.
    if (started_) StartAsync().Forget();
}

void ChartScreen::Initialize() {
    Model = HudChartHolder::HudModel();
    if (View) View->LoadNodeData();
}

task::Task<void> ChartScreen::StartAsync() {
    const engine::Ref<ChartScreen> self(this);
    const std::int32_t generation = ++generation_;
    Model = HudChartHolder::HudModel();
    // The local pointer keeps this model alive across the waits, even if a newer call replaces
    // Model.
    const std::shared_ptr<ChartModel> model = Model;
    if (!model) {
        engine::Debug::LogWarning(NoModelLog);
        co_return;
    }
    const double deadline = engine::Time::unscaledTimeAsDouble() + ReadyWaitSeconds;
    while (!model->IsReady) {
        if (engine::Time::unscaledTimeAsDouble() >= deadline) {
            engine::Debug::LogWarning(NotReadyLog);
            co_return;
        }
        task::Task<void> frame = task::Yield();
        co_await frame;
        // The page may have been destroyed during the frame, so self is tested before its
        // generation is read.
        if (!self || self->generation_ != generation) co_return;
    }
    const engine::Ref<ChartView> view = self->View;
    if (!view) co_return;
    // The order matters: nodes draw from the states, and the route is painted over the drawn
    // nodes.
    view->ApplyUnitStates(model->UnitStates);
    view->RefreshAllNodes();
    view->ShowRoute(model->Route);
    view->SelectCurrentLocation(model->Route);
}

void ChartScreen::Redraw() {
    if (!View) return;
    View->RefreshAllNodes();
    // Refreshing repaints open lines in their plain colour, so the route has to be drawn again.
    if (Model) View->ShowRoute(Model->Route);
}

void ChartScreen::DisableCursor() {
    if (View && View->Cursor) View->Cursor->set_enabled(false);
}

void ChartScreen::Collapse() {
    if (View) View->Collapse();
}

void ChartScreen::Expand() {
    if (View) View->Expand();
}

void ChartScreen::DescribeFields(engine::Fields<ChartScreen>& f) { f("View", &ChartScreen::View); }

}  // namespace orvane
