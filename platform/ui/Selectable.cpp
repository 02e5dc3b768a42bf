/*
 * Tracks whether a control is pressed, hovered, selected or disabled, shows that state on its
 * graphic, and finds the neighbour to move to. Pointer and selection events update a flag and then
 * call OnSetProperty, which ranks the flags into a single state and passes it to
 * DoStateTransition. Enabled instances sit in one shared list, which OnEnable fills, OnDisable and
 * OnDestroy empty, and the directional search scans. OnMove picks a neighbour and Navigate asks
 * the event system to select it; hasSelection_ is not set there but in OnSelect.
 */
#include "ui/Selectable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

ENGINE_REGISTER_TYPE_NAMED(ui::Selectable, Selectable)

namespace ui {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;

namespace {
// Holds plain pointers that own nothing, so an instance must be erased before its memory goes
// away.
std::vector<Selectable*>& selectables() {
  // Never freed: components destroyed during static destruction at exit still find it.
  static auto* list = new std::vector<Selectable*>();
  return *list;
}

// Finds where a ray from the rect's centre along dir meets its edge, in the rect's local space.
// Dividing by the larger component makes that one exactly 1 or -1, so the point lands on a side.
// For a 100 by 40 rect centred on the origin, (0.6, 0.8) becomes (0.75, 1) and gives (37.5, 20) on
// the top edge. A zero dir skips the division and gives the centre; a null rect gives the origin.
Vector3 PointOnRectEdge(const RectTransform* rect, Vector2 dir) {
  if (!rect) return Vector3::zero();
  if (dir != Vector2::zero()) dir = dir / std::max(std::abs(dir.x), std::abs(dir.y));
  const engine::Rect r = rect->rect();
  const Vector2 p = r.center() + Vector2::Scale(r.size(), dir * 0.5f);
  return Vector3(p.x, p.y, 0);
}
}  // namespace

// This is the live list, not a copy. Enabling or disabling a selectable while looping over it
// changes the vector and can invalidate the iterators.
const std::vector<Selectable*>& Selectable::allSelectablesArray() { return selectables(); }
int Selectable::allSelectableCountActive() { return static_cast<int>(selectables().size()); }

int Selectable::AllSelectablesNoAlloc(std::vector<Ref<Selectable>>& out) {
  const auto& list = selectables();
  // The vector's size counts, not its capacity: with 10 active and a size of 4, four are written,
  // and an empty vector gets none. Slots past the returned count keep their old contents.
  const size_t n = std::min(out.size(), list.size());
  for (size_t i = 0; i < n; ++i) out[i] = Ref<Selectable>(list[i]);
  return static_cast<int>(n);
}

Ref<Image> Selectable::image() const { return targetGraphic_.As<Image>(); }
void Selectable::set_image(const Ref<Image>& i) { targetGraphic_ = i; }

void Selectable::set_interactable(bool v) {
  if (interactable_ == v) return;
  interactable_ = v;
  if (!v) {
    EventSystem* es = EventSystem::current();
    // Drops the selection only if this object holds it, so disabling one control does not deselect
    // another.
    if (es && es->currentSelectedGameObject().raw() == gameObjectPtr()) es->SetSelectedGameObject(nullptr);
  }
  OnSetProperty();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObjectPtr()); }

// The order of the tests is the priority. A control that is both pressed and hovered reports
// Pressed, a selected one under the pointer reports Selected, and one that is not interactable
// reports Disabled whatever its flags say.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (isPointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (isPointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Awake() {
  // A graphic that was already assigned wins; the one on the same object is only a fallback.
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  auto& list = selectables();
  // The search keeps an instance from being listed twice, which would make the active count too
  // high.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  EventSystem* es = EventSystem::current();
  // OnDisable cleared this flag, so it is read again from the event system in case this object is
  // the selected one.
  hasSelection_ = es && es->currentSelectedGameObject().raw() == gameObjectPtr();
  DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() {
  std::erase(selectables(), this);
  // The flags are reset even when the whole object is inactive, although DoStateTransition then
  // returns before touching the graphic. Without the reset, a control disabled while pressed would
  // come back still pressed.
  InstantClearState();
}

// Erasing a pointer that is no longer listed does nothing, so running after OnDisable does no
// harm.
void Selectable::OnDestroy() { std::erase(selectables(), this); }

void Selectable::InstantClearState() {
  isPointerInside_ = isPointerDown_ = hasSelection_ = false;
  DoStateTransition(SelectionState::Normal, true);
}

// Works in two steps: the first switch picks a colour, sprite and trigger for the state, and the
// second applies just the one that the transition kind uses. On an inactive object it returns at
// once and lastTrigger_ keeps its value.
void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (!gameObjectPtr() || !gameObjectPtr()->activeInHierarchy()) return;
  engine::Color tint = colors_.normalColor;
  Ref<engine::Sprite> sprite;
  std::string trigger = animationTriggers_.normalTrigger;
  switch (state) {
    // Normal has no sprite of its own, so a sprite swap passes an empty reference and replaces the
    // override left by the previous state.
    case SelectionState::Normal: break;
    case SelectionState::Highlighted:
      tint = colors_.highlightedColor;
      sprite = spriteState_.highlightedSprite;
      trigger = animationTriggers_.highlightedTrigger;
      break;
    case SelectionState::Pressed:
      tint = colors_.pressedColor;
      sprite = spriteState_.pressedSprite;
      trigger = animationTriggers_.pressedTrigger;
      break;
    case SelectionState::Selected:
      tint = colors_.selectedColor;
      sprite = spriteState_.selectedSprite;
      trigger = animationTriggers_.selectedTrigger;
      break;
    case SelectionState::Disabled:
      tint = colors_.disabledColor;
      sprite = spriteState_.disabledSprite;
      trigger = animationTriggers_.disabledTrigger;
      break;
  }
  switch (transition_) {
    case Transition::ColorTint:
      if (targetGraphic_)
        targetGraphic_->CrossFadeColor(tint * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration, true,
                                       true);
      break;
    case Transition::SpriteSwap:
      if (auto img = image()) img->set_overrideSprite(sprite);
      break;
    case Transition::Animation: lastTrigger_ = trigger; break;
    case Transition::None: break;
  }
}

void Selectable::Select() {
  EventSystem* es = EventSystem::current();
  // A request made while the event system is already changing the selection is dropped, not
  // queued.
  if (!es || es->alreadySelecting()) return;
  es->SetSelectedGameObject(gameObject());
}

// Scores the listed selectables by their centre's position relative to a point on this rect's
// edge. The score ahead is dot / squared distance, which favours near and well-aligned targets.
// Going right, a centre at (100, 0) scores 100 / 10000 = 0.01, and one at (50, 50) scores 50 /
// 5000 = 0.01 too; on such a tie the one enabled first stays, since the comparison is strict.
// Returns an empty reference if nothing qualifies.
Ref<Selectable> Selectable::FindSelectable(Vector3 dir) const {
  dir = dir.normalized();
  const engine::Transform* t = transformPtr();
  // The edge point is computed in local space, so the world direction is first turned by the
  // inverse rotation; TransformPoint then brings the point back to world space.
  const Vector3 localDir = engine::Quaternion::Inverse(t->rotation()) * dir;
  const Vector3 pos = t->TransformPoint(PointOnRectEdge(dynamic_cast<const RectTransform*>(t), Vector2(localDir)));
  float maxScore = -std::numeric_limits<float>::infinity();
  float maxFurthestScore = -std::numeric_limits<float>::infinity();
  const bool wantsWrapAround = navigation_.wrapAround && (navigation_.mode == Navigation::Mode::Vertical ||
                                                          navigation_.mode == Navigation::Mode::Horizontal);
  Selectable* bestPick = nullptr;
  Selectable* bestFurthestPick = nullptr;
  for (Selectable* sel : selectables()) {
    // Seen from the edge point, this rect's own centre lies behind, so without this test wrapping
    // could pick the control itself.
    if (sel == this) continue;
    if (!sel->IsInteractable() || sel->navigation_.mode == Navigation::Mode::None) continue;
    const auto* selRect = dynamic_cast<const RectTransform*>(sel->transformPtr());
    const Vector2 c = selRect ? selRect->rect().center() : Vector2::zero();
    const Vector3 myVector = sel->transformPtr()->TransformPoint(Vector3(c.x, c.y, 0)) - pos;
    const float dot = Vector3::Dot(dir, myVector);
    if (wantsWrapAround && dot < 0) {
      // Behind the edge point the score grows with distance, so wrapping goes to the far end: at
      // 300 units straight back it is 300 * 90000, at 100 units only 100 * 10000.
      const float score = -dot * myVector.sqrMagnitude();
      if (score > maxFurthestScore) {
        maxFurthestScore = score;
        bestFurthestPick = sel;
      }
      continue;
    }
    // Also skips a centre that coincides with the edge point, which would make the division below
    // 0 / 0.
    if (dot <= 0) continue;
    const float score = dot / myVector.sqrMagnitude();
    if (score > maxScore) {
      maxScore = score;
      bestPick = sel;
    }
  }
  // Wrapping is a last resort: any candidate ahead, however poor its score, beats the furthest one
  // behind.
  if (wantsWrapAround && !bestPick) bestPick = bestFurthestPick;
  return bestPick ? Ref<Selectable>(bestPick) : Ref<Selectable>();
}

namespace {
// Tests the mode as bits, 1 for horizontal and 2 for vertical. Automatic is 3 and passes both
// tests, while Vertical is 2 and fails the horizontal one.
bool Has(Navigation::Mode m, int flag) { return (static_cast<int>(m) & flag) != 0 && m != Navigation::Mode::Explicit; }
}  // namespace

Ref<Selectable> Selectable::FindSelectableOnLeft() const {
  if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnLeft;
  // Left is taken in the object's own frame. On a control turned a quarter counterclockwise, it
  // points down in the world.
  if (Has(navigation_.mode, 1)) return FindSelectable(transformPtr()->rotation() * Vector3::left());
  return {};
}
Ref<Selectable> Selectable::FindSelectableOnRight() const {
  if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnRight;
  if (Has(navigation_.mode, 1)) return FindSelectable(transformPtr()->rotation() * Vector3::right());
  return {};
}
Ref<Selectable> Selectable::FindSelectableOnUp() const {
  if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnUp;
  if (Has(navigation_.mode, 2)) return FindSelectable(transformPtr()->rotation() * Vector3::up());
  return {};
}
Ref<Selectable> Selectable::FindSelectableOnDown() const {
  if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnDown;
  if (Has(navigation_.mode, 2)) return FindSelectable(transformPtr()->rotation() * Vector3::down());
  return {};
}

void Selectable::Navigate(AxisEventData& eventData, const Ref<Selectable>& sel) {
  // Explicit neighbours come back unfiltered, so one may be empty or inactive here. The event is
  // then left unused and the selection stays put.
  if (!sel || !sel->IsActive()) return;
  eventData.Use();
  if (EventSystem* es = eventData.eventSystem() ? eventData.eventSystem() : EventSystem::current())
    es->SetSelectedGameObject(sel->gameObject(), &eventData);
}

void Selectable::OnMove(AxisEventData& eventData) {
  switch (eventData.moveDir) {
    case MoveDirection::Right: Navigate(eventData, FindSelectableOnRight()); break;
    case MoveDirection::Up: Navigate(eventData, FindSelectableOnUp()); break;
    case MoveDirection::Left: Navigate(eventData, FindSelectableOnLeft()); break;
    case MoveDirection::Down: Navigate(eventData, FindSelectableOnDown()); break;
    case MoveDirection::None: break;
  }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable() && navigation_.mode != Navigation::Mode::None)
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject(), &eventData);
  // Set even when the control is not interactable; the state still reads Disabled, because that
  // test comes first.
  isPointerDown_ = true;
  OnSetProperty();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  // Matches OnPointerDown, so releasing another button does not end a left press.
  if (eventData.button != PointerEventData::InputButton::Left) return;
  isPointerDown_ = false;
  OnSetProperty();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  isPointerInside_ = true;
  OnSetProperty();
}

void Selectable::OnPointerExit(PointerEventData&) {
  isPointerInside_ = false;
  OnSetProperty();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  OnSetProperty();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  OnSetProperty();
}

}  // namespace ui
