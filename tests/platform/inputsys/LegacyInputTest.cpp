/*
 * Checks that the static Input class reports what the input system's devices hold: keys, mouse
 * buttons, named buttons and axes, touches and acceleration. Each test adds devices, changes their
 * controls, runs Frame() and then reads Input, because the down and up answers and the easing of
 * axes belong to a frame. Two tests call Input once before adding devices so that it is hooked in
 * first.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "engine/input/Input.h"
#include "inputsys/Accelerometer.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "inputsys/Touchscreen.h"

using engine::Input;
using engine::KeyCode;
using namespace inputsys;
using inputtest::InputTest;

using LegacyInputTest = InputTest;

TEST_F(LegacyInputTest, KeysButtonsAndMouseFollowTheCurrentDevices) {
  Input::GetKey(KeyCode::A);  // the classic input hooks in behind the devices
  auto* kb = InputSystem::AddDevice<Keyboard>();
  auto* mouse = InputSystem::AddDevice<Mouse>();
  (*kb)[Key::P].Press();
  (*kb)[Key::C].Press();
  mouse->rightButton().Press();
  mouse->WarpCursorPosition({640, 360});
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::P));
  EXPECT_TRUE(Input::GetKey(KeyCode::C));
  EXPECT_TRUE(Input::GetKey("c"));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  // Index 1 is the right button, and the named button "Fire2" answers to the same press.
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetButton("Fire2"));
  EXPECT_TRUE(Input::GetButtonDown("Fire2"));
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_EQ(Input::mousePosition(), engine::Vector3(640, 360, 0));
  // A second frame with nothing new: the down answer ends while the held answer stays true.
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::P));
  EXPECT_TRUE(Input::GetKey(KeyCode::P));
  (*kb)[Key::P].Release();
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::P));
  EXPECT_THROW(Input::GetAxis("Strafe"), std::invalid_argument);
  EXPECT_THROW(Input::GetButton("Dash"), std::invalid_argument);
  EXPECT_THROW(Input::GetKey("hyper"), std::invalid_argument);
  EXPECT_THROW(Input::GetMouseButton(9), std::invalid_argument);
}

TEST_F(LegacyInputTest, AxesEaseTowardKeysAndSnapOnReversal) {
  Input::GetAxis("Horizontal");
  auto* kb = InputSystem::AddDevice<Keyboard>();
  kb->rightArrowKey().Press();
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  // The axis rises by 3 per second, so one frame of 1/60 s gives 0.05, while the raw value is
  // already 1.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f / 60.0f, 1e-5f);
  // Twenty frames would reach 1; running 31 in total shows that the value stops there.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  kb->rightArrowKey().Release();
  (*kb)[Key::A].Press();
  Frame();
  // Easing down from 1 would give 0.95. The reversal first drops the value to zero and then eases
  // one step, giving -0.05.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -3.0f / 60.0f, 1e-5f) << "snaps through zero";
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);

  auto* pad = InputSystem::AddDevice<Gamepad>();
  pad->leftStick().QueueValue({0.0f, -0.4f});
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -0.4f) << "sticks are not eased";
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), -0.4f);
}

TEST_F(LegacyInputTest, TouchesAndAcceleration) {
  auto* screen = InputSystem::AddDevice<Touchscreen>();
  auto* acc = InputSystem::AddDevice<Accelerometer>();
  EXPECT_EQ(Input::touchCount(), 0);
  screen->SetTouch(2, true, {5, 6});
  acc->acceleration().Queue({0, -1, 0});
  Frame();
  // GetTouch takes an index from 0 to touchCount() - 1; the finger id 2 is a property of the
  // touch, not its index.
  ASSERT_EQ(Input::touchCount(), 1);
  const engine::Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.fingerId, 2);
  EXPECT_EQ(t.phase, engine::TouchPhase::Began);
  EXPECT_EQ(t.position, engine::Vector2(5, 6));
  EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
  EXPECT_EQ(Input::acceleration(), engine::Vector3(0, -1, 0));
}
