/*
 * Checks how control paths are matched, shown as text and resolved to controls, mostly through
 * tables of path and expected result. Matches tests one given control, while FindControls searches
 * the added devices and returns hits in the order the devices were added.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputControlPath.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"

using namespace inputsys;
using inputtest::InputTest;
using Opt = InputControlPath::HumanReadableStringOptions;

using ControlPathTest = InputTest;

TEST_F(ControlPathTest, MatchesByLayoutFamilyNameWildcardAndCase) {
  auto* kb = InputSystem::AddDevice<Keyboard>();
  auto* ds = InputSystem::AddDevice<DualShockGamepad>();
  struct Case {
    const char* path;
    const InputControl* control;
    bool matches;
  };
  // A name in angle brackets matches that layout or one derived from it, so <Gamepad> accepts the
  // DualShock pad while <XInputController> does not. The path must cover the control completely:
  // <Gamepad>/leftStick does not match the stick's up child. Names ignore case, * can replace a
  // whole name or its tail, and an empty path matches nothing.
  const Case cases[] = {
      {"<Keyboard>/space", &kb->spaceKey(), true},
      {"<keyboard>/SPACE", &kb->spaceKey(), true},
      {"/Keyboard/space", &kb->spaceKey(), true},
      {"<Keyboard>/enter", &kb->spaceKey(), false},
      {"<Keyboard>", &kb->spaceKey(), false},
      {"<Gamepad>/buttonSouth", &ds->buttonSouth(), true},
      {"<DualShockGamepad>/buttonSouth", &ds->buttonSouth(), true},
      {"<XInputController>/buttonSouth", &ds->buttonSouth(), false},
      {"<Gamepad>/leftStick/up", &ds->leftStick().up(), true},
      {"<Gamepad>/leftStick", &ds->leftStick().up(), false},
      {"*/buttonSouth", &ds->buttonSouth(), true},
      {"<Gamepad>/button*", &ds->buttonWest(), true},
      {"<Gamepad>/<Button>", &ds->buttonWest(), true},
      {"<Gamepad>/<Button>", &ds->leftStick(), false},
      {"", &ds->buttonWest(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(InputControlPath::Matches(c.path, c.control), c.matches) << c.path;
  EXPECT_FALSE(InputControlPath::Matches("<Keyboard>/space", nullptr));
  // The prefix form accepts a path that stops at the device, which Matches rejects.
  EXPECT_TRUE(InputControlPath::MatchesPrefix("<Gamepad>", &ds->buttonSouth()));
}

TEST_F(ControlPathTest, HumanReadableStrings) {
  struct Case {
    const char* path;
    Opt options;
    const char* text;
  };
  // No device is added, so the text comes from the path alone: camel case is split into
  // capitalised words, and the device follows in brackets unless omitted. The D-pad has its own
  // spelling, and a text without a device part stays as it is.
  const Case cases[] = {
      {"<Keyboard>/space", Opt::None, "Space [Keyboard]"},
      {"<Keyboard>/space", Opt::OmitDevice, "Space"},
      {"<Keyboard>/leftShift", Opt::OmitDevice, "Left Shift"},
      {"<Keyboard>/a", Opt::OmitDevice, "A"},
      {"<Gamepad>/leftStick/up", Opt::OmitDevice, "Left Stick/Up"},
      {"<Gamepad>/buttonSouth", Opt::None, "Button South [Gamepad]"},
      {"<Mouse>/leftButton", Opt::OmitDevice, "Left Button"},
      {"<Gamepad>/dpad", Opt::OmitDevice, "D-Pad"},
      {"<Steering>/wheelLeft", Opt::OmitDevice, "Wheel Left"},
      {"2DVector", Opt::None, "2DVector"},
      {"", Opt::None, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(InputControlPath::ToHumanReadableString(c.path, c.options), c.text) << c.path;
}

TEST_F(ControlPathTest, FindControlsAcrossDevicesAndBindingPathOfAControl) {
  auto* pad1 = InputSystem::AddDevice<Gamepad>();
  auto* pad2 = InputSystem::AddDevice<XInputController>();
  InputSystem::AddDevice<Keyboard>();
  const auto found = InputSystem::FindControls("<Gamepad>/buttonEast");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], &pad1->buttonEast());
  EXPECT_EQ(found[1], &pad2->buttonEast());
  // The wildcard covers the six direct children of the stick, not the stick itself.
  EXPECT_EQ(InputSystem::FindControls("<XInputController>/leftStick/*").size(), 6u);
  // The result names the device's own layout, not the Gamepad layout it derives from.
  EXPECT_EQ(InputControlPath::ToBindingPath(&pad2->rightStick().left()), "<XInputController>/rightStick/left");
  EXPECT_EQ(InputControlPath::TryGetDeviceLayout("<Mouse>/leftButton"), "Mouse");
}
