#pragma once
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace vfx {

class VFXBinderBase;
class VisualEffect;

// Drives the binders of its object's visual effect: every frame, each enabled binding that is valid
// for the effect updates it.
class VFXPropertyBinder : public engine::MonoBehaviour {
 public:
  void AddBinding(VFXBinderBase* binder);
  void RemoveBinding(VFXBinderBase* binder);
  const std::vector<engine::Ref<VFXBinderBase>>& bindings() const { return bindings_; }
  VisualEffect* visualEffect() const { return effect_.get(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<VisualEffect> effect_;
  std::vector<engine::Ref<VFXBinderBase>> bindings_;
};

}  // namespace vfx
