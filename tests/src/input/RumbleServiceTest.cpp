/*
 * Runs RumbleService against a fake gamepad and checks motor speeds, the delayed stop and refused
 * requests. A request remembers the current gamepad, sets its motors if allowed, and schedules a
 * stop that resets that gamepad's haptics. The tests step frames to reach the stop and count
 * resets to tell one stop from two.
 */
#include <cmath>
#include <limits>
#include <stdexcept>

#include "input/InputHub.h"
#include "input/RumbleService.h"
#include "inputsys/Gamepad.h"
#include "src/input/InputHubFixture.h"

namespace {

using engine::LogType;
using engine::Time;
using inputsys::Gamepad;
using inputsys::InputSystem;
using orvane::InputHub;
using orvane::RumbleService;

class RumbleServiceTest : public inputtest::InputLayerTest {
protected:
  // At 60 frames a second, Frame(30) is half a second, long enough to pass the 0.3 and 0.4 second
  // requests below. The pad is made current by hand because the motors stay still while the
  // keyboard or mouse is current.
  void SetUp() override {
    InputLayerTest::SetUp();
    engine::Player::SetFrameRate(60);
    pad = InputSystem::AddDevice<Gamepad>();
    InputHub::SetCurrentDevice(pad);
  }

  bool Spinning() const { return pad->lowFrequencyMotorSpeed() > 0.0f; }

  // Steps frames until the pad's haptics are reset; the scaled time it took.
  double TimeToStop(int maxFrames = 200) {
    // Waits for the reset count to change. If no stop comes, the loop gives up after 200 frames,
    // about 3.3 seconds, which fails the 0.5 second checks.
    const int resets = pad->resetHapticsCount();
    const double start = Time::timeAsDouble();
    for (int i = 0; i < maxFrames && pad->resetHapticsCount() == resets; ++i) Frame();
    return Time::timeAsDouble() - start;
  }

  RumbleService rumble;
  Gamepad* pad = nullptr;
};

// The stop lands on a frame boundary, so it may be off by one frame, 1/60 second. Afterwards the
// service has forgotten the gamepad.
TEST_F(RumbleServiceTest, ARequestRunsTheMotorsAndTheStopComesAfterTheDuration) {
  rumble.Rumble(6.0f, 6.0f, 0.5f);
  EXPECT_EQ(pad->lowFrequencyMotorSpeed(), 6.0f);
  EXPECT_EQ(pad->highFrequencyMotorSpeed(), 6.0f);
  EXPECT_EQ(rumble.Gamepad(), pad);
  EXPECT_TRUE(rumble.StopPending());
  EXPECT_NEAR(TimeToStop(), 0.5, 1.0 / 60 + 1e-6);
  EXPECT_FALSE(Spinning());
  EXPECT_EQ(rumble.Gamepad(), nullptr);
  EXPECT_FALSE(rumble.StopPending());
  EXPECT_EQ(pad->resetHapticsCount(), 1);
}

TEST_F(RumbleServiceTest, ADurationOfZeroStopsOnTheTimersFirstTick) {
  rumble.Rumble(6.0f, 6.0f, 0.0f);
  EXPECT_TRUE(Spinning());
  Frame();
  EXPECT_FALSE(Spinning());
  EXPECT_EQ(pad->resetHapticsCount(), 1);
}

// The first stop was due 0.3 seconds after the second request. Measuring a full 0.5 from there
// shows it was dropped, and the extra 60 frames show no late second reset.
TEST_F(RumbleServiceTest, ANewRequestReplacesTheStopOfTheOlderOne) {
  rumble.Rumble(6.0f, 6.0f, 0.5f);
  Frame(12);  // 0.2 s
  rumble.Rumble(3.0f, 4.0f, 0.5f);
  EXPECT_EQ(pad->highFrequencyMotorSpeed(), 4.0f);
  EXPECT_NEAR(TimeToStop(), 0.5, 1.0 / 60 + 1e-6);
  EXPECT_EQ(pad->resetHapticsCount(), 1);
  Frame(60);
  EXPECT_EQ(pad->resetHapticsCount(), 1);
}

// Taking the gamepad and scheduling the stop do not depend on the motors being allowed to run.
TEST_F(RumbleServiceTest, OnKeyboardTheMotorsStayStillAndTheStopStillResetsTheGamepadTaken) {
  InputHub::SetCurrentDevice(keyboard);
  EXPECT_TRUE(RumbleService::IsKeyboardMouseCurrent());
  rumble.Rumble(6.0f, 6.0f, 0.3f);
  EXPECT_FALSE(Spinning());
  EXPECT_EQ(rumble.Gamepad(), pad);
  Frame(30);
  EXPECT_EQ(pad->resetHapticsCount(), 1);
  InputHub::SetCurrentDevice(mouse);
  EXPECT_TRUE(RumbleService::IsKeyboardMouseCurrent());
}

TEST_F(RumbleServiceTest, SwitchingRumbleOffRefusesNewRequestsAndLeavesARunningOne) {
  rumble.Rumble(6.0f, 6.0f, 0.4f);
  rumble.SetEnabled(false);
  EXPECT_TRUE(Spinning());
  rumble.SetMotorSpeeds(2.0f, 2.0f);
  EXPECT_EQ(pad->lowFrequencyMotorSpeed(), 6.0f);
  EXPECT_TRUE(rumble.StopPending());  // the scheduled stop is untouched
  Frame(30);
  EXPECT_FALSE(Spinning());
}

// The first refusal is silent because logging is off by default. The pad is still connected, so
// the logged line says the gamepad is there while the other two reasons refuse.
TEST_F(RumbleServiceTest, RefusalsAreLoggedOnlyWhenAskedWithTheirThreeReasonsInOrder) {
  rumble.SetEnabled(false);
  rumble.Rumble(6.0f, 6.0f, 0.3f);
  EXPECT_EQ(engine::Debug::CountOf(LogType::Warning), 0u);
  rumble.SetLogRefusals(true);
  InputHub::SetCurrentDevice(keyboard);
  rumble.Rumble(6.0f, 6.0f, 0.3f);
  EXPECT_TRUE(engine::Debug::Contains(LogType::Warning, "gamepad true, keyboard and mouse true, enabled false"));
}

// The stop resets the gamepad stored by the request; looking up the current one would find null by
// now.
TEST_F(RumbleServiceTest, UnpluggedBeforeTheStopTheRememberedGamepadIsStillReset) {
  rumble.Rumble(6.0f, 6.0f, 0.3f);
  InputSystem::RemoveDevice(pad);
  EXPECT_EQ(Gamepad::current(), nullptr);
  Frame(30);
  EXPECT_EQ(pad->resetHapticsCount(), 1);
  EXPECT_EQ(rumble.Gamepad(), nullptr);
}

TEST_F(RumbleServiceTest, WithoutAGamepadNothingRunsAndTheStopFindsNothing) {
  InputSystem::RemoveDevice(pad);
  EXPECT_FALSE(rumble.HasGamepad());
  rumble.Rumble(6.0f, 6.0f, 0.0f);
  Frame();
  // Stop leaves its pending stop when there is no gamepad; cancelling drops it.
  rumble.Rumble(6.0f, 6.0f, 10.0f);
  rumble.Stop();
  EXPECT_TRUE(rumble.StopPending());
  rumble.CancelPendingStop();
  EXPECT_FALSE(rumble.StopPending());
  EXPECT_EQ(pad->resetHapticsCount(), 0);
}

// The exception comes before the motors or the pending stop are touched, so the earlier request
// keeps its speed of 6 and its stop.
TEST_F(RumbleServiceTest, ADurationThatIsNoTimeSpanIsRefusedBeforeAnythingChanges) {
  rumble.Rumble(6.0f, 6.0f, 10.0f);
  EXPECT_THROW(rumble.Rumble(1.0f, 1.0f, std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
  EXPECT_THROW(rumble.Rumble(1.0f, 1.0f, std::numeric_limits<float>::infinity()), std::invalid_argument);
  EXPECT_EQ(pad->lowFrequencyMotorSpeed(), 6.0f);
  EXPECT_TRUE(rumble.StopPending());
}

}  // namespace
