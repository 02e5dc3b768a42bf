#pragma once
#include <optional>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Touch;

// The devices the classic input functions read. The engine has none of its own: an input kit
// registers one with Input::SetSource (the input-system stand-in does when it is loaded). Without a
// source every key reads up and every value zero.
class IInputSource {
 public:
  virtual ~IInputSource() = default;
  // Called once, before the classic axes start easing, so that the devices latch first in a frame.
  virtual void Attach() = 0;
  // Whether the key, mouse button or joystick button of the code is held now, or was held in the
  // previous frame; false when no device has it.
  virtual bool KeyHeld(KeyCode code, bool previousFrame) = 0;
  // Any keyboard key, or the left, right or middle mouse button: held now; pressed in this frame.
  virtual bool AnyKeyHeld() = 0;
  virtual bool AnyKeyPressedThisFrame() = 0;
  // The mouse's position, movement and scroll, the gamepad's left stick (zero without the device).
  virtual Vector2 MousePosition() = 0;
  virtual Vector2 MouseDelta() = 0;
  virtual Vector2 MouseScroll() = 0;
  virtual Vector2 LeftStick() = 0;
  // The touches that have a phase, in finger order; none past the last.
  virtual int TouchCount() = 0;
  virtual std::optional<Touch> GetTouch(int index) = 0;
  virtual Vector3 Acceleration() = 0;
};

}  // namespace engine
