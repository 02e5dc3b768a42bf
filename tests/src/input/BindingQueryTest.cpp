/*
 * Checks the lookups from a device to its binding group, from a group to a binding, and from a
 * binding path to a short control name, then the swap that builds on them. Small hand-made actions
 * pin down the matching rules, and the real action asset serves for swapping. The two group
 * lookups follow different rules: one compares the parts of a binding's group list, the other
 * searches for the binding's group text inside the group asked for.
 */
#include <memory>
#include <optional>
#include <string>

#include "input/BindingQuery.h"
#include "input/GameInputActions.h"
#include "inputsys/Gamepad.h"
#include "inputsys/Joystick.h"
#include "inputsys/Touchscreen.h"
#include "src/input/InputHubFixture.h"

namespace {

using inputsys::InputAction;
using inputsys::InputSystem;
using orvane::BindingQuery;
using orvane::GameInputActions;

using BindingQueryTest = inputtest::InputLayerTest;

// The specific pad classes must be recognised before the general one, since a DualShock or XInput
// pad is a Gamepad too. The Switch controller has no group of its own and gets "Gamepad".
TEST_F(BindingQueryTest, EachDeviceClassHasItsGroup) {
  struct Case {
    inputsys::InputDevice* device;
    std::optional<std::string> group;
  };
  const Case cases[] = {
      {keyboard, "KeyboardMouse"},
      {mouse, "KeyboardMouse"},
      {InputSystem::AddDevice<inputsys::XInputController>(), "XInput"},
      {InputSystem::AddDevice<inputsys::DualShockGamepad>(), "DualShock"},
      {InputSystem::AddDevice<inputsys::SwitchProControllerHID>(), "Gamepad"},
      {InputSystem::AddDevice<inputsys::Gamepad>(), "Gamepad"},
      {InputSystem::AddDevice<inputsys::Joystick>(), BindingQuery::JoystickGroup},
      {InputSystem::AddDevice<inputsys::Touchscreen>(), std::nullopt},
      {nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BindingQuery::GetSchemeName(c.device), c.group) << (c.device ? c.device->name() : "none");
  }
  // No scheme of the asset uses the joystick's group.
  GameInputActions actions;
  for (const auto& scheme : actions.controlSchemes()) EXPECT_NE(scheme.name, BindingQuery::JoystickGroup);
}

// One action, three bindings: two schemes in one group text, a lower-case group, and a composite
// head without groups in front on a second action.
class GroupRules : public BindingQueryTest {
protected:
  void SetUp() override {
    BindingQueryTest::SetUp();
    action = std::make_unique<InputAction>("Attack", inputsys::InputActionType::Button);
    action->AddBinding("<Keyboard>/j", {}, {}, "KeyboardMouse;Gamepad");
    action->AddBinding("<Gamepad>/buttonWest", {}, {}, "xinput");
    headed = std::make_unique<InputAction>("Move");
    // Makes two bindings: the head, whose path is "2DVector", and then the part for Up. Only the
    // part carries a group.
    headed->AddCompositeBinding("2DVector").With("Up", "<Keyboard>/w", "KeyboardMouse");
  }
  std::unique_ptr<InputAction> action;
  std::unique_ptr<InputAction> headed;
};

// A binding's group text is taken as a list separated by semicolons, and the first binding with an
// equal part wins. "gamepad" therefore finds the j key through "KeyboardMouse;Gamepad". The group
// asked for is not split: "KeyboardMouse;Gamepad" is compared as a single name and equals no part.
TEST_F(GroupRules, BindingOfAGroupMatchesAnyPartIgnoringCase) {
  struct Case {
    std::string group;
    std::optional<std::string> path;
  };
  const Case cases[] = {
      {"KeyboardMouse", "<Keyboard>/j"}, {"Gamepad", "<Keyboard>/j"},         {"gamepad", "<Keyboard>/j"},
      {"XInput", "<Gamepad>/buttonWest"}, {"KeyboardMouse;Gamepad", std::nullopt}, {"", std::nullopt},
      {"DualShock", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto binding = BindingQuery::GetBindingPaths(action.get(), c.group);
    // Reduces the result to its path, so that a missing binding compares equal to std::nullopt.
    EXPECT_EQ(binding ? std::optional<std::string>(binding->path) : std::nullopt, c.path) << c.group;
  }
  EXPECT_FALSE(BindingQuery::GetBindingPaths(nullptr, "Gamepad").has_value());
  // The composite head has no groups and is passed over.
  EXPECT_EQ(BindingQuery::GetBindingPaths(headed.get(), "KeyboardMouse")->path, "<Keyboard>/w");
}

// The search runs the other way round here: "my xinput pad" contains the binding's text "xinput"
// and so gives buttonWest, while "XInput" does not contain it because case counts.
TEST_F(GroupRules, ControlNameOfAGroupLooksForTheBindingsTextInsideTheGroupExactly) {
  struct Case {
    std::string group;
    std::string name;
  };
  const Case cases[] = {
      {"KeyboardMouse", ""},  // the binding's list is not inside a single scheme's name
      {"Gamepad", ""},
      {"KeyboardMouse;Gamepad", "j"},
      {"XInput", ""},  // case differs
      {"xinput", "buttonWest"},
      {"my xinput pad", "buttonWest"},
  };
  for (const Case& c : cases) EXPECT_EQ(BindingQuery::GetBindingControlName(action.get(), c.group), c.name) << c.group;
  // A first binding without groups answers for every group, a missing one included.
  for (const char* group : {"KeyboardMouse", "Gamepad", ""})
    EXPECT_EQ(BindingQuery::GetBindingControlName(headed.get(), group), "2DVector") << group;
  EXPECT_EQ(BindingQuery::GetBindingControlName(nullptr, "Gamepad"), "");
}

// The path is cut at its slashes and the third part is preferred to the second:
// "<Gamepad>/leftStick/up/more" gives "up". A leading slash makes an empty first part, so
// "/Keyboard/space" gives "space". Text without a slash comes back whole.
TEST_F(BindingQueryTest, ControlNamesAreThePathsSecondOrThirdPart) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"<Keyboard>/space", "space"},
      {"<Gamepad>/leftStick/up", "up"},
      {"<Gamepad>/leftStick/up/more", "up"},
      {"/Keyboard/space", "space"},
      {"<Keyboard>/", ""},
      {"2DVector", "2DVector"},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(BindingQuery::GetControlName(path), name) << path;
}

TEST_F(BindingQueryTest, SwappingExchangesTheTwoBindingsOfTheDevicesGroupOnly) {
  GameInputActions actions;
  auto* jump = actions.Gameplay().Action08();
  auto* interact = actions.Gameplay().Action10();
  // Reads the path with overrides applied. The result is dereferenced unchecked, so call it only
  // with a group the action has a binding for.
  auto path = [](InputAction* a, const char* group) { return BindingQuery::GetBindingPaths(a, group)->effectivePath(); };
  ASSERT_TRUE(BindingQuery::SwapBindingsForDevice(jump, interact, keyboard));
  EXPECT_EQ(path(jump, "KeyboardMouse"), "<Keyboard>/f");
  EXPECT_EQ(path(interact, "KeyboardMouse"), "<Keyboard>/space");
  // The keyboard swap must leave the bindings of the other groups as they were.
  EXPECT_EQ(path(jump, "Gamepad"), "<Gamepad>/buttonSouth");
  EXPECT_EQ(BindingQuery::GetBindingControlName(jump, "KeyboardMouse"), "f");

  auto* dualShock = InputSystem::AddDevice<inputsys::DualShockGamepad>();
  ASSERT_TRUE(BindingQuery::SwapBindingsForDevice(jump, interact, dualShock));
  // Jump now has the path that interact held in the DualShock group, while its XInput binding is
  // unchanged.
  EXPECT_EQ(path(jump, "DualShock"), "<DualShockGamepad>/rightTrigger");
  EXPECT_EQ(path(jump, "XInput"), "<XInputController>/buttonSouth");

  // Refused: the same action, a device of no group, a group without bindings, a missing action.
  EXPECT_FALSE(BindingQuery::SwapBindingsForDevice(jump, jump, keyboard));
  EXPECT_FALSE(BindingQuery::SwapBindingsForDevice(jump, interact, InputSystem::AddDevice<inputsys::Touchscreen>()));
  EXPECT_FALSE(BindingQuery::SwapBindingsForDevice(jump, interact, InputSystem::AddDevice<inputsys::Joystick>()));
  EXPECT_FALSE(BindingQuery::SwapBindingsForDevice(nullptr, interact, keyboard));
  // Still the result of the first swap: a refused call changes neither action.
  EXPECT_EQ(path(jump, "KeyboardMouse"), "<Keyboard>/f");
}

}  // namespace
