#pragma once
// A game object with a rect transform, as UI objects have.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/UIBehaviour.h"

#include <string>

namespace testsupport {

inline engine::Ref<engine::GameObject> UiObject(const std::string& name) {
  auto object = engine::GameObject::Create(name);
  ui::EnsureRectTransform(object.get());
  return object;
}

}  // namespace testsupport
