/*
 * Keeps one process-wide State that decides which action maps are on, which device is current and
 * whether the cursor shows. Lock and overlay changes all end in ApplyMapStates, which derives the
 * mode from the overlay flag and the lock word, then switches the maps; off the main thread it
 * only marks the work for the per-frame subscription. Input system callbacks go through
 * OnActionChange and OnDeviceChange, which update the current device before they raise the events.
 * Initialize must run before there are maps to switch, while locks may be added earlier and take
 * effect then. Shutdown takes back the registrations Initialize made with the input system, quit
 * request and overlay.
 */
#include "input/InputHub.h"

#include <atomic>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Cursor.h"
#include "engine/core/Debug.h"
#include "input/GameInputActions.h"
#include "input/OverlayListenerHooks.h"
#include "input/RumbleService.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputAction.h"
#include "inputsys/InputActionMap.h"
#include "inputsys/InputActionRebindingExtensions.h"
#include "inputsys/InputControl.h"
#include "inputsys/Joystick.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "rx/Disposable.h"
#include "rx/ObservableSources.h"
#include "task/PlayerLoopHelper.h"

namespace orvane {

namespace {

// All the hub's data. Apart from the two atomics the fields have no protection against concurrent
// use, so they belong to the main thread.
struct State {
  std::shared_ptr<IGameInputActions> actions;
  // Changed by plain read-modify-write on the main thread; atomic so any thread reads the last write.
  std::atomic<std::int32_t> locks = 0;
  InputLock mode = InputLock::None;
  // Not owned; OnDeviceChange sets it to null when this device is removed or disconnected.
  inputsys::InputDevice* currentDevice = nullptr;
  bool suspendDeviceTracking = false;
  engine::Event<inputsys::InputDevice*> deviceChanged;
  engine::Event<inputsys::InputDevice*> deviceLost;
  std::shared_ptr<RumbleService> rumble;
  bool overlayActive = false;
  // Set by ApplyMapStates on other threads and polled each frame on the main thread, hence atomic.
  std::atomic<bool> mapStatesPending = false;
  rx::Disposable frameSubscription;
  bool subscribed = false;
  // The three handler ids are filled by Initialize and emptied by Shutdown, so an empty one means
  // there is nothing to remove.
  std::optional<engine::Event<const inputsys::InputActionChangeObject&, inputsys::InputActionChange>::HandlerId>
      actionChangeHandler;
  std::optional<engine::Event<inputsys::InputDevice*, inputsys::InputDeviceChange>::HandlerId> deviceChangeHandler;
  std::optional<engine::QuitRequestHandlers::HandlerId> quitHandler;
};

// Never destroyed: the wrapper's actions must not outlive the input system at exit.
State& S() {
  static auto* state = new State();
  return *state;
}

// The key the hub's overlay listener is known by.
const char kOverlayListenerKey = 0;

bool IsPadOrStick(const inputsys::InputDevice* device) {
  return dynamic_cast<const inputsys::Gamepad*>(device) || dynamic_cast<const inputsys::Joystick*>(device);
}

std::string NameOf(const inputsys::InputDevice* device) { return device ? device->name() : std::string(); }

// Calls Enable or Disable only when the state really changes, so repeated ApplyMapStates calls
// leave a map that is already right untouched.
void SetMap(inputsys::InputActionMap* map, bool on) {
  if (!map) return;
  if (on && !map->enabled()) map->Enable();
  if (!on && map->enabled()) map->Disable();
}

void OnActionChangeCallback(const inputsys::InputActionChangeObject& changed, inputsys::InputActionChange change) {
  // The change object is a variant; when it holds something other than an action, null is passed
  // on and OnActionChange ignores it.
  auto* const* action = std::get_if<inputsys::InputAction*>(&changed);
  InputHub::OnActionChange(action ? *action : nullptr, change);
}

}  // namespace

std::string ToString(InputLock flags) {
  // Unsigned, because Block is bit 31 and would make the signed value negative.
  const auto bits = static_cast<std::uint32_t>(flags);
  if (bits == 0) return "None";
  static constexpr std::pair<InputLock, const char*> names[] = {
      {InputLock::Gameplay, "Gameplay"}, {InputLock::Ui, "Ui"}, {InputLock::Block, "Block"}};
  std::uint32_t named = 0;
  std::string text;
  for (const auto& [flag, name] : names) {
    const auto bit = static_cast<std::uint32_t>(flag);
    if ((bits & bit) == 0) continue;
    named |= bit;
    if (!text.empty()) text += ", ";
    text += name;
  }
  // One unnamed bit turns the whole text into a number: 6 gives "Gameplay, Ui", but 3 gives "3"
  // because bit 0 has no name. Block alone is still shown by name.
  if (named != bits) return std::to_string(static_cast<std::int32_t>(flags));
  return text;
}

void InputHub::Initialize(std::string_view bindingOverrides) {
  State& s = S();
  // Tested before anything is touched, so a second call leaves the running hub as it was. Shutdown
  // keeps the actions, so this also throws after a shutdown.
  if (s.actions) throw std::logic_error("Operation is not valid due to the current state of the object.");
  if (!s.subscribed) {
    s.frameSubscription = rx::EveryUpdate().Subscribe([](const std::int64_t&) {
      if (S().mapStatesPending) ApplyMapStates();
    });
    s.subscribed = true;
  }
  auto actions = std::make_shared<GameInputActions>();
  s.actions = actions;
  if (!bindingOverrides.empty()) {
    try {
      inputsys::LoadBindingOverridesFromJson(*actions, bindingOverrides, true);
    } catch (const std::exception& e) {
      // Saved text that cannot be read must not stop the boot.
      inputsys::RemoveAllBindingOverrides(*actions);
      engine::Debug::LogError(fmt::format("{} ({})", OverridesUnreadableLog, e.what()));
    }
  }
  DetectInitialDevice();
  // Locks added before this call are already in the lock word and reach the newly made maps here.
  ApplyMapStates();
  s.actionChangeHandler = inputsys::InputSystem::onActionChange().Add(&OnActionChangeCallback);
  s.deviceChangeHandler = inputsys::InputSystem::onDeviceChange().Add(&InputHub::OnDeviceChange);
  s.quitHandler = engine::Application::wantsToQuit().Add(&InputHub::Shutdown);
  s.rumble = std::make_shared<RumbleService>();
  if (OverlayListenerHooks::Add) OverlayListenerHooks::Add(&kOverlayListenerKey, &InputHub::SetOverlayActive);
}

void InputHub::AddLock(InputLock flags) {
  State& s = S();
  // Locks are bits, not counts: adding Ui twice still takes one RemoveLock(Ui) to clear it, even
  // if two screens asked for it.
  s.locks = s.locks.load() | static_cast<std::int32_t>(flags);
  ApplyMapStates();
}

void InputHub::RemoveLock(InputLock flags) {
  State& s = S();
  // Clears only the given bits: with 6 (Gameplay and Ui) held, removing Ui leaves 2 and the
  // gameplay map comes back on.
  s.locks = s.locks.load() & ~static_cast<std::int32_t>(flags);
  ApplyMapStates();
}

// InputLock::None has no bits, so asking for it gives false even when nothing is locked.
bool InputHub::HasLock(InputLock flags) { return (S().locks.load() & static_cast<std::int32_t>(flags)) != 0; }

InputLock InputHub::Locks() { return static_cast<InputLock>(S().locks.load()); }

void InputHub::ApplyMapStates() {
  State& s = S();
  // The lock word is already updated at this point, so the later run on the main thread sees it.
  // Several requests within one frame collapse into a single run.
  if (!task::PlayerLoopHelper::IsMainThread()) {
    s.mapStatesPending = true;
    return;
  }
  // Cleared before the lock word is read: a request that arrives from another thread after this
  // line sets it again and gets its own run, rather than being lost.
  s.mapStatesPending = false;
  const InputLock locks = Locks();
  engine::Debug::Log(fmt::format("InputHub: applying input locks [{}]", ToString(locks)));
  bool gameplay = false;
  bool ui = false;
  // Tested from the strongest down, so a word of 6 gives Ui and the gameplay map stays off. The
  // overlay forces Block without touching the lock word, which is why closing it brings back the
  // state the locks ask for.
  if (s.overlayActive || (locks & InputLock::Block) != InputLock::None) {
    s.mode = InputLock::Block;
  } else if ((locks & InputLock::Ui) != InputLock::None) {
    s.mode = InputLock::Ui;
    ui = true;
  } else if ((locks & InputLock::Gameplay) != InputLock::None) {
    s.mode = InputLock::Gameplay;
    gameplay = true;
  } else {
    s.mode = InputLock::None;
  }
  // The mode is recorded even without actions, so Mode() answers correctly before Initialize.
  if (!s.actions) return;
  SetMap(s.actions->Gameplay().Get(), gameplay);
  SetMap(s.actions->UI().Get(), ui);
}

InputLock InputHub::Mode() { return S().mode; }
// Changes the recorded value only; no map is switched, and the next ApplyMapStates on the main
// thread overwrites it.
void InputHub::SetMode(InputLock mode) { S().mode = mode; }

inputsys::InputDevice* InputHub::GetCurrentDevice() { return S().currentDevice; }
void InputHub::SetCurrentDevice(inputsys::InputDevice* device) { S().currentDevice = device; }
bool InputHub::SuspendDeviceTracking() { return S().suspendDeviceTracking; }
void InputHub::SetSuspendDeviceTracking(bool suspend) { S().suspendDeviceTracking = suspend; }
engine::Event<inputsys::InputDevice*>& InputHub::DeviceChanged() { return S().deviceChanged; }
engine::Event<inputsys::InputDevice*>& InputHub::DeviceLost() { return S().deviceLost; }

IGameInputActions* InputHub::Actions() { return S().actions.get(); }
// The new wrapper's maps are not switched here; that waits for the next ApplyMapStates.
void InputHub::SetActions(std::shared_ptr<IGameInputActions> actions) { S().actions = std::move(actions); }
RumbleService* InputHub::Rumble() { return S().rumble.get(); }
void InputHub::SetRumble(std::shared_ptr<RumbleService> rumble) { S().rumble = std::move(rumble); }

bool InputHub::OverlayActive() { return S().overlayActive; }
bool InputHub::MapStatesPending() { return S().mapStatesPending; }

void InputHub::SetOverlayActive(bool active) {
  // Stored first, since both calls below read it.
  S().overlayActive = active;
  UpdateCursorVisibility();
  ApplyMapStates();
}

void InputHub::UpdateCursorVisibility() {
  const State& s = S();
  if (s.overlayActive) {
    engine::Cursor::set_visible(true);
    return;
  }
  // With no device, or one of another kind, neither branch runs and the cursor stays as it was.
  const inputsys::InputDevice* device = s.currentDevice;
  if (IsPadOrStick(device)) {
    engine::Cursor::set_visible(false);
  } else if (dynamic_cast<const inputsys::Keyboard*>(device) || dynamic_cast<const inputsys::Mouse*>(device)) {
    engine::Cursor::set_visible(true);
  }
}

void InputHub::DetectInitialDevice() {
  State& s = S();
  s.currentDevice = nullptr;
  // The device list first: reading it brings the input system up.
  const std::vector<inputsys::InputDevice*>& devices = inputsys::InputSystem::devices();
  // A keyboard wins over any pad, even if the pad is earlier in the list; without one, the first
  // gamepad or joystick in list order is taken.
  if (inputsys::Keyboard* keyboard = inputsys::Keyboard::current()) {
    s.currentDevice = keyboard;
  } else {
    for (inputsys::InputDevice* device : devices) {
      if (IsPadOrStick(device)) {
        s.currentDevice = device;
        break;
      }
    }
  }
  if (s.currentDevice) {
    engine::Debug::Log("InputHub: first input device " + s.currentDevice->name());
  } else {
    engine::Debug::LogWarning(NoDeviceLog);
  }
  UpdateCursorVisibility();
}

inputsys::InputDevice* InputHub::TryGetActionDevice(const inputsys::InputAction* action) {
  const inputsys::InputControl* control = action ? action->activeControl() : nullptr;
  inputsys::InputDevice* device = control ? control->device() : nullptr;
  if (!device) return nullptr;
  if (auto* mouse = dynamic_cast<inputsys::Mouse*>(device)) {
    // Plain mouse movement gives null, so nudging the mouse does not take the player off a
    // gamepad. Forward and back buttons do not count either.
    const bool pressed =
        mouse->leftButton().isPressed() || mouse->rightButton().isPressed() || mouse->middleButton().isPressed();
    return pressed ? inputsys::Keyboard::current() : nullptr;
  }
  if (dynamic_cast<inputsys::Keyboard*>(device) || IsPadOrStick(device)) return device;
  return nullptr;
}

void InputHub::OnActionChange(inputsys::InputAction* action, inputsys::InputActionChange change) {
  using inputsys::InputActionChange;
  if (!action || !action->activeControl()) return;
  if (change != InputActionChange::ActionStarted && change != InputActionChange::ActionPerformed &&
      change != InputActionChange::ActionCanceled)
    return;
  State& s = S();
  if (s.suspendDeviceTracking) return;
  inputsys::InputDevice* device = TryGetActionDevice(action);
  // Mouse clicks are credited to the keyboard, so going between keyboard and mouse is no change
  // and raises nothing.
  if (!device || device == s.currentDevice) return;
  engine::Debug::Log("InputHub: input device changed from '" + NameOf(s.currentDevice) + "' (control on '" +
                     NameOf(action->activeControl()->device()) + "') to '" + NameOf(device) + "'");
  // Device and cursor are updated before the event, so handlers that ask the hub see the new
  // state.
  s.currentDevice = device;
  UpdateCursorVisibility();
  s.deviceChanged.Invoke(s.currentDevice);
}

void InputHub::OnDeviceChange(inputsys::InputDevice* device, inputsys::InputDeviceChange change) {
  using inputsys::InputDeviceChange;
  State& s = S();
  engine::Debug::Log(fmt::format("InputHub: device change {} on '{}'", static_cast<int>(change), NameOf(device)));
  switch (change) {
    case InputDeviceChange::Added:
    case InputDeviceChange::Reconnected:
    case InputDeviceChange::Enabled:
      // A new device never replaces one in use. Detection looks at all devices, so it may choose
      // another than the one just added, or none, in which case handlers receive null.
      if (!s.currentDevice) {
        DetectInitialDevice();
        s.deviceChanged.Invoke(s.currentDevice);
      }
      break;
    case InputDeviceChange::Removed:
    case InputDeviceChange::Disconnected:
      if (device && device == s.currentDevice) {
        // Cleared before the event, so handlers find no current device and get the lost one as the
        // argument. No substitute is chosen here; the next credited action or added device
        // supplies one.
        s.currentDevice = nullptr;
        s.deviceLost.Invoke(device);
      }
      break;
    default:
      break;
  }
}

bool InputHub::Shutdown() {
  State& s = S();
  if (OverlayListenerHooks::Remove) OverlayListenerHooks::Remove(&kOverlayListenerKey);
  if (s.actionChangeHandler) inputsys::InputSystem::onActionChange().Remove(*s.actionChangeHandler);
  if (s.deviceChangeHandler) inputsys::InputSystem::onDeviceChange().Remove(*s.deviceChangeHandler);
  if (s.quitHandler) engine::Application::wantsToQuit().Remove(*s.quitHandler);
  // Emptying the ids keeps a second call, such as ResetForTests after a quit, from removing a
  // handler twice.
  s.actionChangeHandler.reset();
  s.deviceChangeHandler.reset();
  s.quitHandler.reset();
  return true;
}

void InputHub::ResetForTests() {
  Shutdown();
  State& s = S();
  // Dropping the actions is what lets Initialize run again without throwing.
  s.actions.reset();
  s.locks = 0;
  s.mode = InputLock::None;
  s.currentDevice = nullptr;
  s.suspendDeviceTracking = false;
  s.deviceChanged.Clear();
  s.deviceLost.Clear();
  s.rumble.reset();
  s.overlayActive = false;
  s.mapStatesPending = false;
  // The frame stream is the task kit's, which the tests reset too: the next initialisation
  // subscribes again.
  s.frameSubscription.Dispose();
  s.subscribed = false;
}

}  // namespace orvane
