#pragma once

#include "motor/samples/input/InputBackend.h"

namespace orvane {

// The backend of desktop play: every query is the engine's legacy input of that name (an unknown
// name throws std::invalid_argument there); the setters refuse with std::logic_error.
class DesktopInputBackend : public InputBackend {
public:
    static constexpr const char* kSetterRefusal =
        "The desktop input backend reads the engine's input; its axes and buttons cannot be set.";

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
};

}  // namespace orvane
