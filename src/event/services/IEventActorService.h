#pragma once

#include <cstdint>

namespace orvane {

// The event scripts' service for the characters of a scene: spawning, facing and body tests. Its
// operations join as the commands that call them are built; one left out by an implementation
// answers false.
class IEventActorService {
public:
    virtual ~IEventActorService() = default;

    // ---- Effect kinds ----
    // The controlled character carries an effect of the kind.
    virtual bool ControlledHasEffectKind(std::int32_t /*kind*/) { return false; }
};

}  // namespace orvane
