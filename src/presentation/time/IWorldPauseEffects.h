#pragma once

namespace orvane {

// The pooled particle effects as the world pause stops, restarts and slows them.
class IWorldPauseEffects {
public:
    virtual ~IWorldPauseEffects() = default;
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
    // The effects playing now run at speed times their base simulation speed.
    virtual void SetSpeedForPlaying(float speed) = 0;
    // The playing effects get back their base simulation speeds.
    virtual void RestoreSpeeds() = 0;
};

}  // namespace orvane
