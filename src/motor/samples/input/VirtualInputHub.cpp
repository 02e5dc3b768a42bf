/*
 * Routes named input calls to one of two backends, held in a single process-wide state. The state
 * is built on the first call with the desktop backend active, and each call fetches the active
 * pointer again, so a switch affects the very next one. Axes and buttons belong to the backend
 * that was active when they were registered.
 */
#include "motor/samples/input/VirtualInputHub.h"

#include "motor/samples/input/DesktopInputBackend.h"
#include "motor/samples/input/TouchInputBackend.h"

namespace orvane {

namespace {

struct HubState {
    TouchInputBackend touch;
    DesktopInputBackend desktop;
    // Points into the same object, so a copied HubState would still refer to the original's
    // backend. That is why the state is replaced as a whole through its pointer.
    InputBackend* active = &desktop;
};

// Returns a reference to the static pointer itself, which lets ResetForTests put a new state in
// its place.
HubState*& Current() {
    // Never freed: controls disabled while the program exits still unregister here.
    static auto* state = new HubState();
    return state;
}

HubState& State() { return *Current(); }

}  // namespace

// Registered entries are not carried over: a control that acquired its axis earlier keeps writing
// to the channel of the previous backend until it acquires again.
void VirtualInputHub::SwitchActiveInputMethod(int32_t kind) {
    HubState& s = State();
    if (kind == static_cast<int32_t>(InputMethodKind::Hardware)) s.active = &s.desktop;
    else if (kind == static_cast<int32_t>(InputMethodKind::Touch)) s.active = &s.touch;
}

// References obtained from ActiveBackend, Desktop or Touch before this call dangle afterwards and
// must be fetched again.
void VirtualInputHub::ResetForTests() {
    // The controls of the test before are gone: nothing unregisters into the old state any more.
    delete Current();
    // Assigns through the returned reference, so State() finds the new object from here on.
    Current() = new HubState();
}

InputBackend& VirtualInputHub::ActiveBackend() { return *State().active; }

DesktopInputBackend& VirtualInputHub::Desktop() { return State().desktop; }

TouchInputBackend& VirtualInputHub::Touch() { return State().touch; }

bool VirtualInputHub::AxisExists(std::string_view name) { return ActiveBackend().AxisExists(name); }

bool VirtualInputHub::ButtonExists(std::string_view name) { return ActiveBackend().ButtonExists(name); }

void VirtualInputHub::RegisterAxis(const std::shared_ptr<AxisChannel>& axis) { ActiveBackend().RegisterAxis(axis); }

void VirtualInputHub::RegisterButton(const std::shared_ptr<ButtonChannel>& button) {
    ActiveBackend().RegisterButton(button);
}

void VirtualInputHub::UnregisterAxis(std::string_view name) { ActiveBackend().UnregisterAxis(name); }

void VirtualInputHub::UnregisterButton(std::string_view name) { ActiveBackend().UnregisterButton(name); }

std::shared_ptr<AxisChannel> VirtualInputHub::FindAxis(std::string_view name) {
    return ActiveBackend().FindAxis(name);
}

std::shared_ptr<AxisChannel> VirtualInputHub::AcquireAxis(const std::string& name) {
    // Reusing the entry matters when two controls share a name: both then hold the same channel,
    // and a reader sees whichever wrote last.
    if (AxisExists(name)) return FindAxis(name);
    auto axis = std::make_shared<AxisChannel>(name);
    // Registered before it is returned, so the next AcquireAxis with this name finds it.
    RegisterAxis(axis);
    return axis;
}

// The flag is the backend's raw argument: false here, true in GetAxisRaw. The touch backend makes
// no difference between them.
float VirtualInputHub::GetAxis(const std::string& name) { return ActiveBackend().GetAxis(name, false); }

float VirtualInputHub::GetAxisRaw(const std::string& name) { return ActiveBackend().GetAxis(name, true); }

bool VirtualInputHub::GetButton(const std::string& name) { return ActiveBackend().GetButton(name); }

bool VirtualInputHub::GetButtonDown(const std::string& name) { return ActiveBackend().GetButtonDown(name); }

bool VirtualInputHub::GetButtonUp(const std::string& name) { return ActiveBackend().GetButtonUp(name); }

void VirtualInputHub::SetButtonDown(const std::string& name) { ActiveBackend().PressButton(name); }

void VirtualInputHub::SetButtonUp(const std::string& name) { ActiveBackend().ReleaseButton(name); }

void VirtualInputHub::SetAxisPositive(const std::string& name) { ActiveBackend().SetAxisPositive(name); }

void VirtualInputHub::SetAxisNegative(const std::string& name) { ActiveBackend().SetAxisNegative(name); }

void VirtualInputHub::SetAxisZero(const std::string& name) { ActiveBackend().SetAxisZero(name); }

void VirtualInputHub::SetAxis(const std::string& name, float value) { ActiveBackend().SetAxisValue(name, value); }

engine::Vector3 VirtualInputHub::MousePosition() { return ActiveBackend().PointerPosition(); }

// The value lands in the active backend only; after a switch, MousePosition no longer reflects it.
void VirtualInputHub::SetVirtualMousePositionX(float value) { ActiveBackend().SetMouseX(value); }

void VirtualInputHub::SetVirtualMousePositionY(float value) { ActiveBackend().SetMouseY(value); }

void VirtualInputHub::SetVirtualMousePositionZ(float value) { ActiveBackend().SetMouseZ(value); }

}  // namespace orvane
