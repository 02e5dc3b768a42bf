#pragma once

#include "event/services/ReelGamePhase.h"
#include "masterdata/tables/YakuData.h"

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "task/Task.h"

#include <cstdint>

namespace orvane {

class ReelGameGauge;
class ReelGameMenuPanel;
class ReelMoneyCounter;
class ReelResultPanel;

// The reel minigame screen's panel switcher: shows and hides its five views for each phase.
class ReelGamePanel : public engine::MonoBehaviour {
public:
    // Its object holds the yes/no prompt of the leave and play-again phases.
    engine::Ref<engine::Component> base;
    engine::Ref<ReelGameMenuPanel> menu;
    engine::Ref<ReelGameGauge> gauge;
    engine::Ref<ReelResultPanel> result;
    engine::Ref<ReelMoneyCounter> counter;
    // Set by the result sequence when it has finished; cleared by the stake phase.
    bool Ready = false;

    void ScrollTo(std::int32_t index);
    void SetDigit(std::int32_t slot, std::int32_t digit);
    // Stops the gauge; the needle's local x (0 without a gauge).
    float StopAndGetX();
    // Starts the money count without waiting for it.
    void PlayEffect(std::int32_t amount, float seconds);
    task::Task<void> PlayAsync(YakuData row, std::int32_t amount);
    bool IsCounterBusy() const;

    // The action of the phase.
    void ApplyPhase(ReelGamePhase phase);
    void ShowIdle();
    void ShowBetEntry();
    void ShowQuitPrompt();
    void ShowBetConfirm();
    void ShowStake();
    void ShowGauge();
    void ShowRoll();
    void ShowResult();
    void ShowAfterResult() {}
    void ShowContinuePrompt();
    void ShowExit();

    static void DescribeFields(engine::Fields<ReelGamePanel>& f);

private:
    void SetBaseActive(bool active);
    void SetResultActive(bool active);
    void SetMenuActive(bool active);
    void SetGaugeActive(bool active);
    void HideResultViews();
};

}  // namespace orvane
