/*
 * Turns changes to a graphic into a mesh and a tint on its CanvasRenderer. Setters raise dirty
 * flags and register the graphic for the canvas update, whose Rebuild call fills the mesh, runs
 * the modifiers on the object and hands the result to the renderer. Cross fades take another path:
 * they change the renderer's colour, leave color_ and the mesh alone, and advance from a player
 * Update hook over one list shared by all graphics.
 */
#include "ui/Graphic.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/CanvasRenderer.h"
#include "ui/LayoutRebuilder.h"
#include "ui/RectTransform.h"

namespace ui {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// One running fade: from is the renderer's colour when it began, and elapsed grows until it
// reaches duration.
struct Graphic::Fade {
  engine::Ref<Graphic> graphic;
  Color from, to;
  float duration, elapsed;
  bool ignoreTimeScale, useAlpha, useRGB;
};

namespace {
// Stores fades as shared_ptr<void> because Fade is a private type this free function cannot name;
// make_shared still records how to destroy them as Fade.
std::vector<std::shared_ptr<void>>& fadeStore() {
  static std::vector<std::shared_ptr<void>> fades;
  return fades;
}
}  // namespace

void Graphic::set_color(Color c) {
  if (color_ == c) return;
  color_ = c;
  SetVerticesDirty();
}

void Graphic::set_material(engine::Ref<engine::Material> m) {
  material_ = std::move(m);
  SetMaterialDirty();
}

engine::Ref<Canvas> Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

// Adds a renderer when the object has none, so even a const query such as depth() can change the
// object. Null without a game object.
CanvasRenderer* Graphic::canvasRenderer() const {
  engine::GameObject* go = gameObjectPtr();
  if (!go) return nullptr;
  if (auto r = go->GetComponent<CanvasRenderer>()) return r.get();
  return go->AddComponent<CanvasRenderer>().get();
}

int Graphic::depth() const {
  const CanvasRenderer* r = canvasRenderer();
  return r ? r->absoluteDepth() : -1;
}

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetVerticesDirty();
  SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
  if (!IsActive()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::SetVerticesDirty() {
  // The flag is raised even while inactive, when nothing is registered; OnEnable marks everything
  // dirty again and so registers the graphic.
  vertsDirty_ = true;
  if (IsActive()) CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
}

void Graphic::SetMaterialDirty() {
  materialDirty_ = true;
  if (IsActive()) CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
}

void Graphic::Rebuild(CanvasUpdate executing) {
  // Returning here leaves both dirty flags set, so the work stays pending for a later rebuild.
  if (executing != CanvasUpdate::PreRender || !IsActive()) return;
  if (vertsDirty_) UpdateGeometry();
  if (materialDirty_) {
    UpdateMaterial();
    materialDirty_ = false;
  }
}

void Graphic::UpdateGeometry() {
  VertexHelper vh;
  OnPopulateMesh(vh);
  if (engine::GameObject* go = gameObjectPtr())
    for (const auto& c : go->components())
      if (auto* m = dynamic_cast<IMeshModifier*>(c.get()); m && c->alive()) {
        // A modifier that is not a Behaviour has no enabled switch and runs regardless. Modifiers
        // run in component order, each on the mesh the previous one left.
        auto* b = dynamic_cast<engine::Behaviour*>(c.get());
        if (!b || b->enabled()) m->ModifyMesh(vh);
      }
  if (CanvasRenderer* r = canvasRenderer()) r->SetMesh(vh.vertices(), vh.indices());
  vertsDirty_ = false;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  const engine::Rect r = GetPixelAdjustedRect();
  const engine::Color32 c(color_);
  vh.Clear();
  vh.AddVert(Vector3(r.xMin(), r.yMin(), 0), c, engine::Vector4(0, 0));
  vh.AddVert(Vector3(r.xMin(), r.yMax(), 0), c, engine::Vector4(0, 1));
  vh.AddVert(Vector3(r.xMax(), r.yMax(), 0), c, engine::Vector4(1, 1));
  vh.AddVert(Vector3(r.xMax(), r.yMin(), 0), c, engine::Vector4(1, 0));
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

engine::Rect Graphic::GetPixelAdjustedRect() const { return rectTransform()->rect(); }

// Walks from this object to the root, and one rejecting filter is enough to fail. Neither the rect
// nor raycastTarget is tested here.
bool Graphic::Raycast(Vector2 screenPoint, const engine::Ref<engine::Camera>& eventCamera) {
  if (!isActiveAndEnabled()) return false;
  const engine::GameObject* go = gameObjectPtr();
  if (!CanvasGroup::AllowsRaycasts(go)) return false;
  for (const engine::GameObject* g = go; g; g = g->Parent())
    for (const auto& c : g->components()) {
      auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c.get());
      if (!filter || !c->alive()) continue;
      if (auto* b = dynamic_cast<engine::Behaviour*>(c.get()); b && !b->enabled()) continue;
      if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    }
  return true;
}

void Graphic::OnEnable() {
  CanvasRenderer* r = canvasRenderer();
  // A fade leaves its tint on the renderer, so enabling starts again from white.
  if (r) r->SetColor(Color::white());
  SetAllDirty();
}

void Graphic::OnDisable() {
  CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
  if (CanvasRenderer* r = canvasRenderer()) r->Clear();
  // Marks the layout directly because SetLayoutDirty would do nothing if IsActive() is already
  // false at this point.
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::OnDestroy() { CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this); }

void Graphic::CrossFadeColor(Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
  if (!useRGB && !useAlpha) return;
  StartFade(targetColor, duration, ignoreTimeScale, useAlpha, useRGB);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  StartFade(Color(1, 1, 1, alpha), duration, ignoreTimeScale, true, false);
}

namespace {
// Channels left out keep their starting value: fading only alpha from (1, 0.5, 0.5, 1) to 0 gives
// (1, 0.5, 0.5, 0.5) at t = 0.5.
Color Mix(Color from, Color to, float t, bool useAlpha, bool useRGB) {
  const Color lerped = Color::Lerp(from, to, t);
  return Color(useRGB ? lerped.r : from.r, useRGB ? lerped.g : from.g, useRGB ? lerped.b : from.b,
               useAlpha ? lerped.a : from.a);
}
}  // namespace

void Graphic::StartFade(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
  CanvasRenderer* r = canvasRenderer();
  if (!r) return;
  auto& fades = fadeStore();
  // A graphic has at most one fade. Starting an alpha fade during a colour fade drops the latter,
  // leaving the RGB where it had got to.
  std::erase_if(fades, [this](const std::shared_ptr<void>& f) {
    return static_cast<Fade*>(f.get())->graphic.raw() == this;
  });
  const Color from = r->GetColor();
  // Applying the target at once also keeps a zero duration out of the division in AdvanceFades.
  if (duration <= 0.0f) {
    r->SetColor(Mix(from, target, 1.0f, useAlpha, useRGB));
    return;
  }
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    engine::Player::AddHook(engine::Player::Phase::Update, [] { AdvanceFades(); });
  }
  fades.push_back(std::make_shared<Fade>(
      Fade{engine::Ref<Graphic>(this), from, target, duration, 0.0f, ignoreTimeScale, useAlpha, useRGB}));
}

void Graphic::AdvanceFades() {
  // The copy shares the Fade objects, so elapsed is updated in place while the store itself may
  // change during the loop.
  auto snapshot = fadeStore();
  for (const auto& p : snapshot) {
    auto* f = static_cast<Fade*>(p.get());
    if (!f->graphic) continue;
    f->elapsed += f->ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    const float t = f->elapsed / f->duration;
    if (CanvasRenderer* r = f->graphic->canvasRenderer()) r->SetColor(Mix(f->from, f->to, t, f->useAlpha, f->useRGB));
  }
  std::erase_if(fadeStore(), [](const std::shared_ptr<void>& p) {
    auto* f = static_cast<Fade*>(p.get());
    return !f->graphic || f->elapsed >= f->duration;
  });
}

}  // namespace ui
