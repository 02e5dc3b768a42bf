#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Mathf.h"

namespace engine {
template <class T>
class Fields;
}

namespace ui {

// Alpha, interactivity and raycast blocking for a subtree of the UI.
class CanvasGroup : public engine::Behaviour {
 public:
  static void DescribeFields(engine::Fields<CanvasGroup>& f);
  float alpha() const { return alpha_; }
  void set_alpha(float a) { alpha_ = engine::Mathf::Clamp01(a); }
  bool interactable() const { return interactable_; }
  void set_interactable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void set_blocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void set_ignoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  // The alpha of this group times its parents' (up to a group that ignores its parents).
  static float EffectiveAlpha(const engine::GameObject* go);
  // Whether the groups above an object let it be interacted with / hit by raycasts.
  static bool AllowsInteraction(const engine::GameObject* go);
  static bool AllowsRaycasts(const engine::GameObject* go);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace ui
