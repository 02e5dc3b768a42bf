#pragma once

#include "masterdata/tables/YakuData.h"

#include "task/Task.h"

#include <cstdint>

namespace orvane {

// What the reel game's states drive on the minigame's screen; the screen sets itself on the
// controller when it binds.
class IReelGameView {
public:
    virtual ~IReelGameView() = default;

    virtual void SetStripIndex(std::int32_t index) = 0;
    virtual void SetDigit(std::int32_t slot, std::int32_t digit) = 0;
    // Stops the gauge; the needle's local x.
    virtual float StopGauge() = 0;
    // Counts the money views by the amount over the seconds.
    virtual void StartTimedPanel(std::int32_t amount, float seconds) = 0;
    // The result sequence: the amount, the combination's banner, the prompt; sets the ready flag.
    virtual task::Task<void> RunPanelSequenceAsync(YakuData row, std::int32_t amount) = 0;
    virtual bool IsPanelReady() const = 0;
    // The money counter is counting.
    virtual bool IsSubPanelBusy() const = 0;
};

}  // namespace orvane
