/*
 * Pushes the HUD's chart model into a chart view, fetching the model anew for each bind and each
 * show. Start binds first and then shows, while OnEnable shows only after a bind has succeeded.
 * RefreshModel is static and works on the HUD's model alone, so the view changes only at the next
 * Show.
 */
#include "ui/hud/chart/ChartCommands.h"

#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/chart/HudChartHolder.h"
#include "ui/info/chart/ChartModel.h"
#include "ui/info/chart/ChartView.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ChartCommands, ChartCommands)

namespace orvane {

bool ChartCommands::TakeModel() {
    model = HudChartHolder::HudModel();
    if (!model) {
        engine::Debug::LogWarning(NoModelLog);
        return false;
    }
    // By now model is set even if there is no view, so callers must go by the result.
    return static_cast<bool>(view);
}

void ChartCommands::Bind() {
    if (!TakeModel()) return;
    view->LoadNodeData();
    // An OnEnable that comes before Start finds this false and leaves the first show to Start.
    bound_ = true;
}

void ChartCommands::Show() {
    if (!TakeModel()) return;
    view->ApplyUnitStates(model->UnitStates);
    view->RefreshAllNodes();
    view->ShowRoute(model->Route);
}

void ChartCommands::ShowAndFocus() {
    Show();
    // Show does not report failure, so both pointers are tested again; an empty route has no last
    // entry to focus.
    if (model && view && !model->Route.empty()) view->FocusNode(model->Route.back());
}

void ChartCommands::RefreshModel() {
    const std::shared_ptr<ChartModel> hudModel = HudChartHolder::HudModel();
    if (!hudModel) {
        engine::Debug::LogWarning(NoModelLog);
        return;
    }
    hudModel->RefreshUnitStates();
    hudModel->RefreshCurrentLocation();
}

void ChartCommands::Start() {
    Bind();
    if (bound_) ShowAndFocus();
}

void ChartCommands::OnEnable() {
    if (bound_) ShowAndFocus();
}

void ChartCommands::DescribeFields(engine::Fields<ChartCommands>& f) { f("view", &ChartCommands::view); }

}  // namespace orvane
