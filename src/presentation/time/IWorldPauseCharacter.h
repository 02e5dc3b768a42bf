#pragma once

namespace orvane {

// A character as the world pause stops, restarts and slows it.
class IWorldPauseCharacter {
public:
    virtual ~IWorldPauseCharacter() = default;
    // Animator enabled = running; then the rigid-body motor frozen = not running, storing its
    // velocities when it freezes and giving them back when it thaws.
    virtual void SetWorldRunning(bool running) = 0;
    // Animator speed and rigid-body motor time scale.
    virtual void SetWorldSpeed(float speed) = 0;
};

}  // namespace orvane
