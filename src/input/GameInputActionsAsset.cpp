/*
 * Holds the action asset as JSON text compiled into the program and registers a loader that builds
 * assets from it. The text has two readers: GameInputActions takes it as its constructor's default
 * argument, and the loader parses it whenever content asks for the asset kind. Both therefore
 * start from the same maps, bindings and ids, though each parses its own asset. The registration
 * runs during static initialization, while the text is parsed only when an asset is wanted. Map,
 * action and scheme names are repeated as constants in GameInputActions, so a rename has to be
 * made on both sides.
 */
#include "input/GameInputActions.h"

#include "engine/content/AssetKinds.h"
#include "inputsys/InputActionAsset.h"

namespace orvane {

// The game's action asset in the engine's action-asset JSON form. Binding ids are part of the saved
// key-binding overrides (which find their bindings by id): never change or reuse one.
std::string_view GameInputActions::AssetText() {
  // A composite binding has an empty group and is followed by its parts, which carry the groups;
  // keep them together. Tab and Step composites have only left and right parts, so nothing is
  // bound to their vertical direction. Each pad control is bound once each for Gamepad, XInput and
  // DualShock, so a changed pad button needs three edits to stay alike in all schemes. The Other
  // group occurs only on UI's Point and Click. Ids count up in hex across the maps: Gameplay's
  // bindings end in 01 to 34, UI's in 35 to 7c and Debug's in 7d, so a new binding can take 7e.
  static constexpr std::string_view text = R"asset({
  "name": "GameInputActions",
  "maps": [
    {
      "name": "Gameplay", "id": "6d7a0000-0000-4000-8000-000000000001",
      "actions": [
        {"name": "Move", "type": "Value", "id": "6d7a0001-0000-4000-8000-000000000001", "expectedControlType": "Vector2"},
        {"name": "Hold", "type": "Button", "id": "6d7a0001-0000-4000-8000-000000000002", "expectedControlType": "Button"},
        {"name": "Attack", "type": "Button", "id": "6d7a0001-0000-4000-8000-000000000003", "expectedControlType": "Button"},
        {"name": "StrongAttack", "type": "Button", "id": "6d7a0001-0000-4000-8000-000000000004", "expectedControlType": "Button"},
        {"name": "Special", "type": "Button", "id": "6d7a0001-0000-4000-8000-000000000005", "expectedControlType": "Button"},
        {"name": "Modifier", "type": "Button", "id": "6d7a0001-0000-4000-8000-000000000006", "expectedControlType": "Button"},
        {"name": "Dodge", "type": "Button", "id": "6d7a0001-0000-4000-8000-000000000007", "expectedControlType": "Button"},
        {"name": "Jump", "type": "Button", "id": "6d7a0001-0000-4000-8000-000000000008", "expectedControlType": "Button"},
        {"name": "Switch", "type": "Button", "id": "6d7a0001-0000-4000-8000-000000000009", "expectedControlType": "Button"},
        {"name": "Interact", "type": "Button", "id": "6d7a0001-0000-4000-8000-00000000000a", "expectedControlType": "Button"},
        {"name": "Menu", "type": "Button", "id": "6d7a0001-0000-4000-8000-00000000000b", "expectedControlType": "Button"},
        {"name": "SystemMenu", "type": "Button", "id": "6d7a0001-0000-4000-8000-00000000000c", "expectedControlType": "Button"}
      ],
      "bindings": [
        {"name": "WASD", "id": "6d7a0002-0000-4000-8000-000000000001", "path": "2DVector", "groups": "", "action": "Move", "isComposite": true, "isPartOfComposite": false},
        {"name": "up", "id": "6d7a0002-0000-4000-8000-000000000002", "path": "<Keyboard>/w", "groups": "KeyboardMouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
        {"name": "down", "id": "6d7a0002-0000-4000-8000-000000000003", "path": "<Keyboard>/s", "groups": "KeyboardMouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
        {"name": "left", "id": "6d7a0002-0000-4000-8000-000000000004", "path": "<Keyboard>/a", "groups": "KeyboardMouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
        {"name": "right", "id": "6d7a0002-0000-4000-8000-000000000005", "path": "<Keyboard>/d", "groups": "KeyboardMouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000006", "path": "<Gamepad>/leftStick", "groups": "Gamepad", "action": "Move", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000007", "path": "<XInputController>/leftStick", "groups": "XInput", "action": "Move", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000008", "path": "<DualShockGamepad>/leftStick", "groups": "DualShock", "action": "Move", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000009", "path": "<Keyboard>/q", "groups": "KeyboardMouse", "action": "Hold", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000000a", "path": "<Gamepad>/leftShoulder", "groups": "Gamepad", "action": "Hold", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000000b", "path": "<XInputController>/leftShoulder", "groups": "XInput", "action": "Hold", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000000c", "path": "<DualShockGamepad>/leftShoulder", "groups": "DualShock", "action": "Hold", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000000d", "path": "<Mouse>/leftButton", "groups": "KeyboardMouse", "action": "Attack", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000000e", "path": "<Gamepad>/buttonWest", "groups": "Gamepad", "action": "Attack", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000000f", "path": "<XInputController>/buttonWest", "groups": "XInput", "action": "Attack", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000010", "path": "<DualShockGamepad>/buttonWest", "groups": "DualShock", "action": "Attack", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000011", "path": "<Mouse>/rightButton", "groups": "KeyboardMouse", "action": "StrongAttack", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000012", "path": "<Gamepad>/buttonNorth", "groups": "Gamepad", "action": "StrongAttack", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000013", "path": "<XInputController>/buttonNorth", "groups": "XInput", "action": "StrongAttack", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000014", "path": "<DualShockGamepad>/buttonNorth", "groups": "DualShock", "action": "StrongAttack", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000015", "path": "<Keyboard>/r", "groups": "KeyboardMouse", "action": "Special", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000016", "path": "<Gamepad>/rightStickPress", "groups": "Gamepad", "action": "Special", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000017", "path": "<XInputController>/rightStickPress", "groups": "XInput", "action": "Special", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000018", "path": "<DualShockGamepad>/rightStickPress", "groups": "DualShock", "action": "Special", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000019", "path": "<Keyboard>/leftShift", "groups": "KeyboardMouse", "action": "Modifier", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000001a", "path": "<Gamepad>/rightShoulder", "groups": "Gamepad", "action": "Modifier", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000001b", "path": "<XInputController>/rightShoulder", "groups": "XInput", "action": "Modifier", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000001c", "path": "<DualShockGamepad>/rightShoulder", "groups": "DualShock", "action": "Modifier", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000001d", "path": "<Keyboard>/leftCtrl", "groups": "KeyboardMouse", "action": "Dodge", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000001e", "path": "<Gamepad>/buttonEast", "groups": "Gamepad", "action": "Dodge", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000001f", "path": "<XInputController>/buttonEast", "groups": "XInput", "action": "Dodge", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000020", "path": "<DualShockGamepad>/buttonEast", "groups": "DualShock", "action": "Dodge", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000021", "path": "<Keyboard>/space", "groups": "KeyboardMouse", "action": "Jump", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000022", "path": "<Gamepad>/buttonSouth", "groups": "Gamepad", "action": "Jump", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000023", "path": "<XInputController>/buttonSouth", "groups": "XInput", "action": "Jump", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000024", "path": "<DualShockGamepad>/buttonSouth", "groups": "DualShock", "action": "Jump", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000025", "path": "<Keyboard>/tab", "groups": "KeyboardMouse", "action": "Switch", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000026", "path": "<Gamepad>/leftTrigger", "groups": "Gamepad", "action": "Switch", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000027", "path": "<XInputController>/leftTrigger", "groups": "XInput", "action": "Switch", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000028", "path": "<DualShockGamepad>/leftTrigger", "groups": "DualShock", "action": "Switch", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000029", "path": "<Keyboard>/f", "groups": "KeyboardMouse", "action": "Interact", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000002a", "path": "<Gamepad>/rightTrigger", "groups": "Gamepad", "action": "Interact", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000002b", "path": "<XInputController>/rightTrigger", "groups": "XInput", "action": "Interact", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000002c", "path": "<DualShockGamepad>/rightTrigger", "groups": "DualShock", "action": "Interact", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000002d", "path": "<Keyboard>/escape", "groups": "KeyboardMouse", "action": "Menu", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000002e", "path": "<Gamepad>/start", "groups": "Gamepad", "action": "Menu", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000002f", "path": "<XInputController>/start", "groups": "XInput", "action": "Menu", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000030", "path": "<DualShockGamepad>/start", "groups": "DualShock", "action": "Menu", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000031", "path": "<Keyboard>/m", "groups": "KeyboardMouse", "action": "SystemMenu", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000032", "path": "<Gamepad>/select", "groups": "Gamepad", "action": "SystemMenu", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000033", "path": "<XInputController>/select", "groups": "XInput", "action": "SystemMenu", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000034", "path": "<DualShockGamepad>/select", "groups": "DualShock", "action": "SystemMenu", "isComposite": false, "isPartOfComposite": false}
      ]
    },
    {
      "name": "UI", "id": "6d7a0000-0000-4000-8000-000000000002",
      "actions": [
        {"name": "Navigate", "type": "Value", "id": "6d7a0001-0000-4000-8000-00000000000d", "expectedControlType": "Vector2"},
        {"name": "Submit", "type": "Button", "id": "6d7a0001-0000-4000-8000-00000000000e", "expectedControlType": "Button"},
        {"name": "Cancel", "type": "Button", "id": "6d7a0001-0000-4000-8000-00000000000f", "expectedControlType": "Button"},
        {"name": "Point", "type": "PassThrough", "id": "6d7a0001-0000-4000-8000-000000000010", "expectedControlType": "Vector2"},
        {"name": "Click", "type": "PassThrough", "id": "6d7a0001-0000-4000-8000-000000000011", "expectedControlType": "Button"},
        {"name": "ScrollWheel", "type": "PassThrough", "id": "6d7a0001-0000-4000-8000-000000000012", "expectedControlType": "Vector2"},
        {"name": "MiddleClick", "type": "PassThrough", "id": "6d7a0001-0000-4000-8000-000000000013", "expectedControlType": "Button"},
        {"name": "RightClick", "type": "PassThrough", "id": "6d7a0001-0000-4000-8000-000000000014", "expectedControlType": "Button"},
        {"name": "Tab", "type": "Value", "id": "6d7a0001-0000-4000-8000-000000000015", "expectedControlType": "Vector2"},
        {"name": "Step", "type": "Value", "id": "6d7a0001-0000-4000-8000-000000000016", "expectedControlType": "Vector2"},
        {"name": "Toggle", "type": "Button", "id": "6d7a0001-0000-4000-8000-000000000017", "expectedControlType": "Button"},
        {"name": "Menu", "type": "Button", "id": "6d7a0001-0000-4000-8000-000000000018", "expectedControlType": "Button"},
        {"name": "Secondary", "type": "Button", "id": "6d7a0001-0000-4000-8000-000000000019", "expectedControlType": "Button"},
        {"name": "Backlog", "type": "Button", "id": "6d7a0001-0000-4000-8000-00000000001a", "expectedControlType": "Button"}
      ],
      "bindings": [
        {"name": "Arrows", "id": "6d7a0002-0000-4000-8000-000000000035", "path": "2DVector", "groups": "", "action": "Navigate", "isComposite": true, "isPartOfComposite": false},
        {"name": "up", "id": "6d7a0002-0000-4000-8000-000000000036", "path": "<Keyboard>/upArrow", "groups": "KeyboardMouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
        {"name": "down", "id": "6d7a0002-0000-4000-8000-000000000037", "path": "<Keyboard>/downArrow", "groups": "KeyboardMouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
        {"name": "left", "id": "6d7a0002-0000-4000-8000-000000000038", "path": "<Keyboard>/leftArrow", "groups": "KeyboardMouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
        {"name": "right", "id": "6d7a0002-0000-4000-8000-000000000039", "path": "<Keyboard>/rightArrow", "groups": "KeyboardMouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
        {"name": "WASD", "id": "6d7a0002-0000-4000-8000-00000000003a", "path": "2DVector", "groups": "", "action": "Navigate", "isComposite": true, "isPartOfComposite": false},
        {"name": "up", "id": "6d7a0002-0000-4000-8000-00000000003b", "path": "<Keyboard>/w", "groups": "KeyboardMouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
        {"name": "down", "id": "6d7a0002-0000-4000-8000-00000000003c", "path": "<Keyboard>/s", "groups": "KeyboardMouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
        {"name": "left", "id": "6d7a0002-0000-4000-8000-00000000003d", "path": "<Keyboard>/a", "groups": "KeyboardMouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
        {"name": "right", "id": "6d7a0002-0000-4000-8000-00000000003e", "path": "<Keyboard>/d", "groups": "KeyboardMouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000003f", "path": "<Gamepad>/leftStick", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000040", "path": "<XInputController>/leftStick", "groups": "XInput", "action": "Navigate", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000041", "path": "<DualShockGamepad>/leftStick", "groups": "DualShock", "action": "Navigate", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000042", "path": "<Gamepad>/dpad", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000043", "path": "<XInputController>/dpad", "groups": "XInput", "action": "Navigate", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000044", "path": "<DualShockGamepad>/dpad", "groups": "DualShock", "action": "Navigate", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000045", "path": "<Keyboard>/enter", "groups": "KeyboardMouse", "action": "Submit", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000046", "path": "<Keyboard>/space", "groups": "KeyboardMouse", "action": "Submit", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000047", "path": "<Gamepad>/buttonSouth", "groups": "Gamepad", "action": "Submit", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000048", "path": "<XInputController>/buttonSouth", "groups": "XInput", "action": "Submit", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000049", "path": "<DualShockGamepad>/buttonSouth", "groups": "DualShock", "action": "Submit", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000004a", "path": "<Keyboard>/backspace", "groups": "KeyboardMouse", "action": "Cancel", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000004b", "path": "<Gamepad>/buttonEast", "groups": "Gamepad", "action": "Cancel", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000004c", "path": "<XInputController>/buttonEast", "groups": "XInput", "action": "Cancel", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000004d", "path": "<DualShockGamepad>/buttonEast", "groups": "DualShock", "action": "Cancel", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000004e", "path": "<Mouse>/position", "groups": "KeyboardMouse", "action": "Point", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000004f", "path": "<Touchscreen>/position", "groups": "Other", "action": "Point", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000050", "path": "<Mouse>/leftButton", "groups": "KeyboardMouse", "action": "Click", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000051", "path": "<Touchscreen>/press", "groups": "Other", "action": "Click", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000052", "path": "<Mouse>/scroll", "groups": "KeyboardMouse", "action": "ScrollWheel", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000053", "path": "<Mouse>/middleButton", "groups": "KeyboardMouse", "action": "MiddleClick", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000054", "path": "<Mouse>/rightButton", "groups": "KeyboardMouse", "action": "RightClick", "isComposite": false, "isPartOfComposite": false},
        {"name": "QE", "id": "6d7a0002-0000-4000-8000-000000000055", "path": "2DVector", "groups": "", "action": "Tab", "isComposite": true, "isPartOfComposite": false},
        {"name": "left", "id": "6d7a0002-0000-4000-8000-000000000056", "path": "<Keyboard>/q", "groups": "KeyboardMouse", "action": "Tab", "isComposite": false, "isPartOfComposite": true},
        {"name": "right", "id": "6d7a0002-0000-4000-8000-000000000057", "path": "<Keyboard>/e", "groups": "KeyboardMouse", "action": "Tab", "isComposite": false, "isPartOfComposite": true},
        {"name": "Shoulders", "id": "6d7a0002-0000-4000-8000-000000000058", "path": "2DVector", "groups": "", "action": "Tab", "isComposite": true, "isPartOfComposite": false},
        {"name": "left", "id": "6d7a0002-0000-4000-8000-000000000059", "path": "<Gamepad>/leftShoulder", "groups": "Gamepad", "action": "Tab", "isComposite": false, "isPartOfComposite": true},
        {"name": "right", "id": "6d7a0002-0000-4000-8000-00000000005a", "path": "<Gamepad>/rightShoulder", "groups": "Gamepad", "action": "Tab", "isComposite": false, "isPartOfComposite": true},
        {"name": "Shoulders", "id": "6d7a0002-0000-4000-8000-00000000005b", "path": "2DVector", "groups": "", "action": "Tab", "isComposite": true, "isPartOfComposite": false},
        {"name": "left", "id": "6d7a0002-0000-4000-8000-00000000005c", "path": "<XInputController>/leftShoulder", "groups": "XInput", "action": "Tab", "isComposite": false, "isPartOfComposite": true},
        {"name": "right", "id": "6d7a0002-0000-4000-8000-00000000005d", "path": "<XInputController>/rightShoulder", "groups": "XInput", "action": "Tab", "isComposite": false, "isPartOfComposite": true},
        {"name": "Shoulders", "id": "6d7a0002-0000-4000-8000-00000000005e", "path": "2DVector", "groups": "", "action": "Tab", "isComposite": true, "isPartOfComposite": false},
        {"name": "left", "id": "6d7a0002-0000-4000-8000-00000000005f", "path": "<DualShockGamepad>/leftShoulder", "groups": "DualShock", "action": "Tab", "isComposite": false, "isPartOfComposite": true},
        {"name": "right", "id": "6d7a0002-0000-4000-8000-000000000060", "path": "<DualShockGamepad>/rightShoulder", "groups": "DualShock", "action": "Tab", "isComposite": false, "isPartOfComposite": true},
        {"name": "ZC", "id": "6d7a0002-0000-4000-8000-000000000061", "path": "2DVector", "groups": "", "action": "Step", "isComposite": true, "isPartOfComposite": false},
        {"name": "left", "id": "6d7a0002-0000-4000-8000-000000000062", "path": "<Keyboard>/z", "groups": "KeyboardMouse", "action": "Step", "isComposite": false, "isPartOfComposite": true},
        {"name": "right", "id": "6d7a0002-0000-4000-8000-000000000063", "path": "<Keyboard>/c", "groups": "KeyboardMouse", "action": "Step", "isComposite": false, "isPartOfComposite": true},
        {"name": "Triggers", "id": "6d7a0002-0000-4000-8000-000000000064", "path": "2DVector", "groups": "", "action": "Step", "isComposite": true, "isPartOfComposite": false},
        {"name": "left", "id": "6d7a0002-0000-4000-8000-000000000065", "path": "<Gamepad>/leftTrigger", "groups": "Gamepad", "action": "Step", "isComposite": false, "isPartOfComposite": true},
        {"name": "right", "id": "6d7a0002-0000-4000-8000-000000000066", "path": "<Gamepad>/rightTrigger", "groups": "Gamepad", "action": "Step", "isComposite": false, "isPartOfComposite": true},
        {"name": "Triggers", "id": "6d7a0002-0000-4000-8000-000000000067", "path": "2DVector", "groups": "", "action": "Step", "isComposite": true, "isPartOfComposite": false},
        {"name": "left", "id": "6d7a0002-0000-4000-8000-000000000068", "path": "<XInputController>/leftTrigger", "groups": "XInput", "action": "Step", "isComposite": false, "isPartOfComposite": true},
        {"name": "right", "id": "6d7a0002-0000-4000-8000-000000000069", "path": "<XInputController>/rightTrigger", "groups": "XInput", "action": "Step", "isComposite": false, "isPartOfComposite": true},
        {"name": "Triggers", "id": "6d7a0002-0000-4000-8000-00000000006a", "path": "2DVector", "groups": "", "action": "Step", "isComposite": true, "isPartOfComposite": false},
        {"name": "left", "id": "6d7a0002-0000-4000-8000-00000000006b", "path": "<DualShockGamepad>/leftTrigger", "groups": "DualShock", "action": "Step", "isComposite": false, "isPartOfComposite": true},
        {"name": "right", "id": "6d7a0002-0000-4000-8000-00000000006c", "path": "<DualShockGamepad>/rightTrigger", "groups": "DualShock", "action": "Step", "isComposite": false, "isPartOfComposite": true},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000006d", "path": "<Keyboard>/v", "groups": "KeyboardMouse", "action": "Toggle", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000006e", "path": "<Gamepad>/buttonNorth", "groups": "Gamepad", "action": "Toggle", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000006f", "path": "<XInputController>/buttonNorth", "groups": "XInput", "action": "Toggle", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000070", "path": "<DualShockGamepad>/buttonNorth", "groups": "DualShock", "action": "Toggle", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000071", "path": "<Keyboard>/escape", "groups": "KeyboardMouse", "action": "Menu", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000072", "path": "<Gamepad>/start", "groups": "Gamepad", "action": "Menu", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000073", "path": "<XInputController>/start", "groups": "XInput", "action": "Menu", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000074", "path": "<DualShockGamepad>/start", "groups": "DualShock", "action": "Menu", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000075", "path": "<Keyboard>/r", "groups": "KeyboardMouse", "action": "Secondary", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000076", "path": "<Gamepad>/buttonWest", "groups": "Gamepad", "action": "Secondary", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000077", "path": "<XInputController>/buttonWest", "groups": "XInput", "action": "Secondary", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000078", "path": "<DualShockGamepad>/buttonWest", "groups": "DualShock", "action": "Secondary", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-000000000079", "path": "<Keyboard>/l", "groups": "KeyboardMouse", "action": "Backlog", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000007a", "path": "<Gamepad>/select", "groups": "Gamepad", "action": "Backlog", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000007b", "path": "<XInputController>/select", "groups": "XInput", "action": "Backlog", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000007c", "path": "<DualShockGamepad>/select", "groups": "DualShock", "action": "Backlog", "isComposite": false, "isPartOfComposite": false}
      ]
    },
    {
      "name": "Debug", "id": "6d7a0000-0000-4000-8000-000000000003",
      "actions": [
        {"name": "ToggleOverlay", "type": "Button", "id": "6d7a0001-0000-4000-8000-00000000001b", "expectedControlType": "Button"}
      ],
      "bindings": [
        {"name": "", "id": "6d7a0002-0000-4000-8000-00000000007d", "path": "<Keyboard>/f12", "groups": "KeyboardMouse", "action": "ToggleOverlay", "isComposite": false, "isPartOfComposite": false}
      ]
    }
  ],
  "controlSchemes": [
    {"name": "KeyboardMouse", "bindingGroup": "KeyboardMouse", "devices": [{"devicePath": "<Keyboard>", "isOptional": false, "isOR": false}, {"devicePath": "<Mouse>", "isOptional": false, "isOR": false}]},
    {"name": "Gamepad", "bindingGroup": "Gamepad", "devices": [{"devicePath": "<Gamepad>", "isOptional": false, "isOR": false}]},
    {"name": "Other", "bindingGroup": "Other", "devices": [{"devicePath": "<Touchscreen>", "isOptional": false, "isOR": false}]},
    {"name": "XInput", "bindingGroup": "XInput", "devices": [{"devicePath": "<XInputController>", "isOptional": false, "isOR": false}]},
    {"name": "DualShock", "bindingGroup": "DualShock", "devices": [{"devicePath": "<DualShockGamepad>", "isOptional": false, "isOR": false}]}
  ]
})asset";
  // The view points at a string literal, which lives as long as the program, so callers may keep
  // it without copying and each call returns the same characters. The raw literal ends at the
  // first closing parenthesis followed by asset and a quote, which lets the JSON use plain quotes
  // without escapes; that sequence must not appear inside the text. The compiler does not look
  // into the JSON, so a misplaced comma or a misspelled action name shows up only at run time,
  // when the text is parsed or when the GameInputActions constructor looks the name up.
  return text;
}

namespace {

// The variable exists for its initializer, which registers the asset kind as a side effect; nobody
// has to call a setup function. It sits in the same source as AssetText(), so a program that links
// the text also links the registration. The order of static initializers between source files is
// not fixed by the language, so code that runs at that stage elsewhere must not count on this kind
// being registered already; code that runs after startup can.
const bool assetKindRegistered = [] {
  // The entry ties the kind's name to the C++ type of the result and to the function that produces
  // it. The loader leaves its path parameter unnamed because it does not open the file: editing
  // the content file that stands for this asset changes no binding, and only the text above does.
  // The loader captures nothing, so it can be called at any later time and any number of times
  // without depending on state from the registration.
  engine::AssetKinds::Register({GameInputActions::AssetKindName, typeid(inputsys::InputActionAsset),
                                [](const std::filesystem::path&) -> std::shared_ptr<engine::Object> {
                                  // Parsing on each call gives every load its own asset, separate
                                  // from the one inside GameInputActions, so a mask, device list
                                  // or enabled state set on one does not carry over to another.
                                  // The ids are the same in all of them because they come from the
                                  // same text, which is what lets overrides stored by binding id
                                  // fit any copy. Unlike the GameInputActions constructor, this
                                  // path does not check that the expected maps and actions exist;
                                  // it only needs the text to parse.
                                  auto asset = inputsys::InputActionAsset::ReadJson(GameInputActions::AssetText());
                                  // The declared return type turns the result into a pointer to
                                  // the engine's base object here, so from this point the static
                                  // type no longer says that it is an action asset. The typeid
                                  // given in the entry records that, and it must keep naming the
                                  // type that ReadJson really produces.
                                  return asset;
                                },
                                {}});
  // The value only gives the constant something to hold; the parentheses after the lambda run it
  // on the spot. An exception that escaped from the registration would leave a static initializer,
  // which ends the program through std::terminate before any handler in main could see it.
  return true;
}();

}  // namespace

}  // namespace orvane
