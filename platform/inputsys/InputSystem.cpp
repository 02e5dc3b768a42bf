/*
 * Keeps the input devices, enabled actions, rebinding operations and global events in one
 * process-wide State, and drives them once per frame. The first call that goes through S() starts
 * the system up; calls that use Raw() leave it as it is. Devices are owned in one list and tracked
 * by plain pointers in two others, connected and disconnected. A change to a device updates these
 * lists and its flags, then bumps the binding generation, and raises its event last, so handlers
 * see the finished state.
 */
#include "inputsys/InputSystem.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "inputsys/Accelerometer.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputAction.h"
#include "inputsys/InputControlPath.h"
#include "inputsys/InputDevice.h"
#include "inputsys/Joystick.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "inputsys/Pen.h"
#include "inputsys/RebindingOperation.h"
#include "inputsys/Touchscreen.h"

namespace inputsys {

namespace {

using Factory = std::function<std::unique_ptr<InputDevice>()>;

template <class T>
Factory Make() {
  return [] { return std::make_unique<T>(); };
}

// The keys are the names AddDevice and LayoutPrototype accept. The table is built on first use and
// never changes, so FindLayout can hand out pointers into it.
const std::vector<std::pair<std::string, Factory>>& Layouts() {
  static const std::vector<std::pair<std::string, Factory>> layouts = {
      {"Keyboard", Make<Keyboard>()},
      {"Mouse", Make<Mouse>()},
      {"Pointer", Make<Mouse>()},
      {"Pen", Make<Pen>()},
      {"Touchscreen", Make<Touchscreen>()},
      {"Gamepad", Make<Gamepad>()},
      {"XInputController", Make<XInputController>()},
      {"DualShockGamepad", Make<DualShockGamepad>()},
      {"SwitchProControllerHID", Make<SwitchProControllerHID>()},
      {"Joystick", Make<Joystick>()},
      {"Accelerometer", Make<Accelerometer>()},
  };
  return layouts;
}

const Factory* FindLayout(std::string_view layout) {
  for (const auto& [name, f] : Layouts())
    if (NamesEqual(name, layout)) return &f;
  return nullptr;
}

// A device pointer is in devices or in disconnected, not both, and in neither once removed.
struct State {
  bool initialized = false;
  InputSettings settings;
  // RemoveDevice leaves the object here, which is what keeps removed devices valid for their
  // holders. Only Reset frees them.
  std::vector<std::unique_ptr<InputDevice>> owned;
  std::vector<InputDevice*> devices;
  std::vector<InputDevice*> disconnected;
  engine::Event<InputDevice*, InputDeviceChange> onDeviceChange;
  engine::Event<const InputActionChangeObject&, InputActionChange> onActionChange;
  engine::Event<> onBeforeUpdate;
  engine::Event<> onAfterUpdate;
  std::vector<InputAction*> enabledActions;
  std::vector<std::shared_ptr<RebindingOperation>> operations;
  // Keyed by lower-case layout name. Reset leaves these alone, so pointers from LayoutPrototype
  // outlive it.
  std::map<std::string, std::unique_ptr<InputDevice>> prototypes;
  int64_t updates = 0;
  double time = 0;
  uint64_t generation = 1;
  int32_t nextDeviceId = 1;
};

// Never destroyed: actions owned by engine objects may leave the system during static teardown.
State& Raw() {
  static State* s = new State;
  return *s;
}

State& S() {
  State& s = Raw();
  if (!s.initialized) {
    // Set before the devices are added, because AddDevice calls S() again and would otherwise
    // start up without end. Reset does not clear it, so the frame hook is added only once.
    s.initialized = true;
    engine::Player::AddHook(engine::Player::Phase::FrameStart, [] { InputSystem::Update(); });
    InputSystem::AddDevice<Keyboard>();
    InputSystem::AddDevice<Mouse>();
  }
  return s;
}

void Raise(InputDevice* d, InputDeviceChange c) {
  engine::Player::Guard([&] { S().onDeviceChange.Invoke(d, c); });
}

// Each path component uses up one level of children, so parts[i] is matched against the children
// of at. A control reached by more than one route is listed once. Results come depth first, in
// child order.
void FindIn(InputControl* at, const std::vector<InputControlPath::ParsedPathComponent>& parts, size_t i,
            std::vector<InputControl*>& out) {
  if (i == parts.size()) {
    if (std::find(out.begin(), out.end(), at) == out.end()) out.push_back(at);
    return;
  }
  for (InputControl* c : at->children())
    if (InputControlPath::ComponentMatches(parts[i], c)) FindIn(c, parts, i + 1, out);
}

}  // namespace

InputSettings& InputSystem::settings() { return S().settings; }
const std::vector<InputDevice*>& InputSystem::devices() { return S().devices; }
const std::vector<InputDevice*>& InputSystem::disconnectedDevices() { return S().disconnected; }

InputDevice* InputSystem::AddDevice(std::string_view layout) {
  const Factory* f = FindLayout(layout);
  if (!f) throw std::invalid_argument("no input device layout '" + std::string(layout) + "'");
  return AddDevice((*f)());
}

InputDevice* InputSystem::AddDevice(std::unique_ptr<InputDevice> device) {
  if (!device) throw std::invalid_argument("AddDevice: no device");
  State& s = S();
  InputDevice* d = device.get();
  // Unique names: "Gamepad", then "Gamepad1", "Gamepad2", ...
  std::string name = d->layout();
  // Only devices marked added are compared, so a removed device's name is free again even though
  // the object is still in owned.
  for (int n = 1; std::any_of(s.owned.begin(), s.owned.end(), [&](const auto& o) { return o->added() && NamesEqual(o->name(), name); }); ++n)
    name = d->layout() + std::to_string(n);
  d->name_ = name;
  // Ids only count up, and Reset does not rewind them, so a new device does not take over the id
  // of an old one.
  d->deviceId_ = s.nextDeviceId++;
  d->added_ = true;
  d->allControls();
  // device is empty after the move; from here on only d may be used.
  s.owned.push_back(std::move(device));
  s.devices.push_back(d);
  d->MakeCurrent();
  InvalidateBindings();
  Raise(d, InputDeviceChange::Added);
  return d;
}

void InputSystem::RemoveDevice(InputDevice* device) {
  State& s = S();
  if (!device) return;
  // Both lists are tried, since an unplugged device can be removed too. A device in neither was
  // removed before or never added, and raises no event.
  const bool connected = std::erase(s.devices, device) > 0;
  const bool unplugged = std::erase(s.disconnected, device) > 0;
  if (!connected && !unplugged) return;
  device->added_ = false;
  device->OnRemoved();
  InvalidateBindings();
  Raise(device, InputDeviceChange::Removed);
}

void InputSystem::DisconnectDevice(InputDevice* device) {
  State& s = S();
  // A device that is not connected is left alone, so a second call raises nothing. Name and id
  // stay with the object for ReconnectDevice.
  if (!device || std::erase(s.devices, device) == 0) return;
  device->added_ = false;
  device->OnRemoved();
  s.disconnected.push_back(device);
  InvalidateBindings();
  Raise(device, InputDeviceChange::Disconnected);
}

void InputSystem::ReconnectDevice(InputDevice* device) {
  State& s = S();
  if (!device || std::erase(s.disconnected, device) == 0) return;
  device->added_ = true;
  // A returning device goes to the end of the list, so lookups that take the first match reach it
  // after the devices that stayed connected.
  s.devices.push_back(device);
  device->MakeCurrent();
  InvalidateBindings();
  Raise(device, InputDeviceChange::Reconnected);
}

void InputSystem::EnableDevice(InputDevice* device) {
  if (!device || device->enabled_) return;
  device->enabled_ = true;
  InvalidateBindings();
  Raise(device, InputDeviceChange::Enabled);
}

void InputSystem::DisableDevice(InputDevice* device) {
  if (!device || !device->enabled_) return;
  // The device stays in the connected list and can still be found by name or path; Update just
  // stops latching it.
  device->enabled_ = false;
  InvalidateBindings();
  Raise(device, InputDeviceChange::Disabled);
}

// Two passes, so a name match anywhere in the list beats a layout match. With an XInputController
// added before a device named 'Gamepad', asking for 'Gamepad' gives the second, although the first
// is based on that layout.
InputDevice* InputSystem::GetDevice(std::string_view nameOrLayout) {
  for (InputDevice* d : S().devices)
    if (NamesEqual(d->name(), nameOrLayout)) return d;
  for (InputDevice* d : S().devices)
    if (d->IsOfLayout(nameOrLayout)) return d;
  return nullptr;
}

InputDevice* InputSystem::GetDeviceById(int32_t id) {
  for (InputDevice* d : S().devices)
    if (d->deviceId() == id) return d;
  return nullptr;
}

std::vector<InputControl*> InputSystem::FindControls(std::string_view path) {
  std::vector<InputControl*> out;
  const auto parts = InputControlPath::Parse(path);
  if (parts.empty()) return out;
  // The first component picks the devices and the rest go down from there. A path of one component
  // therefore gives the matching devices themselves.
  for (InputDevice* d : S().devices)
    if (InputControlPath::ComponentMatches(parts[0], d)) FindIn(d, parts, 1, out);
  return out;
}

InputControl* InputSystem::FindControl(std::string_view path) {
  auto all = FindControls(path);
  return all.empty() ? nullptr : all.front();
}

bool InputSystem::IsLayoutRegistered(std::string_view layout) { return FindLayout(layout) != nullptr; }

const InputDevice* InputSystem::LayoutPrototype(std::string_view layout) {
  const Factory* f = FindLayout(layout);
  if (!f) return nullptr;
  // Raw() rather than S(), so checking a path or reading a display name does not start the system
  // and add its default devices. Prototypes skip AddDevice, so they get no id from it and do not
  // become current.
  auto& protos = Raw().prototypes;
  std::string key(layout);
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto it = protos.find(key);
  if (it == protos.end()) it = protos.emplace(key, (*f)()).first;
  return it->second.get();
}

engine::Event<InputDevice*, InputDeviceChange>& InputSystem::onDeviceChange() { return S().onDeviceChange; }
engine::Event<const InputActionChangeObject&, InputActionChange>& InputSystem::onActionChange() {
  return S().onActionChange;
}
engine::Event<>& InputSystem::onBeforeUpdate() { return S().onBeforeUpdate; }
engine::Event<>& InputSystem::onAfterUpdate() { return S().onAfterUpdate; }

void InputSystem::Update() {
  State& s = S();
  // Count and time are set before any handler runs, and the whole update works with this one time.
  ++s.updates;
  s.time = engine::Time::realtimeSinceStartupAsDouble();
  engine::Player::Guard([&] { s.onBeforeUpdate.Invoke(); });
  // The list is copied after onBeforeUpdate, so a device that a script has just added latches in
  // this same update. When two devices of a class both change, the later one in the list ends up
  // current.
  for (InputDevice* d : std::vector<InputDevice*>(s.devices))
    if (d->enabled() && d->Latch(s.time)) d->MakeCurrent();
  for (InputAction* a : std::vector<InputAction*>(s.enabledActions)) {
    // An earlier action's callback may have disabled or destroyed this one. The search compares
    // pointers without touching the object, so a destroyed action is skipped. An action enabled
    // during the loop waits for the next update.
    if (std::find(s.enabledActions.begin(), s.enabledActions.end(), a) == s.enabledActions.end()) continue;
    engine::Player::Guard([&] { a->Process(s.time, s.updates); });
  }
  // The copied shared_ptrs keep each operation alive while it runs, even if it leaves the list
  // during OnUpdate.
  for (const auto& op : std::vector<std::shared_ptr<RebindingOperation>>(s.operations))
    engine::Player::Guard([&] { op->OnUpdate(); });
  engine::Player::Guard([&] { s.onAfterUpdate.Invoke(); });
}

int64_t InputSystem::updateCount() { return S().updates; }
double InputSystem::currentTime() { return S().time; }

void InputSystem::QueueValue(InputControl& control, float value) { control.QueueValue({value, 0.0f}); }
void InputSystem::QueueValue(InputControl& control, engine::Vector2 value) { control.QueueValue(value); }

void InputSystem::Reset(bool addDefaultDevices) {
  State& s = S();
  // The actions belong to others and live on, so they are put into the disabled state by hand. No
  // action change is raised for it.
  for (InputAction* a : s.enabledActions) {
    a->enabled_ = false;
    a->phase_ = InputActionPhase::Disabled;
    a->active_ = false;
    a->activeControl_ = nullptr;
  }
  s.enabledActions.clear();
  s.operations.clear();
  // This must come before owned is cleared, so that no class keeps a freed device as its current
  // one. Disconnected devices had their OnRemoved call when they were unplugged.
  for (InputDevice* d : s.devices) d->OnRemoved();
  s.devices.clear();
  s.disconnected.clear();
  s.owned.clear();
  s.onDeviceChange.Clear();
  s.onActionChange.Clear();
  s.onBeforeUpdate.Clear();
  s.onAfterUpdate.Clear();
  s.settings = InputSettings{};
  InvalidateBindings();
  // The events are already cleared, so no handler hears of these devices being added.
  if (addDefaultDevices) {
    AddDevice<Keyboard>();
    AddDevice<Mouse>();
  }
}

uint64_t InputSystem::bindingGeneration() { return Raw().generation; }
void InputSystem::InvalidateBindings() { ++Raw().generation; }

void InputSystem::ActionEnabled(InputAction* action, bool enabled) {
  auto& list = S().enabledActions;
  // Erasing first keeps an action in the list at most once; enabling it again moves it to the end,
  // and so to the end of the processing order.
  std::erase(list, action);
  if (enabled) list.push_back(action);
}

void InputSystem::ActionDestroyed(InputAction* action) {
  // Raw() because an action may be destroyed during static teardown, when starting the system up
  // would be wrong.
  State& s = Raw();
  std::erase(s.enabledActions, action);
  // Works on a copy because an operation can leave the list through OperationRunning while it is
  // being cancelled.
  for (const auto& op : std::vector<std::shared_ptr<RebindingOperation>>(s.operations))
    if (op->action() == action) op->Cancel();
}

void InputSystem::RaiseActionChange(const InputActionChangeObject& obj, InputActionChange change) {
  engine::Player::Guard([&] { S().onActionChange.Invoke(obj, change); });
}

void InputSystem::OperationRunning(const std::shared_ptr<RebindingOperation>& op, bool running) {
  auto& list = S().operations;
  std::erase(list, op);
  // The list shares ownership, so a running operation lives on even if whoever started it lets go
  // of it.
  if (running) list.push_back(op);
}

}  // namespace inputsys
