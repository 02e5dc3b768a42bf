/*
 * Polls the mouse once per update and passes moves, presses and releases to the current event
 * system, provided that system sits on the same game object.
 */
#include "ui/StandaloneInputModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "ui/EventSystem.h"

ENGINE_REGISTER_TYPE_NAMED(ui::StandaloneInputModule, StandaloneInputModule)

namespace ui {

void StandaloneInputModule::Update() {
  EventSystem* events = EventSystem::current();
  if (!events || events->gameObjectPtr() != gameObjectPtr()) return;
  const engine::Vector3 mouse = engine::Input::mousePosition();
  const engine::Vector2 position(mouse.x, mouse.y);
  // The flag makes the first update report a move even when the mouse happens to be at the stored
  // starting position.
  if (!pointerKnown_ || position != pointerPosition_) {
    pointerPosition_ = position;
    pointerKnown_ = true;
    events->PointerMove(position);
  }
  using Button = PointerEventData::InputButton;
  const std::pair<int, Button> buttons[] = {{0, Button::Left}, {1, Button::Right}, {2, Button::Middle}};
  // The move above goes out first, so presses land at the new position; a press and release seen
  // in one update are sent in that order.
  for (const auto& [index, button] : buttons) {
    if (engine::Input::GetMouseButtonDown(index)) events->PointerDown(pointerPosition_, button);
    if (engine::Input::GetMouseButtonUp(index)) events->PointerUp(pointerPosition_, button);
  }
}

}  // namespace ui
