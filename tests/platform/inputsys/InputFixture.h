/*
 * Gives the input tests a common base class and a sample asset. The base resets the global input
 * system around a test, whose body then adds devices, queues values and calls Frame() to let them
 * take effect. kAssetJson is plain text that a test parses into an asset of its own. Tests rely on
 * its order and ids: Jump's keyboard binding comes before its gamepad binding, and the WASD
 * composite is followed at once by its four parts, so inserting a binding shifts the indices they
 * check.
 */
#pragma once
// Shared set-up of the input tests: a clean input system, frames stepped through the player.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "inputsys/InputSystem.h"

namespace inputtest {

// A test file gives this class an alias and passes that to TEST_F, so suites get different names
// while sharing one fixture. googletest builds a new object for each test.
class InputTest : public ::testing::Test {
 protected:
  // Reset() without an argument leaves no devices, so a test sees only those it adds; Reset(true)
  // would add a keyboard and a mouse.
  void SetUp() override { inputsys::InputSystem::Reset(); }
  // googletest calls this even when an ASSERT_ macro ends the body early, so devices left by a
  // failing test do not reach the next one.
  void TearDown() override { inputsys::InputSystem::Reset(); }
  // Values queued since the last step become readable here, and the action callbacks they cause
  // run before the call returns.
  static void Frame() { engine::Player::Step(); }
};

// Two maps and two schemes, as the engine's action-asset JSON writes them.
inline const char* kAssetJson = R"({
  "name": "TestControls",
  "maps": [
    {
      "name": "Gameplay",
      "id": "11111111-0000-0000-0000-000000000001",
      "actions": [
        {"name": "Move", "type": "Value", "id": "a0000000-0000-0000-0000-000000000001", "expectedControlType": "Vector2"},
        {"name": "Jump", "type": "Button", "id": "a0000000-0000-0000-0000-000000000002", "expectedControlType": "Button"},
        {"name": "Attack", "type": "Button", "id": "a0000000-0000-0000-0000-000000000003"}
      ],
      "bindings": [
        {"name": "", "id": "b0000000-0000-0000-0000-000000000001", "path": "<Gamepad>/leftStick", "groups": "Gamepad", "action": "Move", "isComposite": false, "isPartOfComposite": false},
        {"name": "WASD", "id": "b0000000-0000-0000-0000-000000000002", "path": "2DVector", "groups": "", "action": "Move", "isComposite": true, "isPartOfComposite": false},
        {"name": "up", "id": "b0000000-0000-0000-0000-000000000003", "path": "<Keyboard>/w", "groups": "Keyboard&Mouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
        {"name": "down", "id": "b0000000-0000-0000-0000-000000000004", "path": "<Keyboard>/s", "groups": "Keyboard&Mouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
        {"name": "left", "id": "b0000000-0000-0000-0000-000000000005", "path": "<Keyboard>/a", "groups": "Keyboard&Mouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
        {"name": "right", "id": "b0000000-0000-0000-0000-000000000006", "path": "<Keyboard>/d", "groups": "Keyboard&Mouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
        {"name": "", "id": "b0000000-0000-0000-0000-000000000007", "path": "<Keyboard>/space", "groups": "Keyboard&Mouse", "action": "Jump"},
        {"name": "", "id": "b0000000-0000-0000-0000-000000000008", "path": "<Gamepad>/buttonSouth", "groups": "Gamepad", "action": "Jump"},
        {"name": "", "id": "b0000000-0000-0000-0000-000000000009", "path": "<Mouse>/leftButton", "groups": "Keyboard&Mouse;Touch", "action": "Attack", "processors": "", "interactions": ""},
        {"name": "", "id": "b0000000-0000-0000-0000-00000000000a", "path": "<Gamepad>/buttonWest", "groups": "Gamepad", "action": "Attack"}
      ]
    },
    {
      "name": "UI",
      "id": "11111111-0000-0000-0000-000000000002",
      "actions": [
        {"name": "Submit", "type": "Button", "id": "a0000000-0000-0000-0000-000000000010"}
      ],
      "bindings": [
        {"name": "", "id": "b0000000-0000-0000-0000-000000000010", "path": "<Keyboard>/enter", "groups": "Keyboard&Mouse", "action": "Submit"}
      ]
    }
  ],
  "controlSchemes": [
    {"name": "Keyboard&Mouse", "bindingGroup": "Keyboard&Mouse", "devices": [
      {"devicePath": "<Keyboard>", "isOptional": false, "isOR": false},
      {"devicePath": "<Mouse>", "isOptional": false, "isOR": false}]},
    {"name": "Gamepad", "bindingGroup": "Gamepad", "devices": [
      {"devicePath": "<Gamepad>", "isOptional": false, "isOR": false}]}
  ]
})";

}  // namespace inputtest
