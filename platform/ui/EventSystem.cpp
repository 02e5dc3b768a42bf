/*
 * Turns pointer positions and navigation input into handler calls on UI objects, and keeps track
 * of the selected object. Each pointer call first goes through ProcessMove, which raycasts,
 * updates hovering and advances a drag; press, release and scroll then act on the hit it stored.
 * State between calls lives in a PointerEventData per pointer id, so a release depends on what the
 * matching press recorded. Navigation skips raycasting and goes straight to the selected object.
 */
#include "ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/BaseRaycaster.h"
#include "ui/ExecuteEvents.h"

ENGINE_REGISTER_TYPE_NAMED(ui::EventSystem, EventSystem)

namespace ui {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;

namespace {
// Enabled systems ordered by activation; the last entry is the current one.
std::vector<EventSystem*>& systems() {
  // Never freed: components destroyed during static destruction at exit still find it.
  static auto* list = new std::vector<EventSystem*>();
  return *list;
}
bool Contains(const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& go) {
  return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& x) { return x.raw() == go.raw(); });
}
}  // namespace

engine::Ref<GameObject> BaseEventData::selectedObject() const {
  return eventSystem_ ? eventSystem_->currentSelectedGameObject() : Ref<GameObject>();
}

EventSystem* EventSystem::current() {
  const auto& list = systems();
  return list.empty() ? nullptr : list.back();
}

void EventSystem::set_current(EventSystem* es) {
  auto& list = systems();
  if (!es) return;
  // Removing the entry first prevents duplicates and moves an already listed system to the back.
  // Passing null changes nothing.
  std::erase(list, es);
  list.push_back(es);
}

void EventSystem::OnEnable() { set_current(this); }
// When the current system is disabled, the one activated before it becomes current again.
void EventSystem::OnDisable() { std::erase(systems(), this); }

void EventSystem::Start() {
  // A selection made before Start takes priority over the configured first object.
  if (firstSelected_ && !selected_) SetSelectedGameObject(firstSelected_);
}

void EventSystem::Update() {
  // With several systems enabled, only the current one sends the per-frame update to its
  // selection.
  if (current() != this || !selected_) return;
  BaseEventData data(this);
  ExecuteEvents::Execute<IUpdateSelectedHandler>(selected_, data, &IUpdateSelectedHandler::OnUpdateSelected);
}

void EventSystem::SetSelectedGameObject(const Ref<GameObject>& selected) {
  BaseEventData data(this);
  SetSelectedGameObject(selected, &data);
}

void EventSystem::SetSelectedGameObject(const Ref<GameObject>& selected, BaseEventData* pointer) {
  // Catches OnDeselect and OnSelect handlers that try to change the selection themselves, which
  // would nest one change inside another.
  if (alreadySelecting_) {
    engine::Debug::LogError("Attempting to select " + (selected ? selected->name() : std::string("null")) +
                                " while already selecting an object.",
                            this);
    return;
  }
  if (selected == selected_ && selected.raw() == selected_.raw()) return;
  BaseEventData fallback(this);
  BaseEventData& data = pointer ? *pointer : fallback;
  alreadySelecting_ = true;
  // The destructor lowers the flag on any way out, even if a handler throws; otherwise all later
  // selections would be refused.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{alreadySelecting_};
  // OnDeselect runs while selected_ still holds the old object, and OnSelect runs after the new
  // one is stored, so handlers that query the selection see a matching state.
  ExecuteEvents::Execute<IDeselectHandler>(selected_, data, &IDeselectHandler::OnDeselect);
  selected_ = selected;
  // Clearing the selection does not clear this: selecting A and then null leaves lastSelected_ at
  // A.
  if (selected_) lastSelected_ = selected_;
  ExecuteEvents::Execute<ISelectHandler>(selected_, data, &ISelectHandler::OnSelect);
}

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) {
  raycastResults.clear();
  // Iterates over a copy, so a raycaster that is added or removed during a Raycast call cannot
  // invalidate the loop.
  for (BaseRaycaster* r : std::vector<BaseRaycaster*>(BaseRaycaster::GetRaycasters()))
    if (r->alive() && r->IsActive()) r->Raycast(eventData, raycastResults);
  // Hits from different raycasters are ranked first by the raycasters' own priorities, higher
  // first. After that higher layers, orders and depths win, then the shorter distance, then the
  // lower index. The stable sort keeps the order of discovery for full ties.
  std::stable_sort(raycastResults.begin(), raycastResults.end(), [](const RaycastResult& a, const RaycastResult& b) {
    if (a.module.raw() != b.module.raw()) {
      // A hit without a raycaster gets the lowest priority.
      const int sa = a.module ? a.module->sortOrderPriority() : INT_MIN;
      const int sb = b.module ? b.module->sortOrderPriority() : INT_MIN;
      if (sa != sb) return sa > sb;
      const int ra = a.module ? a.module->renderOrderPriority() : INT_MIN;
      const int rb = b.module ? b.module->renderOrderPriority() : INT_MIN;
      if (ra != rb) return ra > rb;
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depth decides only between hits of the same raycaster.
    if (a.depth != b.depth && a.module.raw() == b.module.raw()) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
  });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  // Looks up without creating, so asking about an unknown pointer returns false and adds no entry.
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && static_cast<bool>(it->second.pointerEnter);
}

PointerEventData& EventSystem::GetPointerData(int pointerId) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) {
    // Map nodes do not move on insertion, so a returned reference stays valid when a handler
    // causes data for another pointer to be created.
    it = pointers_.emplace(pointerId, PointerEventData(this)).first;
    it->second.pointerId = pointerId;
  }
  return it->second;
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, const Ref<GameObject>& newEnter) {
  if (!newEnter || !data.pointerEnter) {
    // Entering from nothing or leaving to nothing has no shared ancestor to keep, so everything
    // hovered gets an exit. The copy protects the loop from handlers that alter the list.
    for (const auto& h : std::vector<Ref<GameObject>>(data.hovered))
      ExecuteEvents::Execute<IPointerExitHandler>(h, data, &IPointerExitHandler::OnPointerExit);
    data.hovered.clear();
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter.raw() == newEnter.raw() && data.pointerEnter) return;
  // The nearest ancestor both objects share keeps its hover.
  GameObject* common = nullptr;
  // Walks up from the old object and, for each ancestor, up from the new one; the first match is
  // the nearest shared one. Moving from child A to child B of one panel exits A and enters B,
  // while the panel keeps its hover.
  for (GameObject* a = data.pointerEnter.get(); a && !common; a = a->Parent())
    for (GameObject* b = newEnter.get(); b; b = b->Parent())
      if (a == b) {
        common = a;
        break;
      }
  for (GameObject* t = data.pointerEnter.get(); t && t != common; t = t->Parent()) {
    Ref<GameObject> go(t);
    ExecuteEvents::Execute<IPointerExitHandler>(go, data, &IPointerExitHandler::OnPointerExit);
    std::erase_if(data.hovered, [t](const Ref<GameObject>& h) { return h.raw() == t; });
  }
  data.pointerEnter = newEnter;
  std::vector<Ref<GameObject>> entered;
  // The chain is collected before any handler runs, so a handler that reparents an object does not
  // change who is entered.
  for (GameObject* t = newEnter.get(); t && t != common; t = t->Parent()) entered.emplace_back(t);
  for (const auto& go : entered) {
    ExecuteEvents::Execute<IPointerEnterHandler>(go, data, &IPointerEnterHandler::OnPointerEnter);
    if (!Contains(data.hovered, go)) data.hovered.push_back(go);
  }
}

void EventSystem::ProcessMove(PointerEventData& data, Vector2 position) {
  // Must come before the position is overwritten, since it measures from the previous event.
  data.delta = position - data.position;
  data.position = position;
  std::vector<RaycastResult> results;
  RaycastAll(data, results);
  data.pointerCurrentRaycast = results.empty() ? RaycastResult() : results.front();
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject);
  // Dragging once the pointer moved past the threshold.
  if (data.pointerDrag && data.eligibleForClick | data.dragging) {
    // Squared lengths avoid a square root. With the default threshold of 10, a move of (6, 8)
    // gives 36 + 64 = 100, which reaches 10 * 10 and starts the drag.
    if (!data.dragging && (!data.useDragThreshold ||
                           (data.pressPosition - position).sqrMagnitude() >=
                               static_cast<float>(pixelDragThreshold_ * pixelDragThreshold_))) {
      ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag, data, &IBeginDragHandler::OnBeginDrag);
      data.dragging = true;
      data.eligibleForClick = false;
    }
    // Tested separately from the start, so the move that begins a drag also delivers its first
    // OnDrag.
    if (data.dragging) ExecuteEvents::Execute<IDragHandler>(data.pointerDrag, data, &IDragHandler::OnDrag);
  }
}

void EventSystem::PointerMove(Vector2 position, int pointerId) {
  ProcessMove(GetPointerData(pointerId), position);
}

void EventSystem::PointerDown(Vector2 position, PointerEventData::InputButton button, int pointerId) {
  PointerEventData& data = GetPointerData(pointerId);
  data.button = button;
  // Refreshes the hit under the pointer first; the press below uses that result.
  ProcessMove(data, position);
  // The data object is reused between events, so a used mark from an earlier one must be dropped.
  data.Reset();
  const Ref<GameObject> over = data.pointerCurrentRaycast.gameObject;
  data.eligibleForClick = true;
  data.delta = Vector2::zero();
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  // Pressing elsewhere than the selected object deselects it.
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(over).raw() != selected_.raw()) SetSelectedGameObject(nullptr, &data);
  Ref<GameObject> press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, data,
                                                                              &IPointerDownHandler::OnPointerDown);
  // An object that handles clicks but not presses still becomes the pressed object.
  if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  const float now = engine::Time::unscaledTime();
  if (press && press.raw() == data.pointerPress.raw() && now - data.clickTime < 0.3f)
    ++data.clickCount;
  else
    data.clickCount = 1;
  data.clickTime = now;
  data.pointerPress = press;
  data.rawPointerPress = over;
  // Remembered so that the release can check it ends on the same click handler.
  data.pointerClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
  // Sent at press time, before any movement, and after useDragThreshold was set to true, so a
  // handler can turn the threshold off for this drag.
  if (data.pointerDrag)
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(data.pointerDrag, data,
                                                            &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::PointerUp(Vector2 position, PointerEventData::InputButton button, int pointerId) {
  PointerEventData& data = GetPointerData(pointerId);
  data.button = button;
  // This move can itself start a drag when the release is far from the press; click eligibility is
  // then gone before the test below.
  ProcessMove(data, position);
  const Ref<GameObject> over = data.pointerCurrentRaycast.gameObject;
  // Goes to the object that took the press, even if the pointer has since left it.
  ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress, data, &IPointerUpHandler::OnPointerUp);
  const Ref<GameObject> clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  // Compares the handlers found rather than the objects hit, so press and release may land on
  // different objects that share one click handler.
  if (data.pointerClick && data.pointerClick.raw() == clickHandler.raw() && data.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(data.pointerClick, data, &IPointerClickHandler::OnPointerClick);
  if (data.pointerDrag && data.dragging) {
    // The object under the pointer gets its drop before the dragged one is told the drag ended,
    // and both still see pointerDrag and dragging set.
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, data, &IDropHandler::OnDrop);
    ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag, data, &IEndDragHandler::OnEndDrag);
  }
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerClick = nullptr;
  data.pointerDrag = nullptr;
  data.dragging = false;
}

void EventSystem::Click(Vector2 position, PointerEventData::InputButton button, int pointerId) {
  PointerDown(position, button, pointerId);
  PointerUp(position, button, pointerId);
}

void EventSystem::Scroll(Vector2 position, Vector2 delta, int pointerId) {
  PointerEventData& data = GetPointerData(pointerId);
  ProcessMove(data, position);
  data.scrollDelta = delta;
  ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject, data,
                                                  &IScrollHandler::OnScroll);
  // The delta lasts only for this call, so IsScrolling is false again for later events.
  data.scrollDelta = Vector2::zero();
}

bool EventSystem::Navigate(MoveDirection direction) {
  if (!sendNavigationEvents_ || !selected_ || direction == MoveDirection::None) return false;
  AxisEventData data(this);
  data.moveDir = direction;
  switch (direction) {
    case MoveDirection::Left: data.moveVector = Vector2::left(); break;
    case MoveDirection::Right: data.moveVector = Vector2::right(); break;
    case MoveDirection::Up: data.moveVector = Vector2::up(); break;
    case MoveDirection::Down: data.moveVector = Vector2::down(); break;
    case MoveDirection::None: break;
  }
  ExecuteEvents::Execute<IMoveHandler>(selected_, data, &IMoveHandler::OnMove);
  // True only if a handler called Use; a handler that ran without doing so still gives false.
  return data.used();
}

bool EventSystem::Submit() {
  // As in Navigate and Cancel, nothing is sent when navigation events are off or nothing is
  // selected.
  if (!sendNavigationEvents_ || !selected_) return false;
  BaseEventData data(this);
  ExecuteEvents::Execute<ISubmitHandler>(selected_, data, &ISubmitHandler::OnSubmit);
  return data.used();
}

bool EventSystem::Cancel() {
  if (!sendNavigationEvents_ || !selected_) return false;
  BaseEventData data(this);
  ExecuteEvents::Execute<ICancelHandler>(selected_, data, &ICancelHandler::OnCancel);
  return data.used();
}

}  // namespace ui
