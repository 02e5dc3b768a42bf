/*
 * Keeps the list of enabled raycasters and finds which graphics of a canvas lie under the pointer.
 * Enabling and disabling a raycaster maintain the list that GetRaycasters exposes.
 * GraphicRaycaster takes its camera and priorities from the Canvas on its own object; its Raycast
 * numbers the graphics in hierarchy order, keeps those that are hit, and appends them to the
 * caller's list with the topmost first.
 */
#include "ui/BaseRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/Canvas.h"
#include "ui/CanvasRenderer.h"
#include "ui/Graphic.h"
#include "ui/RectTransform.h"
#include "ui/RectTransformUtility.h"

ENGINE_REGISTER_TYPE_NAMED(ui::GraphicRaycaster, GraphicRaycaster)

namespace ui {

namespace {
std::vector<BaseRaycaster*>& raycasters() {
  // Never freed: components destroyed during static destruction at exit still find it.
  static auto* list = new std::vector<BaseRaycaster*>();
  return *list;
}
}  // namespace

const std::vector<BaseRaycaster*>& BaseRaycaster::GetRaycasters() { return raycasters(); }

void BaseRaycaster::OnEnable() {
  auto& list = raycasters();
  // Enabling twice must not list the raycaster twice, or walking the list would visit it twice.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void BaseRaycaster::OnDisable() { std::erase(raycasters(), this); }

engine::Ref<engine::Camera> GraphicRaycaster::eventCamera() const {
  const auto c = GetComponent<Canvas>();
  return c ? c->eventCamera() : engine::Ref<engine::Camera>();
}

int GraphicRaycaster::sortOrderPriority() const {
  const auto c = GetComponent<Canvas>();
  // Only an overlay canvas gives a real priority; without a canvas or in another mode INT_MIN
  // ranks lowest. This one uses the canvas's own order, renderOrderPriority that of its root.
  return c && c->renderMode() == RenderMode::ScreenSpaceOverlay ? c->sortingOrder() : INT_MIN;
}

int GraphicRaycaster::renderOrderPriority() const {
  const auto c = GetComponent<Canvas>();
  return c && c->renderMode() == RenderMode::ScreenSpaceOverlay ? c->rootCanvas()->sortingOrder() : INT_MIN;
}

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
  const auto canvas = GetComponent<Canvas>();
  if (!canvas) return;
  const engine::Ref<engine::Camera> cam = eventCamera();
  const engine::Vector2 point = eventData.position;
  // Draw order is hierarchy order: later graphics lie on top.
  const auto graphics = canvas->GetComponentsInChildren<Graphic>();
  struct Hit {
    Graphic* g;
    int depth;
  };
  std::vector<Hit> hits;
  int depth = 0;
  for (const auto& g : graphics) {
    // Every graphic is counted, also those skipped below, so a depth is a place in the hierarchy:
    // if the second of three is no raycast target, the hits have depths 3 and 1. The renderer gets
    // its depth before the filters for the same reason.
    ++depth;
    if (CanvasRenderer* r = g->canvasRenderer()) r->set_absoluteDepth(depth);
    if (!g->raycastTarget() || !g->isActiveAndEnabled()) continue;
    if (CanvasRenderer* r = g->canvasRenderer(); r && r->cull()) continue;
    if (!RectTransformUtility::RectangleContainsScreenPoint(g->rectTransform(), point, cam)) continue;
    if (!g->Raycast(point, cam)) continue;
    hits.push_back(Hit{g.get(), depth});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });
  for (const Hit& h : hits) {
    if (ignoreReversedGraphics_) {
      const engine::Vector3 forward = h.g->transformPtr()->rotation() * engine::Vector3::forward();
      // Compares with the world's forward axis, not the camera's view. A graphic turned 180
      // degrees about y gives -1 and is dropped; one exactly edge-on gives 0 and is kept.
      if (engine::Vector3::Dot(engine::Vector3::forward(), forward) < 0) continue;
    }
    RaycastResult r;
    r.gameObject = h.g->gameObject();
    r.module = engine::Ref<BaseRaycaster>(this);
    r.depth = h.depth;
    r.sortingLayer = canvas->sortingLayerID();
    r.sortingOrder = canvas->sortingOrder();
    r.screenPosition = point;
    r.displayIndex = canvas->targetDisplay();
    engine::Vector3 world;
    if (RectTransformUtility::ScreenPointToWorldPointInRectangle(h.g->rectTransform(), point, cam, world)) {
      r.worldPosition = world;
    }
    r.worldNormal = h.g->transformPtr()->rotation() * engine::Vector3::back();
    // Continues the numbering of results already in the list: with four present, the first hit
    // here gets index 4.
    r.index = static_cast<float>(resultAppendList.size());
    resultAppendList.push_back(r);
  }
}

}  // namespace ui
