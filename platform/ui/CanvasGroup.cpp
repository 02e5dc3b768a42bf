/*
 * Combines the canvas groups that apply to an object by walking from it up through its parents.
 * ForGroups visits the enabled groups; alpha is multiplied along the way, while interaction and
 * raycasts are refused by the first group that forbids them.
 */
#include "ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(ui::CanvasGroup, CanvasGroup)

namespace ui {

namespace {
template <class F>
void ForGroups(const engine::GameObject* go, F&& fn) {
  for (const engine::GameObject* g = go; g; g = g->Parent()) {
    bool stop = false;
    for (const auto& group : g->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      if (!fn(*group)) return;
      // Acted on only after the inner loop, so other groups on the same object still count; just
      // the parents are cut off.
      if (group->ignoreParentGroups()) stop = true;
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const engine::GameObject* go) {
  float a = 1.0f;
  ForGroups(go, [&](const CanvasGroup& g) {
    // Alphas multiply: 0.5 on the object and 0.5 on a parent give 0.25. With no group the result
    // is 1.
    a *= g.alpha();
    return true;
  });
  return a;
}

bool CanvasGroup::AllowsInteraction(const engine::GameObject* go) {
  bool allowed = true;
  ForGroups(go, [&](const CanvasGroup& g) {
    if (!g.interactable()) allowed = false;
    // Returning false ends the walk, as no group further up could allow it again.
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const engine::GameObject* go) {
  bool allowed = true;
  ForGroups(go, [&](const CanvasGroup& g) {
    if (!g.blocksRaycasts()) allowed = false;
    return allowed;
  });
  return allowed;
}

}  // namespace ui
