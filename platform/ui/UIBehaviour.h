#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace ui {

class RectTransform;

// Base of the UI's components. Types that need a RectTransform get one when they wake (the plain
// transform is replaced), as the engine's required-component rule does.
class UIBehaviour : public engine::MonoBehaviour {
 public:
  virtual bool IsActive() const { return isActiveAndEnabled(); }
  bool IsDestroyed() const { return !alive(); }
  // The object's RectTransform, made on first use when the object has a plain transform.
  RectTransform* rectTransform() const;
  engine::Ref<RectTransform> rectTransformRef() const;

  // Called when this object's rect changes size (layout and canvas updates).
  virtual void OnRectTransformDimensionsChange() {}

 protected:
  explicit UIBehaviour(bool requiresRect = false) : requiresRect_(requiresRect) {}
  void OnEngineAwake() override;

 private:
  bool requiresRect_;
};

// Gives a game object a RectTransform in place of its plain transform; returns it.
RectTransform* EnsureRectTransform(engine::GameObject* go);

}  // namespace ui
