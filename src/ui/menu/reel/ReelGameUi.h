#pragma once

#include "flow/minigame/IReelGameView.h"
#include "masterdata/tables/YakuData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "rx/Disposable.h"
#include "task/Task.h"

#include <cstdint>

namespace orvane {

class ReelGamePanel;

// The reel minigame screen's facade: binds to the registered controller at start, runs the panel
// switcher's action of every phase the controller publishes, and forwards the states' calls.
class ReelGameUi : public engine::MonoBehaviour, public IReelGameView {
public:
    engine::Ref<ReelGamePanel> panel;
    // One subscription per phase.
    rx::CompositeDisposable subscriptions;

    // Sets itself as the live controller's UI and subscribes to its phases; nothing without one.
    void Bind();
    void Dispose() { subscriptions.Dispose(); }

    void SetStripIndex(std::int32_t index) override;
    void SetDigit(std::int32_t slot, std::int32_t digit) override;
    // Stops the gauge; the needle's local x.
    float StopGauge() override;
    // Counts the money views by the amount over the seconds.
    void StartTimedPanel(std::int32_t amount, float seconds) override;
    // The result sequence: the amount, the combination's banner, the prompt; sets the ready flag.
    task::Task<void> RunPanelSequenceAsync(YakuData row, std::int32_t amount) override;
    bool IsPanelReady() const override;
    // The money counter is counting.
    bool IsSubPanelBusy() const override;

    static void DescribeFields(engine::Fields<ReelGameUi>& f);

protected:
    void Start() override { Bind(); }
    void OnDestroy() override { Dispose(); }
};

}  // namespace orvane
