/*
 * Exercises the devices without any actions: a test adds a device, queues values on its controls,
 * steps a frame and reads the controls back. Values are latched at the step, and the flags and
 * deltas that describe a change hold for that one frame, so many tests step again without input to
 * see them expire. The later tests cover state that outlives a single control: the current device,
 * touch tracking, and device change notifications with their order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "InputFixture.h"
#include "inputsys/EnhancedTouch.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Joystick.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "inputsys/Touchscreen.h"

using namespace inputsys;
using engine::Vector2;
using inputtest::InputTest;

using DeviceTest = InputTest;

TEST_F(DeviceTest, KeyStateLatchesAtFrameStartAndPressedThisFrameLastsOneFrame) {
  auto* kb = InputSystem::AddDevice<Keyboard>();
  kb->spaceKey().Press();
  EXPECT_FALSE(kb->spaceKey().isPressed()) << "a queued value waits for the next latch";
  Frame();
  EXPECT_TRUE(kb->spaceKey().isPressed());
  EXPECT_TRUE(kb->spaceKey().wasPressedThisFrame());
  // Nothing new is queued: the held state carries over while the pressed-this-frame flag expires.
  Frame();
  EXPECT_TRUE(kb->spaceKey().isPressed());
  EXPECT_FALSE(kb->spaceKey().wasPressedThisFrame());
  kb->spaceKey().Release();
  Frame();
  EXPECT_FALSE(kb->spaceKey().isPressed());
  EXPECT_TRUE(kb->spaceKey().wasReleasedThisFrame());
  Frame();
  EXPECT_FALSE(kb->spaceKey().wasReleasedThisFrame());
}

TEST_F(DeviceTest, KeyboardCombinedKeysIndexerAndNames) {
  auto* kb = InputSystem::AddDevice<Keyboard>();
  EXPECT_EQ(&(*kb)[Key::Tab], &kb->tabKey());
  EXPECT_EQ((*kb)[Key::Digit1].name(), "1");
  EXPECT_EQ((*kb)[Key::A].displayName(), "A");
  EXPECT_EQ((*kb)[Key::LeftShift].displayName(), "Left Shift");
  EXPECT_EQ((*kb)[Key::Escape].keyCode(), Key::Escape);
  // None names no key and 999 lies outside the enum; both throw instead of returning some default
  // control.
  EXPECT_THROW((*kb)[Key::None], std::out_of_range);
  EXPECT_THROW((*kb)[static_cast<Key>(999)], std::out_of_range);

  // The combined shift and ctrl controls report a press from one side alone: the right key for
  // shift, the left for ctrl.
  kb->rightShiftKey().Press();
  (*kb)[Key::LeftCtrl].Press();
  Frame();
  EXPECT_TRUE(kb->shiftKey().isPressed());
  EXPECT_TRUE(kb->shiftKey().wasPressedThisFrame());
  EXPECT_TRUE(kb->ctrlKey().isPressed());
  EXPECT_FALSE(kb->altKey().isPressed());
  EXPECT_TRUE(kb->anyKey().isPressed());
  EXPECT_EQ(Keyboard::current(), kb);
}

TEST_F(DeviceTest, GamepadSticksDpadTriggersAndButtonIndexer) {
  auto* pad = InputSystem::AddDevice<Gamepad>();
  // A negative y appears on the down child as a positive amount, 0.8, and up reads 0 rather than
  // -0.8.
  pad->leftStick().QueueValue({0.6f, -0.8f});
  pad->dpad().up().Press();
  pad->dpad().left().Press();
  pad->rightTrigger().QueueValue({0.3f, 0.0f});
  Frame();
  EXPECT_EQ(pad->leftStick().ReadValue(), Vector2(0.6f, -0.8f));
  EXPECT_FLOAT_EQ(pad->leftStick().down().ReadValue(), 0.8f);
  EXPECT_FLOAT_EQ(pad->leftStick().up().ReadValue(), 0.0f);
  EXPECT_TRUE(pad->leftStick().right().isPressed());
  // Up and left give (-1, 1) at full size on both axes; the diagonal is not scaled to unit length.
  EXPECT_EQ(pad->dpad().ReadValue(), Vector2(-1.0f, 1.0f));
  EXPECT_FALSE(pad->rightTrigger().isPressed()) << "0.3 is below the default press point";

  // The last two rows are aliases: A and Triangle give the same control objects as South and
  // North. Comparing addresses shows that the indexer returns the device's own control and not a
  // copy.
  const std::vector<std::pair<GamepadButton, ButtonControl*>> table = {
      {GamepadButton::DpadUp, &pad->dpad().up()},       {GamepadButton::DpadRight, &pad->dpad().right()},
      {GamepadButton::North, &pad->buttonNorth()},      {GamepadButton::East, &pad->buttonEast()},
      {GamepadButton::South, &pad->buttonSouth()},      {GamepadButton::West, &pad->buttonWest()},
      {GamepadButton::LeftStick, &pad->leftStickButton()}, {GamepadButton::RightStick, &pad->rightStickButton()},
      {GamepadButton::LeftShoulder, &pad->leftShoulder()}, {GamepadButton::RightShoulder, &pad->rightShoulder()},
      {GamepadButton::Start, &pad->startButton()},      {GamepadButton::Select, &pad->selectButton()},
      {GamepadButton::LeftTrigger, &pad->leftTrigger()}, {GamepadButton::RightTrigger, &pad->rightTrigger()},
      {GamepadButton::A, &pad->buttonSouth()},          {GamepadButton::Triangle, &pad->buttonNorth()}};
  for (const auto& [button, control] : table) EXPECT_EQ(&(*pad)[button], control) << static_cast<int>(button);
  EXPECT_THROW((*pad)[static_cast<GamepadButton>(20)], std::out_of_range);
}

TEST_F(DeviceTest, GamepadFamiliesAndHaptics) {
  auto* ds = InputSystem::AddDevice<DualShockGamepad>();
  auto* sw = InputSystem::AddDevice<SwitchProControllerHID>();
  auto* xi = InputSystem::AddDevice<XInputController>();
  EXPECT_EQ(&ds->optionsButton(), &ds->startButton());
  EXPECT_EQ(&ds->shareButton(), &ds->selectButton());
  EXPECT_EQ(sw->homeButton().path(), "/SwitchProControllerHID/home");
  EXPECT_TRUE(xi->IsOfLayout("Gamepad"));
  EXPECT_EQ(Gamepad::current(), xi) << "the last added gamepad is current";
  EXPECT_EQ(Gamepad::all().size(), 3u);

  ds->buttonSouth().Press();
  Frame();
  EXPECT_EQ(Gamepad::current(), ds) << "input makes a gamepad current";

  ds->SetMotorSpeeds(6.0f, 0.25f);
  EXPECT_FLOAT_EQ(ds->lowFrequencyMotorSpeed(), 6.0f) << "speeds are kept as asked";
  ds->PauseHaptics();
  EXPECT_FLOAT_EQ(ds->highFrequencyMotorSpeed(), 0.0f);
  // The reset happens while haptics are paused, so the resume that follows must not bring the
  // earlier 6.0 back.
  ds->ResetHaptics();
  ds->ResumeHaptics();
  EXPECT_FLOAT_EQ(ds->lowFrequencyMotorSpeed(), 0.0f);
  EXPECT_EQ(ds->resetHapticsCount(), 1);
}

TEST_F(DeviceTest, MouseDeltaAndScrollLastOneFrameAndPositionHolds) {
  auto* mouse = InputSystem::AddDevice<Mouse>();
  // Delta is the movement since the previous position: going from (0, 0) to (100, 50) makes it
  // equal to the new position.
  mouse->WarpCursorPosition({100, 50});
  mouse->scroll().QueueValue({0, 120});
  mouse->leftButton().Press();
  Frame();
  EXPECT_EQ(mouse->position().ReadValue(), Vector2(100, 50));
  EXPECT_EQ(mouse->delta().ReadValue(), Vector2(100, 50));
  EXPECT_EQ(mouse->scroll().ReadValue(), Vector2(0, 120));
  EXPECT_TRUE(mouse->press().isPressed());
  Frame();
  EXPECT_EQ(mouse->position().ReadValue(), Vector2(100, 50));
  EXPECT_EQ(mouse->delta().ReadValue(), Vector2::zero());
  EXPECT_EQ(mouse->scroll().ReadValue(), Vector2::zero());
}

TEST_F(DeviceTest, JoystickControlsByPath) {
  // The names passed in become extra child controls beside the trigger; a name that was not given
  // finds nothing.
  auto* joy = InputSystem::AddDevice<Joystick>(std::vector<std::string>{"button2", "hat"});
  EXPECT_EQ(joy->TryGetChildControl("hat"), InputSystem::FindControl("<Joystick>/hat"));
  EXPECT_EQ(joy->TryGetChildControl("button3"), nullptr);
  joy->trigger().Press();
  Frame();
  EXPECT_TRUE(joy->trigger().wasPressedThisFrame());
  EXPECT_EQ(Joystick::current(), joy);
}

TEST_F(DeviceTest, TouchPhasesAndEnhancedTouchActiveTouches) {
  auto* screen = InputSystem::AddDevice<Touchscreen>();
  screen->SetTouch(0, true, {10, 10});
  Frame();
  EXPECT_TRUE(Touch::activeTouches().empty()) << "enhanced touch support is off";
  // Enabling takes effect at once, without another frame: the touch latched earlier is listed
  // straight away, still in Began.
  EnhancedTouchSupport::Enable();
  ASSERT_EQ(Touch::activeTouches().size(), 1u);
  EXPECT_EQ(Touch::activeTouches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(screen->position().ReadValue(), Vector2(10, 10)) << "the pointer follows the first finger";

  screen->SetTouch(0, true, {12, 10});
  // Slots 1 and 2 stay unused and the list of touches has no gaps, so its second entry carries
  // finger index 3.
  screen->SetTouch(3, true, {50, 50});
  Frame();
  const auto touches = Touch::activeTouches();
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
  EXPECT_EQ(touches[1].finger.index, 3);
  EXPECT_EQ(touches[1].phase, TouchPhase::Began);

  // A lifted finger stays in the list for one frame as Ended and is gone in the next. Finger 3
  // gets no update, so it turns Stationary.
  screen->SetTouch(0, false, {12, 10});
  Frame();
  EXPECT_EQ(Touch::activeTouches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(Touch::activeTouches()[1].phase, TouchPhase::Stationary);
  Frame();
  EXPECT_EQ(Touch::activeTouches().size(), 1u);
  // The switch is static and not tied to this screen, so it is turned off again before the test
  // ends.
  EnhancedTouchSupport::Disable();
}

TEST_F(DeviceTest, DeviceChangeCallbacksInOrderAndRemovedDeviceStaysValid) {
  std::vector<std::pair<InputDevice*, InputDeviceChange>> seen;
  // Attached before the devices are added, so their Added notifications are recorded too.
  InputSystem::onDeviceChange() += [&](InputDevice* d, InputDeviceChange c) { seen.emplace_back(d, c); };
  auto* pad = InputSystem::AddDevice<Gamepad>();
  auto* pad2 = InputSystem::AddDevice<Gamepad>();
  EXPECT_EQ(pad2->name(), "Gamepad1");
  // The second gamepad became current when it was added. Losing it leaves no current gamepad, even
  // though the first one is still connected.
  InputSystem::DisconnectDevice(pad2);
  EXPECT_EQ(Gamepad::current(), nullptr) << "the current gamepad left";
  InputSystem::ReconnectDevice(pad2);
  EXPECT_EQ(Gamepad::current(), pad2);
  InputSystem::DisableDevice(pad);
  InputSystem::EnableDevice(pad);
  InputSystem::RemoveDevice(pad);
  InputSystem::RemoveDevice(pad);  // a second removal does nothing

  const std::vector<std::pair<InputDevice*, InputDeviceChange>> expected = {
      {pad, InputDeviceChange::Added},         {pad2, InputDeviceChange::Added},
      {pad2, InputDeviceChange::Disconnected}, {pad2, InputDeviceChange::Reconnected},
      {pad, InputDeviceChange::Disabled},      {pad, InputDeviceChange::Enabled},
      {pad, InputDeviceChange::Removed}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(InputSystem::devices(), std::vector<InputDevice*>{pad2});
  EXPECT_FALSE(pad->added());
  pad->ResetHaptics();  // the removed device is still a live object
  EXPECT_EQ(pad->resetHapticsCount(), 1);
  // Pins the enum's number, on which code that stores or compares plain integers would depend.
  EXPECT_EQ(static_cast<int>(InputDeviceChange::Reconnected), 3);
}

TEST_F(DeviceTest, AddDeviceByLayoutNameAndDefaultDevices) {
  // The layout name is matched without regard to case, and the cast shows that the concrete class
  // is created. An unknown layout throws.
  EXPECT_NE(dynamic_cast<XInputController*>(InputSystem::AddDevice("xinputcontroller")), nullptr);
  EXPECT_THROW(InputSystem::AddDevice("Steering"), std::invalid_argument);
  // Passing true adds a keyboard and a mouse after clearing; the count of two also shows that the
  // gamepad added above is gone.
  InputSystem::Reset(true);
  ASSERT_EQ(InputSystem::devices().size(), 2u);
  EXPECT_NE(Keyboard::current(), nullptr);
  EXPECT_NE(Mouse::current(), nullptr);
}
