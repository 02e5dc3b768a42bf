/*
 * Links binders to the property binder on their own object and runs them from its Update. A binder
 * looks up its VFXPropertyBinder, then joins the list on enable and leaves it on disable. Update
 * passes the object's VisualEffect to the listed binders.
 */
#include "vfx/VFXPropertyBinder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "vfx/VFXBinderBase.h"
#include "vfx/VisualEffect.h"

namespace vfx {

void VFXBinderBase::Awake() { binder_ = GetComponent<VFXPropertyBinder>(); }

void VFXBinderBase::OnEnable() {
  // Looks again in case Awake found no property binder.
  if (!binder_) binder_ = GetComponent<VFXPropertyBinder>();
  if (binder_) binder_->AddBinding(this);
}

void VFXBinderBase::OnDisable() {
  if (binder_) binder_->RemoveBinding(this);
}

void VFXPropertyBinder::AddBinding(VFXBinderBase* binder) {
  if (!binder) return;
  for (const auto& b : bindings_) {
    // A second entry would run the binder twice per frame.
    if (b.get() == binder) return;
  }
  bindings_.emplace_back(binder);
}

void VFXPropertyBinder::RemoveBinding(VFXBinderBase* binder) {
  std::erase_if(bindings_, [binder](const engine::Ref<VFXBinderBase>& b) { return b.get() == binder; });
}

void VFXPropertyBinder::Awake() { effect_ = GetComponent<VisualEffect>(); }

void VFXPropertyBinder::Update() {
  if (!effect_) effect_ = GetComponent<VisualEffect>();
  if (!effect_) return;
  // A binding may disable itself while it updates: walk a copy.
  const std::vector<engine::Ref<VFXBinderBase>> bindings = bindings_;
  for (const auto& b : bindings) {
    // Checked at call time, since an earlier binding in this walk may have disabled this one.
    if (b && b->isActiveAndEnabled() && b->IsValid(*effect_)) b->UpdateBinding(*effect_);
  }
}

}  // namespace vfx

ENGINE_REGISTER_TYPE_NAMED(vfx::VFXPropertyBinder, VFXPropertyBinder)
