/*
 * Follows interactive rebinding from start to end: an operation listens for a control to be used,
 * checks it against its filters and writes the path as an override on one binding of the action.
 * Operations advance with Frame(), so each test makes a press, runs frames and then looks at the
 * operation and at the action's bindings. Wait time, cancelling, exclusion and controls already
 * held are each tried.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputAction.h"
#include "inputsys/InputActionAsset.h"
#include "inputsys/InputActionRebindingExtensions.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "inputsys/RebindingOperation.h"

using namespace inputsys;
using inputtest::InputTest;

using RebindingTest = InputTest;

TEST_F(RebindingTest, SimulatedPressCompletesAfterTheWaitAndAppliesTheOverride) {
  auto* kb = InputSystem::AddDevice<Keyboard>();
  auto* mouse = InputSystem::AddDevice<Mouse>();
  auto asset = InputActionAsset::FromJson(inputtest::kAssetJson);
  InputAction* jump = asset->FindAction("Jump");
  int completed = 0;
  auto op = jump->PerformInteractiveRebinding(0);
  op->OnMatchWaitForAnother(0.1f).OnComplete([&](RebindingOperation& o) {
    ++completed;
    o.Dispose();  // as the widgets do, inside the callback
  });
  op->Start();
  mouse->WarpCursorPosition({300, 200});  // noise is passed over
  kb->shiftKey().Press();                 // left shift; the combined key is synthetic
  Frame();
  EXPECT_EQ(op->selectedControl(), &(*kb)[Key::LeftShift]);
  EXPECT_EQ(completed, 0) << "waits 0.1 s for a better match";
  // At 1/60 s a frame, four frames in total are about 0.07 s, still short of the 0.1 s wait; the
  // four that follow bring it to about 0.13 s.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(completed, 0);
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(op->completed());
  EXPECT_EQ(jump->bindings()[0].effectivePath(), "<Keyboard>/leftShift");
  EXPECT_NE(SaveBindingOverridesAsJson(*asset).find("<Keyboard>/leftShift"), std::string::npos);
  Frame();
  EXPECT_EQ(completed, 1) << "an ended operation is not updated any more";
}

TEST_F(RebindingTest, CancelExcludeExpectedTypeAndEnabledAction) {
  auto* kb = InputSystem::AddDevice<Keyboard>();
  auto* pad = InputSystem::AddDevice<Gamepad>();
  InputAction fire("Fire", InputActionType::Button, "<Gamepad>/buttonSouth");
  fire.AddBinding("<Keyboard>/f");

  fire.Enable();
  // Starting a rebind on an enabled action throws, so a caller has to disable the action first, as
  // the next line does.
  EXPECT_THROW(fire.PerformInteractiveRebinding(0)->Start(), std::logic_error);
  fire.Disable();

  // Both operations below share these counters, so the final completed count of 1 also shows that
  // the cancelled one never completed.
  int canceled = 0, completed = 0;
  auto op = fire.PerformInteractiveRebinding(0);
  op->WithControlsExcluding("<Gamepad>/buttonEast")
      .WithCancelingThrough("<Keyboard>/escape")
      .OnComplete([&](RebindingOperation&) { ++completed; })
      .OnCancel([&](RebindingOperation&) { ++canceled; })
      .Start();
  // Nobody set this type: it follows from the action being a Button, and it is what rules out the
  // stick below.
  EXPECT_EQ(op->expectedControlType(), "Button");
  pad->buttonEast().Press();                   // excluded
  pad->leftStick().QueueValue({1.0f, 0.0f});   // not a button
  Frame();
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(op->selectedControl(), nullptr);
  kb->escapeKey().Press();
  Frame();
  EXPECT_EQ(canceled, 1);
  // Cancelling leaves the binding without an override.
  EXPECT_FALSE(fire.bindings()[0].overridePath);

  // Both controls are let go before the next operation starts, so that rightShoulder is the one
  // fresh press it sees.
  kb->escapeKey().Release();
  pad->buttonEast().Release();
  Frame();
  // Binding 1 is the keyboard one, yet it accepts a gamepad control; binding 0 must keep its path.
  // With no wait set, the press completes in the next frame.
  auto second = fire.PerformInteractiveRebinding(1);
  second->OnComplete([&](RebindingOperation&) { ++completed; }).Start();
  pad->rightShoulder().Press();
  Frame();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(fire.bindings()[1].effectivePath(), "<Gamepad>/rightShoulder");
  EXPECT_EQ(fire.bindings()[0].effectivePath(), "<Gamepad>/buttonSouth");
}

TEST_F(RebindingTest, ControlHeldAtStartDoesNotCount) {
  auto* kb = InputSystem::AddDevice<Keyboard>();
  InputAction a("A", InputActionType::Button, "<Keyboard>/a");
  (*kb)[Key::K].Press();
  // This frame makes K already held when the operation starts. Being held must not count as a
  // press; L, pressed afterwards, does.
  Frame();
  auto op = a.PerformInteractiveRebinding(0);
  op->Start();
  Frame();
  EXPECT_FALSE(op->completed());
  (*kb)[Key::L].Press();
  Frame();
  EXPECT_EQ(a.bindings()[0].effectivePath(), "<Keyboard>/l");
}
