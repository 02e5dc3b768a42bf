#pragma once

#include "engine/core/MonoBehaviour.h"

namespace orvane {

// Makes sure the scene can deliver UI pointer events: without an event system it adds one, with a
// pointer input module kept active.
class EventSystemGuard : public engine::MonoBehaviour {
public:
    static constexpr const char* kEventSystemName = "EventSystem";

    void Awake() override;

    // Creates an object kEventSystemName with an event system and a pointer input module unless
    // an active event system exists; forceModuleActive is the module's setting of that name.
    static void EnsureEventSystem(bool forceModuleActive);
};

}  // namespace orvane
