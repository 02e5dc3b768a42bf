#pragma once

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>
#include <memory>

namespace orvane {

// The HUD manager's part that tracks the current target: which object is targeted, the id of its
// display name (it also selects the value label's text) and what the value label stands at.
class HudTargetPart : public engine::MonoBehaviour {
public:
    struct TargetState {
        // The targeted object (a component of its character), none without a target.
        rx::ReactiveProperty<engine::Ref<engine::Component>> Target;
        int32_t NameId = 0;
        // The component whose transform the value label follows, none to take the label away.
        rx::ReactiveProperty<engine::Ref<engine::Component>> LabelTarget;
    };

    std::shared_ptr<TargetState> CurrentTarget = std::make_shared<TargetState>();

    // The target state of the current HUD's popup sequencer; none without a HUD root, a sequencer or
    // a target part.
    static std::shared_ptr<TargetState> Current();
};

}  // namespace orvane
