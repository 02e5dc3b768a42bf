#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/detail/ObjectIndex.h"

namespace engine {

class GameObject;
class Component;
class Transform;
struct Vector3;
struct Quaternion;

enum class HideFlags : int32_t {
  None = 0,
  HideInHierarchy = 1,
  HideInInspector = 2,
  DontSaveInEditor = 4,
  NotEditable = 8,
  DontSaveInBuild = 16,
  DontUnloadUnusedAsset = 32,
  DontSave = 52,
  HideAndDontSave = 61,
};

// Base of every engine object: game objects, components and assets.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  virtual void set_name(std::string name) { name_ = std::move(name); }
  int32_t GetInstanceID() const { return instanceId_; }
  HideFlags hideFlags() const { return hideFlags_; }
  void set_hideFlags(HideFlags f) { hideFlags_ = f; }

  // The engine's null test: false once destroyed.
  bool alive() const { return live_->alive; }
  const std::shared_ptr<detail::Liveness>& liveness() const { return live_; }
  // The type's name for messages: the registered name when there is one, else the C++ name.
  std::string TypeName() const;
  virtual std::string ToString() const;

  // Destroys the object at the end of the frame (after t seconds of scaled time when t > 0).
  static void Destroy(Object* obj, float t = 0.0f);
  static void Destroy(const Ref<Object>& obj, float t = 0.0f) { Destroy(obj.get(), t); }
  static void DestroyImmediate(Object* obj);
  static void DestroyImmediate(const Ref<Object>& obj) { DestroyImmediate(obj.get()); }
  // Moves a root game object (or the object of a component) to the scene of kept objects.
  static void DontDestroyOnLoad(Object* obj);
  static void DontDestroyOnLoad(const Ref<Object>& obj) { DontDestroyOnLoad(obj.get()); }

  // Creates a stand-alone object (an asset made by code) kept by the engine until destroyed.
  template <class T, class... A>
  static Ref<T> New(A&&... args) {
    auto p = std::make_shared<T>(std::forward<A>(args)...);
    Ref<T> ref(p.get());
    Keep(std::move(p));
    return ref;
  }
  // Hands an object to the engine, which keeps it until it is destroyed.
  static void Keep(std::shared_ptr<Object> obj);

  // All live objects of type T: game objects' components (active only unless includeInactive) and kept
  // objects, in the engine's object order (by instance id; a game object's components in their order,
  // then the game object). Read from the index of objects by type: the cost grows with the objects of T.
  template <class T>
  static std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
    std::vector<Object*> found;
    detail::objectIndex().Collect<T>(includeInactive, false, found);
    std::vector<Ref<T>> out;
    out.reserve(found.size());
    for (Object* o : found) out.push_back(Ref<T>(o->liveness(), dynamic_cast<T*>(o)));
    return out;
  }
  template <class T>
  static Ref<T> FindObjectOfType(bool includeInactive = false) {
    std::vector<Object*> found;
    detail::objectIndex().Collect<T>(includeInactive, true, found);
    return found.empty() ? Ref<T>() : Ref<T>(found.front()->liveness(), dynamic_cast<T*>(found.front()));
  }

  // Clones a game object (with its hierarchy) or the game object of a component, and returns the
  // clone's counterpart of `original`. References inside the clone are remapped to the clone.
  template <class T>
  static Ref<T> Instantiate(const Ref<T>& original) {
    return CloneCounterpart(original, InstantiateObject(original.get(), nullptr, false, nullptr, nullptr));
  }
  template <class T>
  static Ref<T> Instantiate(const Ref<T>& original, Transform* parent, bool instantiateInWorldSpace = false) {
    return CloneCounterpart(original, InstantiateObject(original.get(), parent, instantiateInWorldSpace, nullptr, nullptr));
  }
  template <class T>
  static Ref<T> Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr) {
    return CloneCounterpart(original, InstantiateObject(original.get(), parent, true, &position, &rotation));
  }

  // Marks the object destroyed now: clears its liveness. Used by the engine's destroy paths.
  void MarkDestroyed();

 protected:
  // Called once when the object is destroyed, before it reads as null.
  virtual void OnObjectDestroyed() {}

 private:
  friend class GameObject;
  friend class detail::ObjectIndex;
  struct CloneResult {
    std::shared_ptr<void> map;  // original object -> clone object
    Object* clone = nullptr;
  };
  static CloneResult InstantiateObject(Object* original, Transform* parent, bool worldSpace, const Vector3* position,
                                       const Quaternion* rotation);
  static Object* MapClone(const CloneResult& r, Object* original);
  static GameObject* CloneTree(GameObject* src, std::unordered_map<Object*, Object*>& map,
                               std::vector<std::pair<Component*, Component*>>& comps, int sceneHandle, bool isRoot);
  template <class T>
  static Ref<T> CloneCounterpart(const Ref<T>& original, const CloneResult& r) {
    if (!r.clone) return {};
    Object* o = MapClone(r, dynamic_cast<Object*>(original.get()));
    T* t = o ? dynamic_cast<T*>(o) : nullptr;
    return t ? Ref<T>(o->liveness(), t) : Ref<T>();
  }

  std::string name_;
  int32_t instanceId_;
  HideFlags hideFlags_ = HideFlags::None;
  std::shared_ptr<detail::Liveness> live_;
  // Where the index of objects by type holds it (none while it is not filed), and its place in the
  // object order; a component keeps its slot on its game object from its attach on.
  detail::TypeFile* indexFile_ = nullptr;
  detail::OrderKey indexKey_;
};

template <class T>
std::shared_ptr<detail::Liveness> Ref<T>::LivenessOf(T* p) {
  return static_cast<Object*>(p)->liveness();
}

}  // namespace engine
