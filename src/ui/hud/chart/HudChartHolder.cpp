/*
 * Creates the chart model and a hidden chart object, and lets the rest of the HUD reach both.
 * StartAsync registers the holder with the HUD's manager, stores the model, awaits its first
 * update and only then instantiates the prefab. HudModel goes back through the same registration
 * to find the model.
 */
#include "ui/hud/chart/HudChartHolder.h"

#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/info/chart/ChartModel.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::HudChartHolder, HudChartHolder)

namespace orvane {

std::shared_ptr<ChartModel> HudChartHolder::HudModel() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    if (!hud || !hud->manager || !hud->manager->chartHolder) return nullptr;
    return hud->manager->chartHolder->Model();
}

void HudChartHolder::Start() { StartAsync().Forget(); }

task::Task<void> HudChartHolder::StartAsync() {
    const engine::Ref<HudChartHolder> self(this);
    if (const engine::Ref<HudRoot> hud = GlobalGameState::Hud(); hud && hud->manager) hud->manager->chartHolder = self;
    const std::shared_ptr<ChartModel> model = std::make_shared<ChartModel>();
    // Stored before the await, so HudModel can return the model while its first update is still
    // running.
    model_ = model;
    task::Task<void> update = model->UpdateAsync();
    co_await update;
    // The holder may be destroyed during the update; no chart is then instantiated under its
    // transform.
    if (!self) co_return;
    if (chartPrefab) {
        chartObject = engine::Object::Instantiate(chartPrefab, transformPtr());
        if (chartObject) chartObject->SetActive(false);
    }
}

task::Task<void> HudChartHolder::UpdateChartAsync() {
    // Counted before the model is checked, so skipped requests are included.
    ++updateCount_;
    // The local copy keeps the model alive across the await, even if the holder goes away
    // meanwhile.
    const std::shared_ptr<ChartModel> model = model_;
    if (!model) {
        engine::Debug::LogWarningFormat(NoModelLog, "an update");
        co_return;
    }
    task::Task<void> update = model->UpdateAsync();
    co_await update;
}

void HudChartHolder::RefreshChartState() {
    ++refreshCount_;
    if (!model_) {
        engine::Debug::LogWarningFormat(NoModelLog, "a refresh");
        return;
    }
    model_->RefreshUnitStates();
    model_->RefreshCurrentLocation();
}

void HudChartHolder::SetVisible(bool visible) {
    // A request made before the chart exists is dropped, not remembered; the chart still starts
    // hidden.
    if (!chartObject) {
        engine::Debug::LogWarning(NoChartLog);
        return;
    }
    chartObject->SetActive(visible);
}

void HudChartHolder::DescribeFields(engine::Fields<HudChartHolder>& f) { f("chartPrefab", &HudChartHolder::chartPrefab); }

}  // namespace orvane
