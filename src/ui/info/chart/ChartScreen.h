#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "task/Task.h"

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

class ChartModel;
class ChartView;

// The menu's chart page: draws the HUD's chart model in the page's view once the model is ready,
// each time the page starts. A model that stays not ready (a failed update) leaves the page as it
// is after ReadyWaitSeconds.
class ChartScreen : public engine::MonoBehaviour {
public:
    static constexpr double ReadyWaitSeconds = 10.0;
    static constexpr const char* NoModelLog = "ChartScreen: the HUD has no chart model; the chart page stays empty";
    static constexpr const char* NotReadyLog = "ChartScreen: the chart model is not ready; the chart page stays as it is";

    std::shared_ptr<ChartModel> Model;
    engine::Ref<ChartView> View;

    // The holder's model, then the view's node data.
    void Initialize();
    // Waits for the model (once per frame, on unscaled time up to ReadyWaitSeconds), then draws
    // states, nodes, route and the current location. Only the latest call draws.
    task::Task<void> StartAsync();
    void Redraw();
    void DisableCursor();
    void Collapse();
    void Expand();

    static void DescribeFields(engine::Fields<ChartScreen>& f);

protected:
    void Start() override;
    void OnEnable() override;

private:
    bool started_ = false;
    std::int32_t generation_ = 0;
};

}  // namespace orvane
