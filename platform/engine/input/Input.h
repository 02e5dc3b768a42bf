#pragma once
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int32_t fingerId = 0;
  Vector2 position{};
  Vector2 deltaPosition{};
  TouchPhase phase = TouchPhase::Began;
  int32_t tapCount = 1;
};

class IInputSource;

// The engine's classic input functions, read from the devices of the registered input source (the
// input-system stand-in registers its current devices; see IInputSource).
// Axes: "Horizontal", "Vertical" (arrow keys, WASD, the gamepad's left stick), "Mouse X", "Mouse Y",
// "Mouse ScrollWheel". Buttons: "Fire1" (left ctrl, left mouse, gamepad south), "Fire2" (left alt,
// right mouse, gamepad east), "Fire3" (left shift, middle mouse, gamepad west), "Jump" (space, gamepad
// north), "Submit" (return, keypad enter, gamepad south), "Cancel" (escape, gamepad east).
// GetAxis eases key axes toward their target (sensitivity and gravity 3 per second, snapping on reversal);
// GetAxisRaw gives -1, 0 or 1 for keys. An unknown axis or button name throws std::invalid_argument.
class Input {
 public:
  // The devices read from now on (null: none). The source is not owned; it outlives its use.
  static void SetSource(IInputSource* source);
  static IInputSource* source();
  // Every eased axis back at rest (tests running one after another in one process).
  static void ResetForTests();

  static float GetAxis(std::string_view axisName);
  static float GetAxisRaw(std::string_view axisName);
  static bool GetButton(std::string_view buttonName);
  static bool GetButtonDown(std::string_view buttonName);
  static bool GetButtonUp(std::string_view buttonName);
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // By key name ("space", "a", "left shift", "up", "mouse 0"); an unknown name throws std::invalid_argument.
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool anyKey();
  static bool anyKeyDown();
  static Vector3 mousePosition();
  static Vector2 mouseScrollDelta();
  static int touchCount();
  // Throws std::out_of_range for an index at or past touchCount().
  static Touch GetTouch(int index);
  static Vector3 acceleration();
};

}  // namespace engine
