/*
 * Drives the gamepad's motors and stops them with a timer. Rumble replaces the pending stop, takes
 * the current gamepad, tries the motors and schedules Stop, which resets that remembered gamepad
 * even if another has become current since. Whether motors may start is decided in TryStartMotors,
 * partly from the device InputHub tracks.
 */
#include "input/RumbleService.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "input/InputHub.h"
#include "inputsys/Gamepad.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "rx/ObservableSources.h"

namespace orvane {

namespace {

// The longest stop delay a time span holds, in milliseconds.
constexpr double kMaxMilliseconds = 922337203685477.0;

}  // namespace

// The timer's callback holds a bare this, so it must be cancelled before the object goes.
RumbleService::~RumbleService() { pendingStop_.Dispose(); }

rx::Disposable RumbleService::Rumble(float lowFrequency, float highFrequency, float durationSeconds) {
  // Rounded to whole milliseconds: 0.25 s gives 250. The check below must precede the integer
  // cast, which is undefined for values out of range.
  const double milliseconds = std::round(static_cast<double>(durationSeconds) * 1000.0);
  if (!std::isfinite(milliseconds) || std::abs(milliseconds) > kMaxMilliseconds)
    throw std::invalid_argument(fmt::format("rumble duration {} s is not a time span", durationSeconds));
  // Otherwise the stop of an earlier rumble would cut this one short.
  pendingStop_.Clear();
  gamepad_ = inputsys::Gamepad::current();
  TryStartMotors(lowFrequency, highFrequency);
  rx::Disposable stop = rx::Timer(std::chrono::milliseconds(static_cast<std::int64_t>(milliseconds)))
                            .Subscribe([this](const std::int64_t&) { Stop(); });
  pendingStop_.Add(stop);
  return stop;
}

void RumbleService::TryStartMotors(float lowFrequency, float highFrequency) {
  const bool keyboardMouse = IsKeyboardMouseCurrent();
  if (gamepad_ && !keyboardMouse && enabled_) {
    gamepad_->SetMotorSpeeds(lowFrequency, highFrequency);
    return;
  }
  if (!logRefusals_) return;
  gamepad_ = inputsys::Gamepad::current();
  engine::Debug::LogWarning(fmt::format("Rumble refused: gamepad {}, keyboard and mouse {}, enabled {}",
                                        gamepad_ != nullptr, keyboardMouse, enabled_));
}

void RumbleService::Stop() {
  if (!gamepad_) return;
  gamepad_->ResetHaptics();
  gamepad_ = nullptr;
  pendingStop_.Clear();
}

void RumbleService::SetMotorSpeeds(float lowFrequency, float highFrequency) {
  gamepad_ = inputsys::Gamepad::current();
  TryStartMotors(lowFrequency, highFrequency);
}

bool RumbleService::HasGamepad() {
  gamepad_ = inputsys::Gamepad::current();
  return gamepad_ != nullptr;
}

bool RumbleService::IsKeyboardMouseCurrent() {
  const inputsys::InputDevice* device = InputHub::GetCurrentDevice();
  // Without this test a null device would equal a missing mouse or keyboard, and rumble would be
  // refused.
  if (!device) return false;
  return device == inputsys::Mouse::current() || device == inputsys::Keyboard::current();
}

void RumbleService::CancelPendingStop() { pendingStop_.Clear(); }

}  // namespace orvane
