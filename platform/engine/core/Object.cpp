/*
 * Gives engine objects their identity and lifetime, and clones them. Construction takes an id and
 * a shared liveness record, Keep stores the owning pointer in the world's table, and MarkDestroyed
 * ends an object's life while its memory may remain. InstantiateObject works in stages: CloneTree
 * builds an inactive copy and maps sources to clones, copyFields then fills the components through
 * that map, and the root is activated last.
 */
#include "engine/core/Object.h"

#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/detail/World.h"

namespace engine {

namespace detail {
World& world() {
  static World* w = new World();  // never destroyed: objects may outlive static destruction order
  return *w;
}
}  // namespace detail

Object::Object()
    : instanceId_(detail::world().nextInstanceId++), live_(std::make_shared<detail::Liveness>()) {
  live_->object = this;
}

Object::~Object() {
  detail::objectIndex().Remove(this);
  // Holders of the liveness record can outlive the object, so both members are cleared here even
  // if MarkDestroyed never ran.
  live_->alive = false;
  live_->object = nullptr;
}

std::string Object::TypeName() const { return TypeRegistry::NameOf(*this); }

std::string Object::ToString() const { return name_ + " (" + TypeName() + ")"; }

void Object::MarkDestroyed() {
  // A second call on a dead object does nothing. The flag falls only after the hook, which
  // therefore still sees a live object, and it falls even when the hook throws.
  if (!live_->alive) return;
  try {
    OnObjectDestroyed();
  } catch (...) {
    Player::ReportException(std::current_exception(), this);
  }
  live_->alive = false;
}

void Object::Keep(std::shared_ptr<Object> obj) {
  if (!obj) return;
  const int32_t id = obj->GetInstanceID();
  Object* raw = obj.get();
  // Indexing creates an empty slot for a new id, and keeping the same object twice changes
  // nothing. A different object under this id leaves the index before the assignment, which may
  // free it.
  auto& slot = detail::world().objects[id];
  if (slot == obj) return;
  if (slot) detail::objectIndex().RemoveKept(slot.get());
  slot = std::move(obj);
  detail::objectIndex().AddKept(raw);
}

void Object::Destroy(Object* obj, float t) {
  if (!obj || !obj->alive()) return;
  // At time 10 a delay of 2.5 is due at 12.5; a delay of 0 or less is stored as 0.0. The entry
  // holds the liveness record, so it can still be checked if the object goes first.
  const double at = t > 0 ? Time::timeAsDouble() + t : 0.0;
  detail::world().destroyQueue.push_back({obj->liveness(), at});
}

void Object::DestroyImmediate(Object* obj) {
  if (!obj || !obj->alive()) return;
  PlayerLoop::DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
  if (!obj || !obj->alive()) return;
  GameObject* go = dynamic_cast<GameObject*>(obj);
  if (!go)
    if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObjectPtr();
  if (!go) return;  // assets are kept anyway
  if (go->Parent()) {
    Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.", go);
    return;
  }
  SceneManager::MoveGameObjectToScene(go, SceneManager::DontDestroyOnLoadScene());
}

using CloneMap = std::unordered_map<Object*, Object*>;

// Copies the structure and plain settings of src and, by recursion, its children. Component fields
// wait for InstantiateObject, because a field may refer to an object further down the tree that
// has no clone yet.
GameObject* Object::CloneTree(GameObject* src, CloneMap& map, std::vector<std::pair<Component*, Component*>>& comps,
                      int sceneHandle, bool isRoot) {
  auto clone = std::make_shared<GameObject>(isRoot ? src->name() + "(Clone)" : src->name());
  GameObject* go = clone.get();
  // Built inactive: the wake calls run once the whole clone is complete.
  go->activeSelf_ = false;
  go->activeInHierarchy_ = false;
  // The world's reference keeps the returned raw pointer valid after the local shared pointer is
  // gone.
  Object::Keep(clone);
  go->SetSceneHandle(sceneHandle);
  go->set_tag(src->tag());
  go->set_layer(src->layer());
  go->set_isStatic(src->isStatic());
  go->set_hideFlags(src->hideFlags());
  map[src] = go;
  Transform* st = src->transformPtr();
  if (const Transform& stRef = *st; typeid(stRef) != typeid(Transform)) {
    // A specialised transform (RectTransform) is cloned by its type and replaces the plain one.
    const TypeInfo* info = TypeRegistry::Find(typeid(stRef));
    if (auto made = info && info->create ? std::dynamic_pointer_cast<Transform>(info->create()) : nullptr) {
      comps.emplace_back(st, made.get());
      go->Attach(std::move(made), st->origin());
    }
  }
  // Read only now, since the attach above may have replaced the transform the object was built
  // with.
  Transform* dt = go->transformPtr();
  map[st] = dt;
  dt->SetLocalPositionAndRotation(st->localPosition(), st->localRotation());
  dt->set_localScale(st->localScale());
  for (const auto& c : src->components()) {
    if (!c->alive() || c.get() == st) continue;
    const Component& comp = *c;
    const TypeInfo* info = TypeRegistry::Find(typeid(comp));
    if (!info || !info->create) {
      Debug::LogError("Instantiate: component type " + TypeRegistry::NameOf(*c) +
                          " is not registered and is left out of the clone",
                      src);
      continue;
    }
    auto made = std::dynamic_pointer_cast<Component>(info->create());
    if (!made) continue;
    map[c.get()] = made.get();
    comps.emplace_back(c.get(), made.get());
    // Attached later, once every field is copied, so Awake sees the finished clone.
    go->Attach(std::move(made), c->origin());
  }
  for (Transform* child : st->children()) {
    GameObject* cc = CloneTree(child->gameObjectPtr(), map, comps, sceneHandle, false);
    // Joins with local values kept, so the child has the same offset under its cloned parent as in
    // the source.
    cc->transformPtr()->SetParent(dt, false);
    // Sets the flag directly, without SetActive, so nothing wakes here; a child that was inactive
    // in the source stays so in the clone.
    cc->activeSelf_ = child->gameObjectPtr()->activeSelf();
  }
  return go;
}

// Given a component, clones its whole game object; MapClone then finds the component's copy. A
// null or dead original logs an error and returns an empty result.
Object::CloneResult Object::InstantiateObject(Object* original, Transform* parent, bool worldSpace,
                                              const Vector3* position, const Quaternion* rotation) {
  CloneResult result;
  if (!original || !original->alive()) {
    Debug::LogError("The Object you want to instantiate is null.");
    return result;
  }
  GameObject* srcGo = dynamic_cast<GameObject*>(original);
  if (!srcGo)
    if (auto* c = dynamic_cast<Component*>(original)) srcGo = c->gameObjectPtr();
  auto map = std::make_shared<CloneMap>();
  // References into the cloned tree become references to the clones; anything not in the map, such
  // as a shared asset, is returned unchanged.
  const CloneRemap remap = [map](Object* o) -> Object* {
    if (!o) return o;
    auto it = map->find(o);
    return it == map->end() ? o : it->second;
  };
  if (!srcGo) {
    // An asset: a new object of the same type with its fields copied.
    const Object& orig = *original;
    const TypeInfo* info = TypeRegistry::Find(typeid(orig));
    if (!info || !info->create) {
      Debug::LogError("Instantiate: type " + TypeRegistry::NameOf(*original) + " is not registered");
      return result;
    }
    auto made = info->create();
    made->set_name(original->name() + "(Clone)");
    (*map)[original] = made.get();
    // The map already holds the new object, so a field that refers to the original itself will
    // point to the copy.
    if (info->copyFields) info->copyFields(*original, *made, remap);
    result.clone = made.get();
    Keep(std::move(made));
    result.map = map;
    return result;
  }
  const int scene = parent && parent->gameObjectPtr() ? parent->gameObjectPtr()->sceneHandle()
                                                      : SceneManager::GetActiveScene().handle;
  std::vector<std::pair<Component*, Component*>> comps;
  // The clone stays inactive while it is built; its wake calls run once it is complete.
  const bool wasActive = srcGo->activeSelf();
  GameObject* root = CloneTree(srcGo, *map, comps, scene, true);
  // Runs after the whole tree exists, so references between cloned objects resolve in either
  // direction. An exception is reported and the remaining components are still copied.
  for (auto& [src, dst] : comps) {
    const Component& source = *src;
    const TypeInfo* info = TypeRegistry::Find(typeid(source));
    if (info && info->copyFields) {
      try {
        info->copyFields(*src, *dst, remap);
      } catch (...) {
        Player::ReportException(std::current_exception(), src);
      }
    }
    // The cast relies on create having made an object of the source's own type.
    if (auto* sb = dynamic_cast<Behaviour*>(src)) static_cast<Behaviour*>(dst)->set_enabled(sb->enabled());
  }
  Transform* rt = root->transformPtr();
  if (parent) {
    if (position) {
      // The position is in world space, so the parent is set first. With an unrotated, unscaled
      // parent at x = 10, a position of x = 12 gives a local x of 2.
      rt->SetParent(parent, false);
      rt->SetPositionAndRotation(*position, rotation ? *rotation : Quaternion::identity());
    } else if (worldSpace) {
      // Takes the source's world pose, then joins the parent with that pose kept.
      rt->SetPositionAndRotation(srcGo->transformPtr()->position(), srcGo->transformPtr()->rotation());
      rt->SetParent(parent, true);
    } else {
      // Keeps the copied local values: local x = 1 under a plain parent at x = 10 ends at world x
      // = 11.
      rt->SetParent(parent, false);
    }
  } else if (position) {
    rt->SetPositionAndRotation(*position, rotation ? *rotation : Quaternion::identity());
  }
  // Wake calls can run from here, with fields and pose in place. An inactive source leaves the
  // clone inactive.
  root->SetActive(wasActive);
  result.clone = root;
  result.map = map;
  return result;
}

// Returns null for an object that was not cloned, where the remap used for fields returns the
// object itself.
Object* Object::MapClone(const CloneResult& r, Object* original) {
  if (!r.map) return nullptr;
  auto& map = *std::static_pointer_cast<CloneMap>(r.map);
  auto it = map.find(original);
  return it == map.end() ? nullptr : it->second;
}

}  // namespace engine
