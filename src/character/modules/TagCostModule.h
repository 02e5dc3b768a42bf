#pragma once

#include "character/modules/StateModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace orvane {

// Charges the player's shared gauge (GlobalGameState::StatusSetup()->Gauge) when the state is
// entered by the player-side character, and on exit sets the gauge back to its value right after
// the charge, so the state costs the gauge exactly its charge. Each hook tests the tag itself.
class TagCostModule : public StateModule {
public:
    TagCostModule(engine::Ref<engine::GameObject> target, int32_t cost) : target_(std::move(target)), cost_(cost) {}

    void OnEnter() override;
    // Only after an entry of this visit that charged: an entry without the tag leaves the gauge alone.
    void OnExit() override;

    int32_t GaugeAfterCost() const { return gaugeAfterCost_; }

private:
    engine::Ref<engine::GameObject> target_;
    int32_t cost_;
    int32_t gaugeAfterCost_ = 0;
    bool charged_ = false;
};

}  // namespace orvane
