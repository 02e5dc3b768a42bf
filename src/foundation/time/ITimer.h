#pragma once

namespace orvane {

// What the timer manager drives on every timer at once.
class ITimer {
public:
    virtual ~ITimer() = default;

    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void SetTimeScale(float scale) = 0;
    virtual void Dispose() = 0;
};

}  // namespace orvane
