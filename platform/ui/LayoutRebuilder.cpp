/*
 * Finds the topmost layout group around a changed rect, queues one rebuilder per such root, and
 * runs the layout passes when the canvas update calls Rebuild. Rebuild alternates Calculate, which
 * visits children before their parent, with Control, which visits the parent first. Queued
 * rebuilders live in one static pool, while the registry gets raw pointers to them. The size
 * queries at the end read the same layout elements without touching the queue.
 */
#include "ui/LayoutRebuilder.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "ui/ILayoutElement.h"

namespace ui {

namespace {
bool Usable(const engine::Component* c) {
  if (!c->alive()) return false;
  auto* b = dynamic_cast<const engine::Behaviour*>(c);
  return !b || b->isActiveAndEnabled();
}
template <class T>
std::vector<T*> Find(const engine::GameObject* go) {
  std::vector<T*> out;
  if (!go) return out;
  for (const auto& c : go->components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && Usable(c.get())) out.push_back(t);
  return out;
}
bool HasGroup(const engine::Transform* t) { return t && !Find<ILayoutGroup>(t->gameObjectPtr()).empty(); }

void Calculate(RectTransform* rect, const std::function<void(ILayoutElement*)>& fn) {
  engine::GameObject* go = rect->gameObjectPtr();
  if (!go || !go->activeInHierarchy()) return;
  // Only a group's children are measured, and before the group itself, whose own input builds on
  // theirs.
  if (HasGroup(rect))
    for (engine::Transform* child : std::vector<engine::Transform*>(rect->children()))
      if (auto* r = dynamic_cast<RectTransform*>(child)) Calculate(r, fn);
  for (ILayoutElement* e : Find<ILayoutElement>(go)) fn(e);
}

void Control(RectTransform* rect, const std::function<void(ILayoutController*)>& fn) {
  engine::GameObject* go = rect->gameObjectPtr();
  if (!go || !go->activeInHierarchy()) return;
  const auto controllers = Find<ILayoutController>(go);
  if (controllers.empty()) return;
  // Self controllers go first: they size this rect, and the others then arrange children inside
  // the new size.
  for (ILayoutController* c : controllers)
    if (dynamic_cast<ILayoutSelfController*>(c)) fn(c);
  for (ILayoutController* c : controllers)
    if (!dynamic_cast<ILayoutSelfController*>(c)) fn(c);
  for (engine::Transform* child : std::vector<engine::Transform*>(rect->children()))
    if (auto* r = dynamic_cast<RectTransform*>(child)) Control(r, fn);
}

// Held by unique_ptr so that a rehash of the map does not move a rebuilder the registry points to.
std::unordered_map<const RectTransform*, std::unique_ptr<LayoutRebuilder>>& pool() {
  static std::unordered_map<const RectTransform*, std::unique_ptr<LayoutRebuilder>> p;
  return p;
}

// Negative values count as unset. The highest priority wins, and a tie goes to the larger value:
// 50 at priority 0, then 30 and 40 at priority 1, give 40.
float Property(const RectTransform* rect, float (ILayoutElement::*get)() const, float fallback) {
  if (!rect) return 0;
  float value = fallback;
  int priority = std::numeric_limits<int>::min();
  for (ILayoutElement* e : Find<ILayoutElement>(rect->gameObjectPtr())) {
    const float v = (e->*get)();
    if (v < 0) continue;
    if (e->layoutPriority() > priority) {
      priority = e->layoutPriority();
      value = v;
    } else if (e->layoutPriority() == priority && v > value) {
      value = v;
    }
  }
  return value;
}
}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (!rect || !rect->alive()) return;
  RectTransform* root = rect;
  for (auto* p = dynamic_cast<RectTransform*>(rect->parentPtr()); p && HasGroup(p);
       p = dynamic_cast<RectTransform*>(p->parentPtr()))
    root = p;
  // Without a group above or a controller of its own, the rect has no layout to run.
  if (Find<ILayoutController>(root->gameObjectPtr()).empty() && root == rect) return;
  auto& p = pool();
  // Dead entries go before the lookup, or a new rect at a reused address would get a rebuilder
  // whose root is gone. Unregistering comes first because erasing frees the object.
  std::erase_if(p, [](const auto& kv) {
    if (!kv.second->IsDestroyed()) return false;
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(kv.second.get());
    return true;
  });
  auto& slot = p[root];
  if (!slot) slot = std::make_unique<LayoutRebuilder>(root);
  CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(slot.get());
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (!rect) return;
  LayoutRebuilder(rect).Rebuild(CanvasUpdate::Layout);
}

void LayoutRebuilder::Rebuild(CanvasUpdate executing) {
  if (executing != CanvasUpdate::Layout || !root_) return;
  RectTransform* r = root_.get();
  Calculate(r, [](ILayoutElement* e) { e->CalculateLayoutInputHorizontal(); });
  Control(r, [](ILayoutController* c) { c->SetLayoutHorizontal(); });
  // Heights come after widths are set, since a height can depend on the width, as with wrapped
  // text.
  Calculate(r, [](ILayoutElement* e) { e->CalculateLayoutInputVertical(); });
  Control(r, [](ILayoutController* c) { c->SetLayoutVertical(); });
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return Property(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0);
}
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  const float pref =
      Property(rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0);
  // A minimum of 80 lifts a preferred 50 to 80.
  return std::max(GetMinSize(rect, axis), pref);
}
float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return Property(rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0);
}

}  // namespace ui
