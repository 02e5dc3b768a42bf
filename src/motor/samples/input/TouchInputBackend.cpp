/*
 * Serves axis and button requests from channels stored by name in the base class. Reads and writes
 * alike pass through the Axis and Button helpers, which add a missing entry first, so even a query
 * can register a name.
 */
#include "motor/samples/input/TouchInputBackend.h"

namespace orvane {

// Registers a new channel without looking for an existing one; Axis makes that check before
// calling.
void TouchInputBackend::AddAxis(const std::string& name) { RegisterAxis(std::make_shared<AxisChannel>(name)); }

void TouchInputBackend::AddButton(const std::string& name) {
    RegisterButton(std::make_shared<ButtonChannel>(name));
}

// The entries are made here, in this backend, so a name asked for is always found afterwards.
AxisChannel& TouchInputBackend::Axis(const std::string& name) {
    if (!AxisExists(name)) AddAxis(name);
    return *FindAxis(name);
}

ButtonChannel& TouchInputBackend::Button(const std::string& name) {
    if (!ButtonExists(name)) AddButton(name);
    return *FindButton(name);
}

// The unnamed raw flag is ignored: raw and smoothed reads return the same channel value.
float TouchInputBackend::GetAxis(const std::string& name, bool) { return Axis(name).GetValue(); }

bool TouchInputBackend::GetButton(const std::string& name) { return Button(name).Held(); }

bool TouchInputBackend::GetButtonDown(const std::string& name) { return Button(name).IsDown(); }

bool TouchInputBackend::GetButtonUp(const std::string& name) { return Button(name).IsUp(); }

void TouchInputBackend::PressButton(const std::string& name) { Button(name).Press(); }

void TouchInputBackend::ReleaseButton(const std::string& name) { Button(name).Release(); }

// Stores the full value at once, with no ramp towards it.
void TouchInputBackend::SetAxisPositive(const std::string& name) { Axis(name).Update(1.0f); }

void TouchInputBackend::SetAxisNegative(const std::string& name) { Axis(name).Update(-1.0f); }

void TouchInputBackend::SetAxisZero(const std::string& name) { Axis(name).Update(0.0f); }

void TouchInputBackend::SetAxisValue(const std::string& name, float value) { Axis(name).Update(value); }

// Returns the position built up by the virtual pointer setters, not that of a touch.
engine::Vector3 TouchInputBackend::PointerPosition() { return VirtualPointerPosition(); }

}  // namespace orvane
