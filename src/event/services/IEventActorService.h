#pragma once

namespace orvane {

// The event scripts' service for the characters of a scene: spawning, facing and body tests. Its
// operations join as the commands that call them are built.
class IEventActorService {
public:
    virtual ~IEventActorService() = default;
};

}  // namespace orvane
