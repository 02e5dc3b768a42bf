#pragma once

#include "presentation/hud/HudTargetState.h"

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>
#include <memory>

namespace orvane {

// The HUD manager's part that tracks the current target.
class HudTargetPart : public engine::MonoBehaviour {
public:
    using TargetState = HudTargetState;

    std::shared_ptr<TargetState> CurrentTarget = std::make_shared<TargetState>();

    // The target state of the current HUD's popup sequencer; none without a HUD root, a sequencer or
    // a target part.
    static std::shared_ptr<TargetState> Current();
};

}  // namespace orvane
