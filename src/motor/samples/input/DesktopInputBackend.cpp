/*
 * Forwards axis, button and pointer queries straight to the engine's input, without consulting the
 * registries inherited from InputBackend. All setters end in one shared exception.
 */
#include "motor/samples/input/DesktopInputBackend.h"

#include "engine/input/Input.h"

#include <stdexcept>

namespace orvane {

namespace {
// Never returns, so a setter call always leaves by the exception and changes no state.
[[noreturn]] void Refuse() { throw std::logic_error(DesktopInputBackend::kSetterRefusal); }
}  // namespace

// The raw flag picks the engine's unsmoothed axis value.
float DesktopInputBackend::GetAxis(const std::string& name, bool raw) {
    return raw ? engine::Input::GetAxisRaw(name) : engine::Input::GetAxis(name);
}

bool DesktopInputBackend::GetButton(const std::string& name) { return engine::Input::GetButton(name); }

bool DesktopInputBackend::GetButtonDown(const std::string& name) { return engine::Input::GetButtonDown(name); }

bool DesktopInputBackend::GetButtonUp(const std::string& name) { return engine::Input::GetButtonUp(name); }

void DesktopInputBackend::PressButton(const std::string&) { Refuse(); }

void DesktopInputBackend::ReleaseButton(const std::string&) { Refuse(); }

void DesktopInputBackend::SetAxisPositive(const std::string&) { Refuse(); }

void DesktopInputBackend::SetAxisNegative(const std::string&) { Refuse(); }

void DesktopInputBackend::SetAxisZero(const std::string&) { Refuse(); }

void DesktopInputBackend::SetAxisValue(const std::string&, float) { Refuse(); }

// This is the engine's mouse position; values stored through SetVirtualPointerPosition or
// SetMouseX do not affect it.
engine::Vector3 DesktopInputBackend::PointerPosition() { return engine::Input::mousePosition(); }

}  // namespace orvane
