/*
 * Queues elements that need a layout or graphic rebuild and processes both queues in one
 * PerformUpdate call. The queues and the two rebuilding flags are one static registry shared by
 * all callers. PerformUpdate swaps a queue into a local vector before walking it, so elements may
 * register during the walk without invalidating it.
 */
#include "ui/CanvasUpdateRegistry.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Player.h"

namespace ui {

namespace {
struct Queued {
  ICanvasElement* element;
  std::shared_ptr<engine::detail::Liveness> live;
  // Liveness is tested first because a dead element must not be dereferenced. Elements that are
  // not engine objects have no liveness record and rely on IsDestroyed alone.
  bool alive() const { return (!live || live->alive) && !element->IsDestroyed(); }
};
struct Registry {
  std::vector<Queued> layout, graphic;
  bool rebuildingLayout = false, rebuildingGraphics = false;
};
Registry& registry() {
  static Registry r;
  return r;
}
std::shared_ptr<engine::detail::Liveness> LiveOf(ICanvasElement* e) {
  auto* o = dynamic_cast<engine::Object*>(e);
  return o ? o->liveness() : nullptr;
}
bool Add(std::vector<Queued>& q, ICanvasElement* e) {
  if (!e) return false;
  // An element is queued once; a repeated request returns false.
  for (const Queued& x : q)
    if (x.element == e) return false;
  q.push_back(Queued{e, LiveOf(e)});
  return true;
}
int Depth(const ICanvasElement* e) {
  int d = 0;
  for (const engine::Transform* t = e->elementTransform(); t && t->parentPtr(); t = t->parentPtr()) ++d;
  return d;
}
}  // namespace

bool CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
  return Add(registry().layout, element);
}
bool CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(ICanvasElement* element) {
  // Graphic requests are refused during the graphic pass, whereas layout requests made during the
  // layout pass wait for the next update.
  if (registry().rebuildingGraphics) return false;
  return Add(registry().graphic, element);
}
void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement* element) {
  auto& r = registry();
  std::erase_if(r.layout, [element](const Queued& q) { return q.element == element; });
  std::erase_if(r.graphic, [element](const Queued& q) { return q.element == element; });
}
bool CanvasUpdateRegistry::IsRebuildingLayout() { return registry().rebuildingLayout; }
bool CanvasUpdateRegistry::IsRebuildingGraphics() { return registry().rebuildingGraphics; }

void CanvasUpdateRegistry::PerformUpdate() {
  auto& r = registry();
  r.rebuildingLayout = true;
  std::vector<Queued> layout;
  layout.swap(r.layout);
  std::erase_if(layout, [](const Queued& q) { return !q.alive(); });
  // Parents have a smaller depth, so they are rebuilt before their children; equal depths keep
  // registration order.
  std::stable_sort(layout.begin(), layout.end(),
                   [](const Queued& a, const Queued& b) { return Depth(a.element) < Depth(b.element); });
  // Every element finishes one step before the next step starts. Life is checked again each time
  // because a Rebuild may destroy another element.
  for (int step = 0; step <= static_cast<int>(CanvasUpdate::PostLayout); ++step)
    for (const Queued& q : layout)
      if (q.alive()) engine::Player::Guard([&] { q.element->Rebuild(static_cast<CanvasUpdate>(step)); });
  for (const Queued& q : layout)
    if (q.alive()) q.element->LayoutComplete();
  r.rebuildingLayout = false;

  r.rebuildingGraphics = true;
  std::vector<Queued> graphic;
  // Taken after the layout pass, so graphics that layout registered are rebuilt in this same
  // update.
  graphic.swap(r.graphic);
  for (int step = static_cast<int>(CanvasUpdate::PreRender); step <= static_cast<int>(CanvasUpdate::LatePreRender);
       ++step)
    for (const Queued& q : graphic)
      if (q.alive()) engine::Player::Guard([&] { q.element->Rebuild(static_cast<CanvasUpdate>(step)); });
  for (const Queued& q : graphic)
    if (q.alive()) q.element->GraphicUpdateComplete();
  r.rebuildingGraphics = false;
}

}  // namespace ui
