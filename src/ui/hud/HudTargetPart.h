#pragma once

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>
#include <memory>

namespace orvane {

// The HUD manager's part that tracks the current target: which object is targeted and the id of
// its display name.
class HudTargetPart : public engine::MonoBehaviour {
public:
    struct TargetState {
        // The targeted object (a component of its character), none without a target.
        rx::ReactiveProperty<engine::Ref<engine::Component>> Target;
        int32_t NameId = 0;
    };

    std::shared_ptr<TargetState> CurrentTarget = std::make_shared<TargetState>();
};

}  // namespace orvane
