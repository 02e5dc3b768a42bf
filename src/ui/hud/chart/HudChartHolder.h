#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "task/Task.h"

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

class ChartModel;

// The HUD part that keeps the run's one world chart model and a hidden instance of the chart.
class HudChartHolder : public engine::MonoBehaviour {
public:
    static constexpr const char* NoModelLog = "HudChartHolder: the chart model is not made yet; {} skipped";
    static constexpr const char* NoChartLog = "HudChartHolder: the chart is not loaded yet; it stays as it is";

    // Set in the prefab.
    engine::Ref<engine::GameObject> chartPrefab;
    // The instance made at start, hidden until shown.
    engine::Ref<engine::GameObject> chartObject;

    // The model, made at start (none before).
    const std::shared_ptr<ChartModel>& Model() const { return model_; }
    // The model of the running HUD's chart holder; none without a HUD, its manager or the holder.
    static std::shared_ptr<ChartModel> HudModel();

    // Recomputes the chart.
    task::Task<void> UpdateChartAsync();
    // Re-evaluates the chart's unit states, then its current location (not a recompute).
    void RefreshChartState();
    // Shows or hides the chart instance.
    void SetVisible(bool visible);
    // Chart updates asked for so far.
    std::int32_t UpdateCount() const { return updateCount_; }
    // State refreshes asked for so far.
    std::int32_t RefreshCount() const { return refreshCount_; }

    static void DescribeFields(engine::Fields<HudChartHolder>& f);

protected:
    void Start() override;

private:
    task::Task<void> StartAsync();

    std::shared_ptr<ChartModel> model_;
    std::int32_t updateCount_ = 0;
    std::int32_t refreshCount_ = 0;
};

}  // namespace orvane
