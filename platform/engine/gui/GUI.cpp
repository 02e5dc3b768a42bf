/*
 * Runs the immediate-mode GUI by calling OnGUI of the active behaviours once per event, and
 * records the controls drawn instead of rendering them. RunPass builds the event list and points
 * the shared state's current at the event being handled, which the controls read. Button acts on
 * mouse events and Record on the repaint event. Outside a pass current is null, so controls record
 * nothing and report no click.
 */
#include "engine/gui/GUI.h"

#include <deque>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Player.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
struct GuiState {
  GUISkin skin;
  Color color = Color::white();
  bool enabled = true;
  // Points at a local copy inside RunPass, so it must not be kept after OnGUI returns.
  GUIEvent* current = nullptr;
  std::deque<GUIEvent> queue;
  std::vector<GUI::Drawn> drawn;
  bool installed = false;
  // The pressed rectangle outlives the pass, so a press in one frame can be completed by a release
  // in a later one.
  bool hasHot = false;
  Rect hot;
  bool mouseKnown = false;
  Vector2 lastMouse;
};
GuiState& guiState() {
  static GuiState s;
  return s;
}
void Record(const char* control, const Rect& r, const std::string& text, const GUIStyle& style) {
  GuiState& s = guiState();
  // OnGUI runs for every event, so recording just the repaint lists a control once per pass.
  if (s.current && s.current->type == EventType::Repaint)
    s.drawn.push_back(GUI::Drawn{control, r, text, style.fontSize, s.color});
}
// The classic mouse's events of this frame, in GUI space: a drag while a button is held and the mouse
// moved, then each button's press and release.
void AddMouseEvents(std::vector<GUIEvent>& events) {
  GuiState& s = guiState();
  const Vector3 mouse = Input::mousePosition();
  // Input counts y from the bottom: with a height of 600, a mouse y of 100 becomes 500.
  const Vector2 position(mouse.x, static_cast<float>(Screen::height()) - mouse.y);
  // The first pass has no earlier position to compare with, so it reports no movement.
  const bool moved = s.mouseKnown && position != s.lastMouse;
  s.lastMouse = position;
  s.mouseKnown = true;
  for (int button = 0; button < 3; ++button) {
    GUIEvent e;
    e.mousePosition = position;
    e.button = button;
    if (moved && Input::GetMouseButton(button) && !Input::GetMouseButtonDown(button)) {
      e.type = EventType::MouseDrag;
      events.push_back(e);
    }
    // Press goes ahead of release, so a button pressed and released within one frame still makes a
    // full click.
    if (Input::GetMouseButtonDown(button)) {
      e.type = EventType::MouseDown;
      events.push_back(e);
    }
    if (Input::GetMouseButtonUp(button)) {
      e.type = EventType::MouseUp;
      events.push_back(e);
    }
  }
}

}  // namespace

GUIEvent* GUIEvent::current() { return guiState().current; }

GUISkin& GUI::skin() { return guiState().skin; }
Color GUI::color() { return guiState().color; }
void GUI::set_color(Color c) { guiState().color = c; }
bool GUI::enabled() { return guiState().enabled; }
void GUI::set_enabled(bool v) { guiState().enabled = v; }

bool GUI::Button(const Rect& position, const std::string& text) { return Button(position, text, skin().button); }

bool GUI::Button(const Rect& position, const std::string& text, const GUIStyle& style) {
  GuiState& s = guiState();
  Record("Button", position, text, style);
  GUIEvent* e = s.current;
  // Record has already run, so a disabled button is drawn but takes no input.
  if (!e || !s.enabled) return false;
  if (e->type == EventType::MouseDown && position.Contains(e->mousePosition)) {
    s.hasHot = true;
    s.hot = position;
    e->Use();
  } else if (e->type == EventType::MouseUp && s.hasHot && s.hot == position) {
    // Press and release are matched by equal rectangles, so a button that moves in between misses
    // its release. A release outside still ends the press and uses up the event, but returns
    // false.
    s.hasHot = false;
    e->Use();
    return position.Contains(e->mousePosition);
  }
  return false;
}

void GUI::Label(const Rect& position, const std::string& text) { Label(position, text, skin().label); }
void GUI::Label(const Rect& position, const std::string& text, const GUIStyle& style) {
  Record("Label", position, text, style);
}
void GUI::Box(const Rect& position, const std::string& text) { Record("Box", position, text, skin().box); }

void GUI::InstallPass() {
  GuiState& s = guiState();
  // A second hook would run the whole pass twice per frame.
  if (s.installed) return;
  s.installed = true;
  Player::AddHook(Player::Phase::EndOfFrame, [] { RunPass(); });
}

void GUI::QueueMouseDown(Vector2 position, int button) {
  // Queued input needs a pass to consume it, so queueing installs one.
  InstallPass();
  GUIEvent e;
  e.type = EventType::MouseDown;
  e.mousePosition = position;
  e.button = button;
  guiState().queue.push_back(e);
}

void GUI::QueueMouseUp(Vector2 position, int button) {
  InstallPass();
  GUIEvent e;
  e.type = EventType::MouseUp;
  e.mousePosition = position;
  e.button = button;
  guiState().queue.push_back(e);
}

void GUI::QueueClick(Vector2 position, int button) {
  QueueMouseDown(position, button);
  QueueMouseUp(position, button);
}

const std::vector<GUI::Drawn>& GUI::drawn() { return guiState().drawn; }

void GUI::RunPass() {
  GuiState& s = guiState();
  std::vector<GUIEvent> events;
  GUIEvent layout;
  layout.type = EventType::Layout;
  events.push_back(layout);
  AddMouseEvents(events);
  for (const GUIEvent& e : s.queue) events.push_back(e);
  // Emptied before any OnGUI runs, so input queued from inside OnGUI waits for the next pass.
  s.queue.clear();
  GUIEvent repaint;
  repaint.type = EventType::Repaint;
  events.push_back(repaint);
  s.drawn.clear();
  // Gathered once per pass: a behaviour created during it gets its first OnGUI in the next one,
  // while one disabled midway is skipped by the test below.
  const auto behaviours = Object::FindObjectsOfType<MonoBehaviour>();
  for (GUIEvent& e : events) {
    for (const auto& b : behaviours) {
      if (!b || !b->isActiveAndEnabled()) continue;
      GUIEvent copy = e;
      s.current = &copy;
      Player::Guard([&] { b->OnGUI(); });
      // Only the used state is carried over from the copy, so later behaviours see the event as
      // Used and their buttons ignore it, while other edits to the copy are lost.
      if (copy.type == EventType::Used) e.type = EventType::Used;
    }
    s.current = nullptr;
  }
}

}  // namespace engine
