#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "input/ActionMapSlot.h"
#include "input/IGameInputActions.h"
#include "inputsys/IInputActionCollection2.h"
#include "inputsys/InputAction.h"
#include "inputsys/InputActionAsset.h"
#include "inputsys/InputControlScheme.h"
#include "inputsys/Key.h"

namespace inputsys {
class InputDevice;
}

namespace orvane {

// The one object through which the game reads player input: an action asset built from the
// program's own asset text (gameplay, UI and debug maps, 27 actions, five control schemes) and three
// standalone button actions. Construction enables nothing. Only InputHub::Initialize constructs it.
class GameInputActions : public IGameInputActions, public inputsys::IInputActionCollection2 {
public:
  static constexpr const char* GameplayMapName = "Gameplay";
  static constexpr const char* UIMapName = "UI";
  static constexpr const char* DebugMapName = "Debug";
  static constexpr std::array<const char*, 12> GameplayActionNames = {
      "Move", "Hold", "Attack", "StrongAttack", "Special", "Modifier",
      "Dodge", "Jump", "Switch", "Interact", "Menu", "SystemMenu"};
  static constexpr std::array<const char*, 14> UIActionNames = {
      "Navigate", "Submit", "Cancel", "Point", "Click", "ScrollWheel", "MiddleClick",
      "RightClick", "Tab", "Step", "Toggle", "Menu", "Secondary", "Backlog"};
  static constexpr std::array<const char*, 1> DebugActionNames = {"ToggleOverlay"};

  // The control schemes' names, which are also the group texts of their bindings.
  static constexpr const char* KeyboardMouseSchemeName = "KeyboardMouse";
  static constexpr const char* GamepadSchemeName = "Gamepad";
  static constexpr const char* OtherSchemeName = "Other";
  static constexpr const char* XInputSchemeName = "XInput";
  static constexpr const char* DualShockSchemeName = "DualShock";

  // Binding paths of the standalone actions: A then C, B then C, and C alone.
  static constexpr const char* ExtraPathA = "<Keyboard>/anyKey";
  static constexpr const char* ExtraPathB = "<Gamepad>/<Button>";
  static constexpr const char* ExtraPathC = "*/<Button>";

  // The action-asset JSON the wrapper is built from.
  static std::string_view AssetText();
  // The catalog type of the game's action asset as content references it (a player-input
  // component's actions): each load reads a fresh copy of the asset text; the entry's file only
  // names the kind.
  static constexpr const char* AssetKindName = "GameInputActions";

  // Built from the game's asset text (or another text of the same maps and actions). Throws what the
  // asset reader throws when the text does not parse (std::invalid_argument) or lacks a map or an
  // action (std::out_of_range).
  explicit GameInputActions(std::string_view assetText = AssetText());
  ~GameInputActions() override;
  GameInputActions(const GameInputActions&) = delete;
  GameInputActions& operator=(const GameInputActions&) = delete;

  engine::Ref<inputsys::InputActionAsset> Asset() const override { return asset_; }
  inputsys::InputAction* ExtraAction1() override { return ExtraActionA(); }
  inputsys::InputAction* ExtraAction2() override { return ExtraActionB(); }
  inputsys::InputAction* ExtraAction3() override { return ExtraActionC(); }
  GameplayActions Gameplay() override { return GameplayActions(this); }
  UIActions UI() override { return UIActions(this); }
  DebugActions Debug() override { return DebugActions(this); }

  // A and B are created on their first request and kept; C exists from construction.
  inputsys::InputAction* ExtraActionA();
  inputsys::InputAction* ExtraActionB();
  inputsys::InputAction* ExtraActionC() { return extraActionC_.get(); }

  // The asset's control scheme of that name; each index is looked up once it is found. Empty when
  // the asset has no such scheme.
  std::optional<inputsys::InputControlScheme> KeyboardMouseScheme();
  std::optional<inputsys::InputControlScheme> GamepadScheme();
  std::optional<inputsys::InputControlScheme> OtherScheme();
  std::optional<inputsys::InputControlScheme> XInputScheme();
  std::optional<inputsys::InputControlScheme> DualShockScheme();

  // The collection, forwarded to the asset.
  std::optional<inputsys::InputBinding> bindingMask() const override;
  void set_bindingMask(std::optional<inputsys::InputBinding> mask) override;
  std::optional<std::vector<inputsys::InputDevice*>> devices() const override;
  void set_devices(std::optional<std::vector<inputsys::InputDevice*>> devices) override;
  std::vector<inputsys::InputControlScheme> controlSchemes() const override;
  bool Contains(const inputsys::InputAction* action) const override;
  std::vector<inputsys::InputAction*> GetEnumerator() const override;
  void Enable() override;
  void Disable() override;
  std::vector<inputsys::InputBinding> bindings() const override;
  inputsys::InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const override;
  int FindBinding(const inputsys::InputBinding& mask, inputsys::InputAction** action) const override;

  // Destroys the asset. Nothing in the game calls it.
  void Dispose();

  // Whether a keyboard among the devices holds (or pressed this frame) one of the keys. Null
  // devices and other devices are passed over; a key the keyboard lacks throws std::out_of_range.
  static bool AnyKeyHeld(std::span<inputsys::InputDevice* const> devices, std::span<const inputsys::Key> keys);
  static bool AnyKeyPressedThisFrame(std::span<inputsys::InputDevice* const> devices,
                                     std::span<const inputsys::Key> keys);

  // The per-map state the map values reach.
  ActionMapSlot<IGameplayActions, 12>& GameplaySlot() { return gameplay_; }
  ActionMapSlot<IUIActions, 14>& UISlot() { return ui_; }
  ActionMapSlot<IDebugActions, 1>& DebugSlot() { return debug_; }

private:
  std::optional<inputsys::InputControlScheme> Scheme(int& index, const char* name);

  std::unique_ptr<inputsys::InputAction> extraActionA_;
  std::unique_ptr<inputsys::InputAction> extraActionB_;
  std::unique_ptr<inputsys::InputAction> extraActionC_;
  engine::Ref<inputsys::InputActionAsset> asset_;
  ActionMapSlot<IGameplayActions, 12> gameplay_;
  ActionMapSlot<IUIActions, 14> ui_;
  ActionMapSlot<IDebugActions, 1> debug_;
  int keyboardMouseSchemeIndex_ = -1;
  int gamepadSchemeIndex_ = -1;
  int otherSchemeIndex_ = -1;
  int xInputSchemeIndex_ = -1;
  int dualShockSchemeIndex_ = -1;
};

}  // namespace orvane
