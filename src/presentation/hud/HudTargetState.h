#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>
#include <memory>

namespace orvane {

// What the HUD tracks of the current target: which object is targeted, the id of its display
// name (it also selects the value label's text) and what the value label stands at.
struct HudTargetState {
    // The targeted object (a component of its character), none without a target.
    rx::ReactiveProperty<engine::Ref<engine::Component>> Target;
    int32_t NameId = 0;
    // The component whose transform the value label follows, none to take the label away.
    rx::ReactiveProperty<engine::Ref<engine::Component>> LabelTarget;
};

// The current HUD's target state as presentation's labels reach it; the HUD sets the source at
// load. Without one there is none.
class HudTarget {
public:
    using Source = std::shared_ptr<HudTargetState>();

    static void SetSource(Source* source) { source_ = source; }
    static std::shared_ptr<HudTargetState> Current() { return source_ ? source_() : nullptr; }

private:
    static inline constinit Source* source_ = nullptr;
};

}  // namespace orvane
