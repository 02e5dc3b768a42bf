/*
 * Carries the state that EventSystem passes to event handlers. The pointer type is long-lived: the
 * system keeps one per pointer id and updates it across move, press and release, so its fields
 * link one call to the next. Axis data is made afresh for a single navigation event.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace ui {

class BaseRaycaster;
class EventSystem;

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

// One hit of a raycast through the UI: which object, found by which raycaster module, how far.
struct RaycastResult {
  engine::Ref<engine::GameObject> gameObject;
  engine::Ref<BaseRaycaster> module;
  float distance = 0;
  float index = 0;
  int depth = 0;
  int sortingLayer = 0;
  int sortingOrder = 0;
  engine::Vector3 worldPosition;
  engine::Vector3 worldNormal;
  engine::Vector2 screenPosition;
  int displayIndex = 0;
  // A default result is not valid, which is how a raycast that hit nothing is represented.
  bool isValid() const { return module && gameObject; }
  void Clear() { *this = RaycastResult(); }
};

// What an event carries to its handlers.
class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
  virtual ~BaseEventData() = default;
  bool used() const { return used_; }
  // Navigate, Submit and Cancel return this flag, so a handler reports that it consumed the event
  // by calling this.
  void Use() { used_ = true; }
  void Reset() { used_ = false; }
  engine::Ref<engine::GameObject> selectedObject() const;
  EventSystem* eventSystem() const { return eventSystem_; }

 private:
  // Not owned, and may be null; selectedObject then returns an empty reference.
  EventSystem* eventSystem_;
  bool used_ = false;
};

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };
  using BaseEventData::BaseEventData;

  engine::Ref<engine::GameObject> pointerEnter;
  engine::Ref<engine::GameObject> pointerPress;
  // The object actually hit by the press, while pointerPress is the one that handles it, possibly
  // a different object.
  engine::Ref<engine::GameObject> rawPointerPress;
  engine::Ref<engine::GameObject> pointerDrag;
  engine::Ref<engine::GameObject> pointerClick;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // Objects that were sent an enter and not yet an exit, including ancestors of pointerEnter.
  std::vector<engine::Ref<engine::GameObject>> hovered;
  // Set on press and cleared when a drag begins, so a drag does not end in a click.
  bool eligibleForClick = false;
  int pointerId = -1;
  engine::Vector2 position;
  engine::Vector2 delta;
  engine::Vector2 pressPosition;
  engine::Vector2 scrollDelta;
  float clickTime = 0;
  int clickCount = 0;
  bool useDragThreshold = true;
  bool dragging = false;
  InputButton button = InputButton::Left;

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
  bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
};

class AxisEventData : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;
  engine::Vector2 moveVector;
  MoveDirection moveDir = MoveDirection::None;
};

}  // namespace ui
