/*
 * Fits root screen-space canvases to the display and drives the canvas update of each frame.
 * Enabling a canvas lists it and installs one PostLateUpdate hook for all canvases. That hook
 * syncs the root rects, lets CanvasUpdateRegistry do its pending work and then raises
 * willRenderCanvases; ForceUpdateCanvases runs the same pass at once. Changing the render mode or
 * scale syncs the rect immediately.
 */
#include "ui/Canvas.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Player.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/CanvasUpdateRegistry.h"
#include "ui/RectTransform.h"

ENGINE_REGISTER_TYPE_NAMED(ui::Canvas, Canvas)

namespace ui {

using engine::Vector2;

engine::Event<>& Canvas::willRenderCanvases() {
  static engine::Event<> e;
  return e;
}

void Canvas::InstallHook() {
  static bool installed = false;
  // The static flag is shared by all canvases; a second hook would run the whole update twice per
  // frame.
  if (installed) return;
  installed = true;
  engine::Player::AddHook(engine::Player::Phase::PostLateUpdate, [] { UpdateCanvases(); });
}

namespace {
std::vector<Canvas*>& enabledCanvases() {
  // Never freed: components destroyed during static destruction at exit still find it.
  static auto* list = new std::vector<Canvas*>();
  return *list;
}
}  // namespace

void Canvas::OnEnable() {
  InstallHook();
  auto& list = enabledCanvases();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  SyncRootRect();
}

// Also reached through OnDestroy; erasing a canvas that is no longer listed does nothing.
void Canvas::OnDisable() { std::erase(enabledCanvases(), this); }

void Canvas::set_renderMode(RenderMode m) {
  renderMode_ = m;
  SyncRootRect();
}

void Canvas::set_scaleFactor(float f) {
  // Written as a negated test so that NaN is caught along with zero and negative values.
  // SyncRootRect divides by this factor.
  if (!(f > 0.0f)) f = 1.0f;  // the engine keeps a positive scale
  scaleFactor_ = f;
  SyncRootRect();
}

Vector2 Canvas::renderingDisplaySize() const {
  return Vector2(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
}

engine::Rect Canvas::pixelRect() const { return engine::Rect(Vector2::zero(), renderingDisplaySize()); }

bool Canvas::isRootCanvas() const {
  const engine::GameObject* go = gameObjectPtr();
  // The search starts at the parent, so the canvas does not find itself. A disabled canvas above
  // does not count, so disabling a parent canvas can make this one a root.
  for (const engine::GameObject* p = go ? go->Parent() : nullptr; p; p = p->Parent())
    if (auto c = p->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

engine::Ref<Canvas> Canvas::rootCanvas() const {
  engine::Ref<Canvas> root(const_cast<Canvas*>(this));
  const engine::GameObject* go = gameObjectPtr();
  for (const engine::GameObject* p = go ? go->Parent() : nullptr; p; p = p->Parent())
    if (auto c = p->GetComponent<Canvas>(); c && c->enabled()) root = c;
  return root;
}

engine::Ref<engine::Camera> Canvas::eventCamera() const {
  const engine::Ref<Canvas> root = rootCanvas();
  // Mode and camera are both read from the root, so a nested canvas's own settings have no effect
  // here.
  if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return {};
  return root->worldCamera_;
}

namespace {
// Exact equality: the engine's vector equality is approximate.
bool ExactlySame(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
bool ExactlySame(const engine::Vector3& a, const engine::Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
}  // namespace

// A root screen-space canvas covers the display: size = display / scale, centred, scaled.
void Canvas::SyncRootRect() {
  // World-space and nested canvases keep the rect they were given.
  if (renderMode_ == RenderMode::WorldSpace || !gameObjectPtr() || !isRootCanvas()) return;
  RectTransform* rt = rectTransform();
  const Vector2 size = renderingDisplaySize();
  // Only what differs is set: each rect setter re-lays out the canvas's whole hierarchy.
  if (!ExactlySame(rt->anchorMin(), Vector2::zero())) rt->set_anchorMin(Vector2::zero());
  if (!ExactlySame(rt->anchorMax(), Vector2::zero())) rt->set_anchorMax(Vector2::zero());
  if (!ExactlySame(rt->pivot(), Vector2(0.5f, 0.5f))) rt->set_pivot(Vector2(0.5f, 0.5f));
  // With both anchors at zero the size delta is the rect's full size: a 1920x1080 display at scale
  // 2 gives 960x540, which the local scale below brings back to display size.
  if (!ExactlySame(rt->sizeDelta(), size / scaleFactor_)) rt->set_sizeDelta(size / scaleFactor_);
  const engine::Vector3 scale(scaleFactor_, scaleFactor_, scaleFactor_);
  if (!ExactlySame(rt->localScale(), scale)) rt->set_localScale(scale);
  const engine::Quaternion& q = rt->localRotation();
  if (q.x != 0.0f || q.y != 0.0f || q.z != 0.0f || q.w != 1.0f) rt->set_localRotation(engine::Quaternion::identity());
  if (renderMode_ == RenderMode::ScreenSpaceOverlay) {
    const engine::Vector3 centre(size.x * 0.5f, size.y * 0.5f, 0.0f);
    const engine::Transform* parent = rt->parentPtr();
    // The centre is a world position, (960, 540, 0) on a 1920x1080 display, so it is converted to
    // the parent's space before it is compared with the local position.
    if (!ExactlySame(rt->localPosition(), parent ? parent->InverseTransformPoint(centre) : centre)) rt->set_position(centre);
  }
}

void Canvas::UpdateCanvases() {
  // Walks a copy, since setting rects may run code that enables or disables canvases and so
  // changes the list. Rects are synced first so that the registry's update works with the current
  // display size.
  for (Canvas* c : std::vector<Canvas*>(enabledCanvases()))
    if (c->alive()) c->SyncRootRect();
  CanvasUpdateRegistry::PerformUpdate();
  willRenderCanvases().Invoke();
}

void Canvas::ForceUpdateCanvases() { UpdateCanvases(); }

}  // namespace ui
