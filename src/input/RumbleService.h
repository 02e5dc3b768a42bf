#pragma once

#include "rx/Disposable.h"

namespace inputsys {
class Gamepad;
}

namespace orvane {

// Runs the two motors of the current gamepad for a time. Refused (motors untouched) while there is
// no gamepad, while the player is on keyboard and mouse, or while rumble is switched off; the stop is
// scheduled either way. One instance, created by InputHub::Initialize (InputHub::Rumble()).
class RumbleService {
public:
  RumbleService() = default;
  ~RumbleService();
  RumbleService(const RumbleService&) = delete;
  RumbleService& operator=(const RumbleService&) = delete;

  // Starts the motors when allowed and schedules the stop after the duration (scaled game time,
  // whole milliseconds), replacing a stop already scheduled. Returns the stop's subscription. A
  // duration that is not a finite number of seconds throws std::invalid_argument before anything changes.
  rx::Disposable Rumble(float lowFrequency, float highFrequency, float durationSeconds);
  // Resets the remembered gamepad's motors and forgets it, ending the scheduled stop; nothing
  // without a remembered gamepad.
  void Stop();
  // The allowed-check and motor call of Rumble, leaving the scheduled stop alone.
  void SetMotorSpeeds(float lowFrequency, float highFrequency);
  // Takes the current gamepad; whether there is one.
  bool HasGamepad();
  // Whether the hub's current device is the current mouse or the current keyboard.
  static bool IsKeyboardMouseCurrent();
  // Ends the scheduled stop, leaving the motors as they are.
  void CancelPendingStop();

  inputsys::Gamepad* Gamepad() const { return gamepad_; }
  bool Enabled() const { return enabled_; }
  // Off refuses new requests; a running rumble goes on until its stop.
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool LogRefusals() const { return logRefusals_; }
  void SetLogRefusals(bool log) { logRefusals_ = log; }
  bool StopPending() const { return pendingStop_.Count() > 0; }

private:
  // Starts the motors when allowed; otherwise logs the refusal when asked to.
  void TryStartMotors(float lowFrequency, float highFrequency);

  inputsys::Gamepad* gamepad_ = nullptr;
  rx::CompositeDisposable pendingStop_;
  bool enabled_ = true;
  bool logRefusals_ = false;
};

}  // namespace orvane
