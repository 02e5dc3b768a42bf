#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/UnityEvent.h"

#include <cstdint>

namespace orvane {

// Lets animation events fire scene-configured events: one with an integer, one without.
class AnimationEventRelay : public engine::MonoBehaviour {
public:
    ui::UnityEvent<int32_t> ValueEvent;
    ui::UnityEvent<> Event;

    void FireValue(int32_t value) { ValueEvent.Invoke(value); }
    void Fire() { Event.Invoke(); }

    // Animation events reach the relay by these names.
    static void RegisterMessages(engine::MessageTable<AnimationEventRelay>& m) {
        m.Add("FireValue", &AnimationEventRelay::FireValue).Add("Fire", &AnimationEventRelay::Fire);
    }
};

}  // namespace orvane
