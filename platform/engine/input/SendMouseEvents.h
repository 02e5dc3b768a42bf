#pragma once
#include <string_view>

namespace engine {

// The engine's mouse messages to colliders. Once enabled, every frame before Start and Update the
// collider under the mouse is found (the nearest hit of the ray through the mouse position of the
// deepest enabled camera whose pixel rectangle holds the mouse and whose ray hits something) and its
// game object receives, by message (no receiver needed):
//   OnMouseDown  when the left button went down this frame over it;
//   OnMouseExit  (to the object before) and OnMouseEnter when another collider, or none, is under the mouse.
class SendMouseEvents {
 public:
  static constexpr std::string_view OnMouseDown = "OnMouseDown";
  static constexpr std::string_view OnMouseEnter = "OnMouseEnter";
  static constexpr std::string_view OnMouseExit = "OnMouseExit";

  // Starts the messages, once per process (components that handle them ask at their set-up).
  static void Enable();
  static bool enabled();
  // One pass: the hook runs it every frame.
  static void DoSendMouseEvents();
  // Not started and nothing under the mouse, as in a fresh process.
  static void ResetForTests();
};

}  // namespace engine
