#pragma once

#include <string>

namespace orvane {

// A named virtual axis of the sample input layer: the value that on-screen controls and other
// sources write, read through VirtualInputHub while the touch backend is active.
class AxisChannel {
public:
    explicit AxisChannel(std::string name, bool followsEngineAxis = true)
        : name_(std::move(name)), followsEngineAxis_(followsEngineAxis) {}

    const std::string& Name() const { return name_; }
    // Whether the engine's input manager may also answer for this axis.
    bool FollowsEngineAxis() const { return followsEngineAxis_; }
    float GetValue() const { return value_; }
    float GetValueRaw() const { return value_; }

    void Update(float value) { value_ = value; }
    // Unregisters the axis from the hub's active backend by name.
    void Remove() const;

private:
    std::string name_;
    float value_ = 0.0f;
    bool followsEngineAxis_;
};

}  // namespace orvane
