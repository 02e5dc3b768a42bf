#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class EventType {
  MouseDown = 0, MouseUp = 1, MouseMove = 2, MouseDrag = 3, KeyDown = 4, KeyUp = 5, ScrollWheel = 6,
  Repaint = 7, Layout = 8, Used = 12
};

// The immediate-mode GUI's current event (the engine's Event.current; valid while OnGUI runs). Named apart
// from engine::Event, the multicast event.
class GUIEvent {
 public:
  EventType type = EventType::Repaint;
  Vector2 mousePosition;  // GUI space: origin at the top left, y down
  int button = 0;
  int keyCode = 0;
  char32_t character = 0;
  void Use() { type = EventType::Used; }
  static GUIEvent* current();
};

struct GUIStyleState {
  Color textColor = Color::white();
};

enum class TextAnchorIM { UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                          LowerCenter, LowerRight };

struct GUIStyle {
  int fontSize = 0;  // 0: the default size
  TextAnchorIM alignment = TextAnchorIM::UpperLeft;
  bool wordWrap = false;
  bool richText = true;
  GUIStyleState normal;
  std::string name;
};

struct GUISkin {
  GUIStyle label{0, TextAnchorIM::UpperLeft, true, true, {}, "label"};
  GUIStyle button{0, TextAnchorIM::MiddleCenter, false, true, {}, "button"};
  GUIStyle box{0, TextAnchorIM::UpperCenter, false, true, {}, "box"};
};

// The immediate-mode GUI, headless: OnGUI of every active behaviour runs at the end of each frame
// once the pass is installed, with a layout event, the classic mouse's drags, presses and releases of
// the frame, each queued input event, then a repaint event.
// Controls drawn in the repaint event are recorded; a button reports a click on the mouse-up event
// that follows a mouse-down inside it.
class GUI {
 public:
  struct Drawn {
    std::string control;  // "Label", "Button" or "Box"
    Rect position;
    std::string text;
    int fontSize;
    Color color;
  };

  static bool Button(const Rect& position, const std::string& text);
  static bool Button(const Rect& position, const std::string& text, const GUIStyle& style);
  static void Label(const Rect& position, const std::string& text);
  static void Label(const Rect& position, const std::string& text, const GUIStyle& style);
  static void Box(const Rect& position, const std::string& text);
  static GUISkin& skin();
  static Color color();
  static void set_color(Color c);
  static bool enabled();
  static void set_enabled(bool v);

  // Runs OnGUI at the end of every frame from now on (idempotent).
  static void InstallPass();
  // Input for the next pass, in GUI coordinates.
  static void QueueMouseDown(Vector2 position, int button = 0);
  static void QueueMouseUp(Vector2 position, int button = 0);
  static void QueueClick(Vector2 position, int button = 0);
  // What the last repaint drew.
  static const std::vector<Drawn>& drawn();
  // Runs one pass now.
  static void RunPass();
};

}  // namespace engine
