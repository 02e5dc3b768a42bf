#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {

enum class SendMessageOptions { RequireReceiver = 0, DontRequireReceiver = 1 };

// A scene object: a transform hierarchy node with components, an active flag, a tag and a layer.
class GameObject final : public Object {
 public:
  // Use GameObject::Create; the constructor is public only for the engine's own allocation.
  explicit GameObject(std::string name);
  ~GameObject() override;

  // Creates a game object in the active scene, active, with its transform.
  static Ref<GameObject> Create(std::string name = "New Game Object");
  template <class... C>
  static Ref<GameObject> Create(std::string name) {
    Ref<GameObject> go = Create(std::move(name));
    (go->AddComponent<C>(), ...);
    return go;
  }

  // A game object of no scene that never wakes: a prefab asset, used through Instantiate. A child
  // asset is owned by its parent asset.
  static std::shared_ptr<GameObject> CreateAsset(std::string name, GameObject* parentAsset = nullptr);
  bool isAsset() const { return isAsset_; }

  Ref<Transform> transform() const;
  Transform* transformPtr() const { return transform_; }
  Ref<GameObject> gameObject() { return Ref<GameObject>(this); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer);
  bool isStatic() const { return isStatic_; }
  void set_isStatic(bool v) { isStatic_ = v; }
  Scene scene() const;

  // Adds a component; its Awake (and OnEnable) run inside this call when the object is active.
  template <class T, class... A>
  Ref<T> AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_shared<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return Ref<T>(raw);
  }
  // Adds an already constructed component (used by loaders and cloning), made by code or read from content.
  Component* Attach(std::shared_ptr<Component> component, ComponentOrigin origin = ComponentOrigin::Code);

  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& c : components_)
      if (c->alive())
        if (auto* t = dynamic_cast<T*>(c.get())) return Ref<T>(c->liveness(), t);
    return {};
  }
  template <class T>
  bool TryGetComponent(Ref<T>& out) const {
    out = GetComponent<T>();
    return static_cast<bool>(out);
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> out;
    CollectOwn<T>(out);
    return out;
  }
  template <class T>
  void GetComponents(std::vector<Ref<T>>& out) const {
    out.clear();
    CollectOwn<T>(out);
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    Ref<T> found;
    VisitHierarchy(includeInactive, [&](const GameObject& go) {
      if (!found) found = go.GetComponent<T>();
      return !found;
    });
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> out;
    VisitHierarchy(includeInactive, [&](const GameObject& go) {
      go.CollectOwn<T>(out);
      return true;
    });
    return out;
  }
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* go = this; go; go = go->Parent())
      if (includeInactive || go->activeInHierarchy())
        if (auto r = go->GetComponent<T>()) return r;
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
    std::vector<Ref<T>> out;
    for (const GameObject* go = this; go; go = go->Parent())
      if (includeInactive || go->activeInHierarchy()) go->CollectOwn<T>(out);
    return out;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // Sends a message by method name to every component of this object (and of its children for
  // BroadcastMessage, or of its parents for SendMessageUpwards).
  void SendMessage(std::string_view methodName, const std::any& arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver);
  void BroadcastMessage(std::string_view methodName, const std::any& arg = {},
                        SendMessageOptions options = SendMessageOptions::RequireReceiver);
  void SendMessageUpwards(std::string_view methodName, const std::any& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);

  // The first active game object with this name, or a slash path from a root ("A/B/C").
  static Ref<GameObject> Find(std::string_view name);
  static Ref<GameObject> FindWithTag(std::string_view tag);
  static Ref<GameObject> FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
  static std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);

  std::string ToString() const override;
  void set_name(std::string name) override;

  // Engine internals.
  GameObject* Parent() const;
  void SetSceneHandle(int handle) { sceneHandle_ = handle; }
  int sceneHandle() const { return sceneHandle_; }
  // Recomputes activeInHierarchy below this object, then runs the wake, enable and disable calls of
  // the objects that changed, parent first: as in the engine, a component's calls already see the
  // whole hierarchy's new state.
  void RefreshActivation();
  // Runs the destroy calls of every component and marks the hierarchy destroyed.
  void DestroyHierarchy();
  void RemoveComponent(Component* c);

 private:
  void UpdateActiveFlags(std::vector<Ref<GameObject>>& changed);
  void NotifyActivation();
  friend class Object;
  friend class PlayerLoop;
  template <class T>
  void CollectOwn(std::vector<Ref<T>>& out) const {
    for (const auto& c : components_)
      if (c->alive())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(Ref<T>(c->liveness(), t));
  }
  void VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const;
  bool SendOne(std::string_view methodName, const std::any& arg) const;
  void ActivateComponent(Component* c);
  void ReplaceTransform(std::shared_ptr<Transform> next);
  void DeactivateComponent(Component* c);

  std::vector<std::shared_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  int sceneHandle_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool isStatic_ = false;
  bool isAsset_ = false;
  // The slot the next attached component takes in the object order.
  uint32_t nextSlot_ = 0;
  std::vector<std::shared_ptr<GameObject>> ownedAssets_;
};

template <class T>
Ref<T> Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : Ref<T>();
}
template <class T>
bool Component::TryGetComponent(Ref<T>& out) const {
  out = GetComponent<T>();
  return static_cast<bool>(out);
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
  return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<Ref<T>>{};
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : Ref<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<Ref<T>>{};
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : Ref<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInParent(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentsInParent<T>(includeInactive) : std::vector<Ref<T>>{};
}

}  // namespace engine
