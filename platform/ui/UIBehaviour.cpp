/*
 * Makes sure UI objects carry a RectTransform, and decides whether a component may currently
 * handle events.
 */
#include "ui/UIBehaviour.h"

#include "engine/core/GameObject.h"
#include "ui/ExecuteEvents.h"
#include "ui/RectTransform.h"

namespace ui {

RectTransform* EnsureRectTransform(engine::GameObject* go) {
  if (!go) return nullptr;
  if (auto* r = dynamic_cast<RectTransform*>(go->transformPtr())) return r;
  go->AddComponent<RectTransform>();
  // Read again from the object, because adding the component replaces its transform.
  return dynamic_cast<RectTransform*>(go->transformPtr());
}

RectTransform* UIBehaviour::rectTransform() const { return EnsureRectTransform(gameObjectPtr()); }

engine::Ref<RectTransform> UIBehaviour::rectTransformRef() const {
  RectTransform* r = rectTransform();
  return r ? engine::Ref<RectTransform>(r) : engine::Ref<RectTransform>();
}

void UIBehaviour::OnEngineAwake() {
  // Done before the base class wakes the component, so its own wake code already finds the rect.
  if (requiresRect_) EnsureRectTransform(gameObjectPtr());
  engine::MonoBehaviour::OnEngineAwake();
}

// Requires a non-null component. Behaviours answer with their own enabled state; other components
// count as active with their object.
bool ExecuteEvents::IsActiveHandler(const engine::Component* c) {
  if (auto* b = dynamic_cast<const engine::Behaviour*>(c)) return b->isActiveAndEnabled();
  const engine::GameObject* go = c->gameObjectPtr();
  return go && go->activeInHierarchy();
}

}  // namespace ui
