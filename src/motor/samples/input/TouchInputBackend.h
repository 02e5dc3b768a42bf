#pragma once

#include "motor/samples/input/InputBackend.h"

namespace orvane {

// The backend of touch play: answers from its own virtual axes and buttons. A name that is not
// registered yet is created on first use (following the engine's axis or button).
class TouchInputBackend : public InputBackend {
public:
    float GetAxis(const std::string& name, bool raw) override;
    bool GetButton(const std::string& name) override;
    bool GetButtonDown(const std::string& name) override;
    bool GetButtonUp(const std::string& name) override;
    void PressButton(const std::string& name) override;
    void ReleaseButton(const std::string& name) override;
    void SetAxisPositive(const std::string& name) override;
    void SetAxisNegative(const std::string& name) override;
    void SetAxisZero(const std::string& name) override;
    void SetAxisValue(const std::string& name, float value) override;
    engine::Vector3 PointerPosition() override;

    void AddAxis(const std::string& name);
    void AddButton(const std::string& name);

private:
    AxisChannel& Axis(const std::string& name);
    ButtonChannel& Button(const std::string& name);
};

}  // namespace orvane
