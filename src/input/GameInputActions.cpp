/*
 * Reads the game's input asset from JSON text and hands out its maps, actions and control schemes.
 * The constructor parses the text and fills one slot per map with the map, its actions and the
 * registered callback objects. The light map values that Gameplay(), UI() and Debug() return hold
 * no state of their own: each call goes through Slot() to the wrapper's slot, so all values of one
 * map share the same registrations. The wrapper must therefore outlive the map values taken from
 * it. Collection calls go straight to the asset, while the standalone button actions live beside
 * it.
 */
#include "input/GameInputActions.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "inputsys/InputActionMap.h"
#include "inputsys/InputDevice.h"
#include "inputsys/Keyboard.h"

namespace orvane {

namespace {

// Resolves one map and its actions by name, so that later access is by index. Actions[i] belongs
// to names[i], and the order of actions in the JSON has no influence: "Attack" is the third
// gameplay name and so lands at index 2. AddCallbacks pairs the same index with
// TCallbacks::Methods(), so the name list and the method list must keep the same order.
template <class TCallbacks, std::size_t N>
void FindMap(const inputsys::InputActionAsset& asset, const char* mapName, const std::array<const char*, N>& names,
             ActionMapSlot<TCallbacks, N>& slot) {
  // Passing true makes a missing map or action throw here, during construction, so a finished slot
  // has no null entries and the map values can use its pointers unchecked.
  slot.Map = asset.FindActionMap(mapName, true);
  // The search stays inside the map because names repeat across maps: both Gameplay and UI have a
  // "Menu" action.
  for (std::size_t i = 0; i < N; ++i) slot.Actions[i] = slot.Map->FindAction(names[i], true);
}

// Makes an action that belongs to no map of the asset. The caller owns it, and the raw pointers
// given out by the ExtraAction methods are valid only as long as the wrapper that stores it.
std::unique_ptr<inputsys::InputAction> ButtonAction(const char* path) {
  return std::make_unique<inputsys::InputAction>(std::string{}, inputsys::InputActionType::Button, path);
}

// Runs the test on each key of each keyboard in the list and stops at the first hit. With no
// keyboard or no keys the answer is false. The early return also decides which keys are looked up:
// if the first of two keys passes, the second is not touched, even if the keyboard lacks it.
template <class Test>
bool AnyKey(std::span<inputsys::InputDevice* const> devices, std::span<const inputsys::Key> keys, Test test) {
  for (inputsys::InputDevice* device : devices) {
    // A dynamic_cast of a null pointer gives null, so null entries and devices that are not
    // keyboards leave through the same check.
    auto* keyboard = dynamic_cast<inputsys::Keyboard*>(device);
    if (!keyboard) continue;
    for (inputsys::Key key : keys)
      if (test((*keyboard)[key])) return true;
  }
  return false;
}

}  // namespace

// The slots are filled after parsing because they hold raw pointers obtained from the asset, which
// asset_ keeps. A throw from the parser or from FindMap leaves no half-built wrapper behind: the
// members already constructed are released and the exception reaches the caller.
GameInputActions::GameInputActions(std::string_view assetText) : extraActionC_(ButtonAction(ExtraPathC)) {
  asset_ = inputsys::InputActionAsset::FromJson(assetText);
  FindMap(*asset_, GameplayMapName, GameplayActionNames, gameplay_);
  FindMap(*asset_, UIMapName, UIActionNames, ui_);
  FindMap(*asset_, DebugMapName, DebugActionNames, debug_);
}

GameInputActions::~GameInputActions() = default;

// The second binding is added only in the creating branch, so repeated calls return the same
// action and do not pile up bindings.
inputsys::InputAction* GameInputActions::ExtraActionA() {
  if (!extraActionA_) {
    extraActionA_ = ButtonAction(ExtraPathA);
    extraActionA_->AddBinding(ExtraPathC);
  }
  return extraActionA_.get();
}

inputsys::InputAction* GameInputActions::ExtraActionB() {
  if (!extraActionB_) {
    extraActionB_ = ButtonAction(ExtraPathB);
    extraActionB_->AddBinding(ExtraPathC);
  }
  return extraActionB_.get();
}

// Shared by the five scheme getters, each of which passes its own index field by reference so that
// the result is remembered there. While the field is -1 the name is looked up, so a name that was
// not found is searched for again on the next call. The result is a copy of the scheme, not a view
// into the asset.
std::optional<inputsys::InputControlScheme> GameInputActions::Scheme(int& index, const char* name) {
  if (index == -1) index = asset_->FindControlSchemeIndex(name);
  const auto schemes = asset_->controlSchemes();
  // The range check covers both a failed lookup and a remembered index that no longer fits the
  // list. In the built-in text DualShock is the last of five schemes, so its index 4 passes
  // against a size of 5.
  if (index < 0 || index >= static_cast<int>(schemes.size())) return std::nullopt;
  return schemes[static_cast<std::size_t>(index)];
}

std::optional<inputsys::InputControlScheme> GameInputActions::KeyboardMouseScheme() {
  return Scheme(keyboardMouseSchemeIndex_, KeyboardMouseSchemeName);
}
std::optional<inputsys::InputControlScheme> GameInputActions::GamepadScheme() {
  return Scheme(gamepadSchemeIndex_, GamepadSchemeName);
}
std::optional<inputsys::InputControlScheme> GameInputActions::OtherScheme() {
  return Scheme(otherSchemeIndex_, OtherSchemeName);
}
std::optional<inputsys::InputControlScheme> GameInputActions::XInputScheme() {
  return Scheme(xInputSchemeIndex_, XInputSchemeName);
}
std::optional<inputsys::InputControlScheme> GameInputActions::DualShockScheme() {
  return Scheme(dualShockSchemeIndex_, DualShockSchemeName);
}

// From here to FindBinding nothing is stored in the wrapper; the asset holds the mask, the device
// list and the enabled state. The standalone actions are not part of the asset, so these calls do
// not cover them and they have to be enabled or disabled on their own.
std::optional<inputsys::InputBinding> GameInputActions::bindingMask() const { return asset_->bindingMask(); }
void GameInputActions::set_bindingMask(std::optional<inputsys::InputBinding> mask) {
  asset_->set_bindingMask(std::move(mask));
}
std::optional<std::vector<inputsys::InputDevice*>> GameInputActions::devices() const { return asset_->devices(); }
void GameInputActions::set_devices(std::optional<std::vector<inputsys::InputDevice*>> devices) {
  asset_->set_devices(std::move(devices));
}
std::vector<inputsys::InputControlScheme> GameInputActions::controlSchemes() const { return asset_->controlSchemes(); }
bool GameInputActions::Contains(const inputsys::InputAction* action) const { return asset_->Contains(action); }
std::vector<inputsys::InputAction*> GameInputActions::GetEnumerator() const { return asset_->GetEnumerator(); }
void GameInputActions::Enable() { asset_->Enable(); }
void GameInputActions::Disable() { asset_->Disable(); }
std::vector<inputsys::InputBinding> GameInputActions::bindings() const { return asset_->bindings(); }
inputsys::InputAction* GameInputActions::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) const {
  return asset_->FindAction(actionNameOrId, throwIfNotFound);
}
int GameInputActions::FindBinding(const inputsys::InputBinding& mask, inputsys::InputAction** action) const {
  return asset_->FindBinding(mask, action);
}

// Concerns the asset alone; the standalone actions are owned by the wrapper and go with it.
void GameInputActions::Dispose() { engine::Object::Destroy(asset_.get()); }

bool GameInputActions::AnyKeyHeld(std::span<inputsys::InputDevice* const> devices,
                                  std::span<const inputsys::Key> keys) {
  // Asks for the current state, so it stays true for as long as the key is down, unlike the
  // per-frame test below.
  return AnyKey(devices, keys, [](const inputsys::KeyControl& key) { return key.isPressed(); });
}

bool GameInputActions::AnyKeyPressedThisFrame(std::span<inputsys::InputDevice* const> devices,
                                              std::span<const inputsys::Key> keys) {
  return AnyKey(devices, keys, [](const inputsys::KeyControl& key) { return key.wasPressedThisFrame(); });
}

// --- The map values ---------------------------------------------------------------------------

template <class TCallbacks, std::size_t N>
ActionMapSlot<TCallbacks, N>& ActionMapActions<TCallbacks, N>::Slot() const {
  // A map value without a wrapper throws here, and since the other methods all come through
  // Slot(), it does so for each of them, even for SetCallbacks with a null instance.
  if (!wrapper_) throw engine::NullReferenceException();
  // The callback interface selects the slot at compile time. The last branch stands for
  // IDebugActions; another interface would end up there and fail to compile, because the slot type
  // would not match the return type.
  if constexpr (std::is_same_v<TCallbacks, IGameplayActions>) {
    return wrapper_->GameplaySlot();
  } else if constexpr (std::is_same_v<TCallbacks, IUIActions>) {
    return wrapper_->UISlot();
  } else {
    return wrapper_->DebugSlot();
  }
}

template <class TCallbacks, std::size_t N>
inputsys::InputAction* ActionMapActions<TCallbacks, N>::At(std::size_t index) const {
  // The checked at() throws std::out_of_range for an index of N or more.
  return Slot().Actions.at(index);
}

template <class TCallbacks, std::size_t N>
inputsys::InputActionMap* ActionMapActions<TCallbacks, N>::Get() const {
  return Slot().Map;
}

template <class TCallbacks, std::size_t N>
void ActionMapActions<TCallbacks, N>::Enable() const {
  Get()->Enable();
}

template <class TCallbacks, std::size_t N>
void ActionMapActions<TCallbacks, N>::Disable() const {
  Get()->Disable();
}

template <class TCallbacks, std::size_t N>
bool ActionMapActions<TCallbacks, N>::enabled() const {
  return Get()->enabled();
}

// Subscribes one object to the started, performed and canceled events of every action in the map,
// which makes 36 handlers for the 12 gameplay actions. The slot keeps the raw pointer and does not
// own the object, so the object must be removed before it is destroyed, or a later event would
// call into freed memory.
template <class TCallbacks, std::size_t N>
void ActionMapActions<TCallbacks, N>::AddCallbacks(TCallbacks* instance) const {
  auto& slot = Slot();
  // A null instance is ignored, and so is one already in the list; a second registration would
  // make each event reach it twice.
  if (!instance || std::find(slot.Callbacks.begin(), slot.Callbacks.end(), instance) != slot.Callbacks.end()) return;
  slot.Callbacks.push_back(instance);
  std::vector<typename ActionMapSlot<TCallbacks, N>::HandlerId> ids;
  ids.reserve(3 * N);
  const auto& methods = TCallbacks::Methods();
  for (std::size_t i = 0; i < N; ++i) {
    inputsys::InputAction* action = slot.Actions[i];
    const auto method = methods[i];
    // Instance and method are captured by value because the handlers run long after this call and
    // its locals are gone.
    const auto call = [instance, method](const inputsys::InputAction::CallbackContext& context) {
      (instance->*method)(context);
    };
    // The order started, performed, canceled is fixed: UnregisterCallbacks finds the ids again by
    // position alone.
    ids.push_back(action->started.Add(call));
    ids.push_back(action->performed.Add(call));
    ids.push_back(action->canceled.Add(call));
  }
  slot.Subscriptions.emplace_back(instance, std::move(ids));
}

// Takes an object's handlers off the actions but leaves slot.Callbacks untouched; RemoveCallbacks
// and SetCallbacks update that list themselves. An object without a subscription entry is passed
// over.
template <class TCallbacks, std::size_t N>
void ActionMapActions<TCallbacks, N>::UnregisterCallbacks(TCallbacks* instance) const {
  auto& slot = Slot();
  auto it = std::find_if(slot.Subscriptions.begin(), slot.Subscriptions.end(),
                         [instance](const auto& entry) { return entry.first == instance; });
  if (it == slot.Subscriptions.end()) return;
  for (std::size_t i = 0; i < N; ++i) {
    inputsys::InputAction* action = slot.Actions[i];
    // Each action owns three consecutive ids, so action i starts at 3 * i: for i = 2 the ids are
    // at 6, 7 and 8.
    action->started.Remove(it->second[3 * i]);
    action->performed.Remove(it->second[3 * i + 1]);
    action->canceled.Remove(it->second[3 * i + 2]);
  }
  // The entry goes last because the loop above reads the ids through it.
  slot.Subscriptions.erase(it);
}

template <class TCallbacks, std::size_t N>
void ActionMapActions<TCallbacks, N>::RemoveCallbacks(TCallbacks* instance) const {
  auto& slot = Slot();
  auto it = std::find(slot.Callbacks.begin(), slot.Callbacks.end(), instance);
  if (it == slot.Callbacks.end()) return;
  // The object must leave this list as well as lose its handlers, or a later AddCallbacks would
  // take it for a duplicate and return without subscribing it.
  slot.Callbacks.erase(it);
  UnregisterCallbacks(instance);
}

// Makes the given object the only one registered. Passing null just removes everybody, since
// AddCallbacks ignores null.
template <class TCallbacks, std::size_t N>
void ActionMapActions<TCallbacks, N>::SetCallbacks(TCallbacks* instance) const {
  auto& slot = Slot();
  for (TCallbacks* registered : std::vector<TCallbacks*>(slot.Callbacks)) UnregisterCallbacks(registered);
  // Clearing comes before AddCallbacks so that an object that was already registered is subscribed
  // afresh instead of being turned away as a duplicate.
  slot.Callbacks.clear();
  AddCallbacks(instance);
}

// The member templates are defined in this source file, so other sources can link only against the
// instantiations listed here. The counts must equal the sizes of the slots and name arrays in
// GameInputActions; a map that gains an action needs its number raised in all of these places.
template class ActionMapActions<IGameplayActions, 12>;
template class ActionMapActions<IUIActions, 14>;
template class ActionMapActions<IDebugActions, 1>;

}  // namespace orvane
