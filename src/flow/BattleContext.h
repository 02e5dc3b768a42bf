#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/serialization/Fields.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>

namespace orvane {

// The scene's battle context; it registers itself in the global hub when it starts.
class BattleContext : public engine::MonoBehaviour {
public:
    // True while a battle runs.
    rx::ReactiveProperty<bool> IsBattleActive{false};

    // Replaces the first row id of the next phase table that loads; 0 for none.
    int32_t PendingPhaseRowId = 0;

    void Start() override;

    static void DescribeFields(engine::Fields<BattleContext>& f) {
        f("PendingPhaseRowId", &BattleContext::PendingPhaseRowId);
    }
};

}  // namespace orvane
