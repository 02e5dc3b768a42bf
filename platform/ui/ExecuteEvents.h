#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Transform.h"
#include "ui/EventSystemHandlers.h"

namespace ui {

// Delivers an event to the handlers of a game object (or of the first object up its hierarchy that has one).
class ExecuteEvents {
 public:
  // Calls fn on every active, enabled handler T of the object; true when there was one.
  template <class T, class D>
  static bool Execute(const engine::Ref<engine::GameObject>& target, D& data, void (T::*fn)(D&)) {
    if (!target) return false;
    std::vector<engine::Ref<T>> handlers;
    for (const auto& c : target->components())
      if (c->alive())
        if (T* h = dynamic_cast<T*>(c.get()); h && IsActiveHandler(c.get()))
          handlers.push_back(engine::Ref<T>(c->liveness(), h));
    for (const auto& h : handlers)
      if (h) engine::Player::Guard([&] { (h.get()->*fn)(data); });
    return !handlers.empty();
  }
  // The object itself or its nearest ancestor with a handler T; empty when none.
  template <class T>
  static engine::Ref<engine::GameObject> GetEventHandler(const engine::Ref<engine::GameObject>& root) {
    for (engine::GameObject* go = root.get(); go; go = go->Parent())
      if (CanHandle<T>(go)) return engine::Ref<engine::GameObject>(go);
    return {};
  }
  template <class T, class D>
  static engine::Ref<engine::GameObject> ExecuteHierarchy(const engine::Ref<engine::GameObject>& root, D& data,
                                                          void (T::*fn)(D&)) {
    engine::Ref<engine::GameObject> handler = GetEventHandler<T>(root);
    if (handler) Execute<T>(handler, data, fn);
    return handler;
  }
  template <class T>
  static bool CanHandle(const engine::GameObject* go) {
    for (const auto& c : go->components())
      if (c->alive() && dynamic_cast<T*>(c.get()) && IsActiveHandler(c.get())) return true;
    return false;
  }

 private:
  static bool IsActiveHandler(const engine::Component* c);
};

}  // namespace ui
