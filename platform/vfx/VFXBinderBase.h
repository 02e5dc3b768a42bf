#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace vfx {

class VisualEffect;
class VFXPropertyBinder;

// A binder on the object of a property binder: while enabled it is one of the binder's bindings, and
// every frame the binder calls UpdateBinding when IsValid holds for its visual effect.
class VFXBinderBase : public engine::MonoBehaviour {
 public:
  virtual bool IsValid(VisualEffect& component) = 0;
  virtual void UpdateBinding(VisualEffect& component) = 0;
  // Called by the binder when the binding is reset (the editor's reset; nothing by default).
  virtual void Reset() {}

  VFXPropertyBinder* binder() const { return binder_.get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<VFXPropertyBinder> binder_;
};

}  // namespace vfx
