/*
 * Builds game objects with their transform, attaches components, and carries activation,
 * destruction, messages and searches through the transform tree. Create makes objects that live in
 * a scene, while CreateAsset makes templates that take no part in activation or the component
 * count. A change of the active flag first updates the flags of the subtree and only then makes
 * the lifecycle calls. Destroyed objects and removed components go to the world's graveyard, so
 * pointers still in use further up the call stack stay valid. Renames, retags and component
 * changes are reported to the object index, which the searches read.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "engine/core/ComponentCensus.h"
#include "engine/core/Debug.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/World.h"

namespace engine {

GameObject::GameObject(std::string name) {
  set_name(std::move(name));
  auto t = std::make_shared<Transform>();
  t->gameObject_ = this;
  // The parameter was moved from above, so the name is read back from the object.
  t->Object::set_name(this->name());
  transform_ = t.get();
  t->indexKey_.slot = nextSlot_++;
  components_.push_back(std::move(t));
}

// The index holds raw pointers, so this object's entries have to go before its memory does.
GameObject::~GameObject() { detail::objectIndex().RemoveKept(this); }

Ref<GameObject> GameObject::Create(std::string name) {
  auto go = std::make_shared<GameObject>(std::move(name));
  GameObject* raw = go.get();
  Keep(go);
  const Scene scene = SceneManager::GetActiveScene();
  raw->sceneHandle_ = scene.handle;
  SceneManager::AddRoot(raw, scene.handle);
  // The transform wakes with its object.
  raw->transform_->life_ |= Component::kLifeAwake | Component::kLifeEnabled;
  return Ref<GameObject>(raw);
}

// The asset is not handed to Keep or added to a scene here. A child asset is also owned by its
// parent asset, but one without a parent lives only as long as the returned pointer is held.
std::shared_ptr<GameObject> GameObject::CreateAsset(std::string name, GameObject* parentAsset) {
  auto go = std::make_shared<GameObject>(std::move(name));
  go->isAsset_ = true;
  go->activeInHierarchy_ = false;
  if (parentAsset) {
    parentAsset->ownedAssets_.push_back(go);
    go->transform_->SetParent(parentAsset->transform_, false);
  }
  return go;
}

Ref<Transform> GameObject::transform() const { return Ref<Transform>(transform_); }

GameObject* GameObject::Parent() const {
  Transform* p = transform_->parentPtr();
  return p ? p->gameObjectPtr() : nullptr;
}

Scene GameObject::scene() const { return Scene{sceneHandle_}; }

void GameObject::set_layer(int layer) {
  if (layer < 0 || layer > 31) {
    Debug::LogError("A game object can only be in one layer. The layer needs to be in the range [0...31]", this);
    return;
  }
  layer_ = layer;
}

namespace {
bool IsPlainTransform(const Transform& t) { return typeid(t) == typeid(Transform); }
}  // namespace

// Takes ownership of the component and returns it as a raw pointer, or null when it was empty or a
// refused transform.
Component* GameObject::Attach(std::shared_ptr<Component> component, ComponentOrigin origin) {
  if (!component) return nullptr;
  Component* c = component.get();
  auto* t = dynamic_cast<Transform*>(c);
  // A specialised transform (the UI's RectTransform) takes the plain one's place; any other is refused.
  const bool replacesPlain = t && transform_ && IsPlainTransform(*transform_) && !IsPlainTransform(*t);
  if (t && transform_ && !replacesPlain) {
    Debug::LogError("Can't add component 'Transform' to " + name() + " because such a component is already added",
                    this);
    return nullptr;
  }
  // Set before the count, which reads the origin to tell content from code.
  c->origin_ = origin;
  // A prefab asset's components are templates: only the objects made from them are counted.
  if (!isAsset_) ComponentCensus::Count(*c);
  if (replacesPlain) {
    ReplaceTransform(std::static_pointer_cast<Transform>(std::move(component)));
    return c;
  }
  c->gameObject_ = this;
  c->Object::set_name(name());
  // Taken from a rising counter, so a later component sorts after the earlier ones even when some
  // were removed in between.
  c->indexKey_.slot = nextSlot_++;
  components_.push_back(std::move(component));
  detail::objectIndex().AddComponent(this, c);
  // Comes last, so that a wake call already finds the component attached, named and indexed.
  if (activeInHierarchy_) PlayerLoop::Activate(c);
  return c;
}

// Moves the pose, tree links, lifecycle bits and component position from the plain transform to
// the new one. Both are alive during the move, and the tree must not be left pointing at the old
// one.
void GameObject::ReplaceTransform(std::shared_ptr<Transform> next) {
  Transform* old = transform_;
  Transform* t = next.get();
  t->gameObject_ = this;
  t->Object::set_name(name());
  t->localPosition_ = old->localPosition_;
  t->localRotation_ = old->localRotation_;
  t->localScale_ = old->localScale_;
  t->children_ = old->children_;
  for (Transform* child : t->children_) child->parent_ = t;
  old->children_.clear();
  t->parent_ = old->parent_;
  // Swapped in place, so the object keeps its position among its siblings.
  if (t->parent_)
    std::replace(t->parent_->children_.begin(), t->parent_->children_.end(), old, t);
  old->parent_ = nullptr;
  // Copying the bits makes the new transform count as awake if the old one was; no wake or enable
  // call is made for it here.
  t->life_ = old->life_;
  t->hasChanged_ = true;
  transform_ = t;
  // The new transform takes the old one's place in the object order too.
  t->indexKey_.slot = old->indexKey_.slot;
  detail::objectIndex().Remove(old);
  for (auto& c : components_)
    if (c.get() == old) {
      // The graveyard takes over the old transform because it is still used after the loop.
      detail::world().graveyard.push_back(std::move(c));
      c = std::move(next);
      detail::objectIndex().AddComponent(this, t);
      // Needed, since next has been moved from and there is only one entry to replace.
      break;
    }
  // The replaced transform reads as null from now on; its memory goes with the frame's destroyed objects.
  old->MarkDestroyed();
}

void GameObject::SetActive(bool value) {
  if (!alive() || activeSelf_ == value) return;
  activeSelf_ = value;
  RefreshActivation();
}

// Works in two passes: the flags of the whole subtree are settled before the first callback runs,
// so a callback does not see a half-updated tree.
void GameObject::RefreshActivation() {
  if (!alive() || isAsset_) return;
  // Held as references and not as raw pointers, so an object destroyed by an earlier callback is
  // skipped below.
  std::vector<Ref<GameObject>> changed;
  UpdateActiveFlags(changed);
  // Each object's calls follow its state as it is then: a call may have changed it again.
  for (const auto& go : changed)
    if (go) go->NotifyActivation();
}

void GameObject::UpdateActiveFlags(std::vector<Ref<GameObject>>& changed) {
  GameObject* parent = Parent();
  const bool now = activeSelf_ && (!parent || parent->activeInHierarchy_);
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    // Recorded before the children are visited, so a parent is notified ahead of them.
    changed.emplace_back(this);
  }
  // Only children whose flag is out of date are entered. If this object goes inactive with child B
  // switched on and child C switched off, B changes and is recorded, while C was inactive already,
  // so C and everything below it is left alone.
  for (Transform* child : transform_->children()) {
    GameObject* go = child->gameObjectPtr();
    if (go && go->alive() && !go->isAsset_ && (go->activeInHierarchy_ != (go->activeSelf_ && activeInHierarchy_)))
      go->UpdateActiveFlags(changed);
  }
}

void GameObject::NotifyActivation() {
  const auto comps = components_;  // callbacks may add components
  for (const auto& c : comps) {
    // The transform is left out because Create sets its lifecycle bits directly.
    if (!c->alive() || c.get() == transform_) continue;
    // Read again for each component, since a callback may switch the object on or off during the
    // loop.
    if (activeInHierarchy_) {
      PlayerLoop::Activate(c.get());
      if (!activeInHierarchy_) break;  // a wake call deactivated the object again
    } else {
      PlayerLoop::Deactivate(c.get());
      // Done for each live MonoBehaviour, whether or not its own enabled flag is set.
      if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get())) mb->StopAllCoroutines();
    }
  }
}

void GameObject::DestroyHierarchy() {
  if (!alive()) return;
  // Children first in the disable pass would differ from the engine only in order of OnDisable;
  // this runs each object's components, then its children, parent first.
  const auto comps = components_;
  for (const auto& c : comps)
    if (c.get() != transform_) PlayerLoop::Retire(c.get());
  // Copied, because each child detaches itself from this list while it is destroyed.
  const auto children = transform_->children();
  for (Transform* child : children)
    if (GameObject* go = child->gameObjectPtr()) go->DestroyHierarchy();
  if (Transform* p = transform_->parentPtr()) p->DetachChild(transform_);
  SceneManager::RemoveRoot(this);
  // The transform was left out of the Retire loop, so it is marked here.
  transform_->MarkDestroyed();
  MarkDestroyed();
  auto& objects = detail::world().objects;
  auto it = objects.find(GetInstanceID());
  if (it != objects.end()) {
    detail::objectIndex().RemoveKept(this);
    // Ownership moves to the graveyard and is not dropped, since this method and its callers are
    // still using the object.
    detail::world().graveyard.push_back(std::move(it->second));
    objects.erase(it);
  }
}

// Only takes the component out of the index and the list; it makes no lifecycle calls. A component
// that is not in the list is ignored.
void GameObject::RemoveComponent(Component* c) {
  for (auto it = components_.begin(); it != components_.end(); ++it) {
    if (it->get() != c) continue;
    detail::objectIndex().Remove(c);
    // The graveyard gets its share before the erase, so the component is not freed while a caller
    // still uses it.
    detail::world().graveyard.push_back(*it);
    components_.erase(it);
    return;
  }
}

// Visits parents before children. When fn returns false the whole walk ends, not just the current
// branch.
void GameObject::VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const {
  // An inactive object has no active descendants, so the branch can be dropped here.
  if (!includeInactive && !activeInHierarchy_) return;
  if (!fn(*this)) return;
  for (Transform* child : transform_->children()) {
    GameObject* go = child->gameObjectPtr();
    if (go && go->alive()) {
      bool stop = false;
      // The wrapper carries a stop back up through the recursion. With root R, children A and B,
      // and A1 below A, a false for A1 sets stop in the loops of both A and R, so B is not
      // visited.
      go->VisitHierarchy(includeInactive, [&](const GameObject& g) {
        if (stop) return false;
        if (!fn(g)) stop = true;
        return !stop;
      });
      if (stop) return;
    }
  }
}

bool GameObject::SendOne(std::string_view methodName, const std::any& arg) const {
  bool handled = false;
  // A snapshot, so a receiver may add or remove components while it handles the message.
  const auto comps = components_;
  for (const auto& c : comps) {
    auto* mb = dynamic_cast<MonoBehaviour*>(c.get());
    // Only liveness is tested, so a disabled behaviour still receives messages.
    if (!mb || !mb->alive()) continue;
    Player::Guard([&] { handled |= mb->ReceiveMessage(methodName, arg); });
  }
  return handled;
}

void GameObject::SendMessage(std::string_view methodName, const std::any& arg, SendMessageOptions options) {
  if (!SendOne(methodName, arg) && options == SendMessageOptions::RequireReceiver)
    Debug::LogError("SendMessage " + std::string(methodName) + " has no receiver!", this);
}

void GameObject::BroadcastMessage(std::string_view methodName, const std::any& arg, SendMessageOptions options) {
  bool handled = false;
  // Inactive branches are skipped. On an inactive object nothing is reached, and RequireReceiver
  // then logs the error.
  VisitHierarchy(false, [&](const GameObject& go) {
    handled |= go.SendOne(methodName, arg);
    return true;
  });
  if (!handled && options == SendMessageOptions::RequireReceiver)
    Debug::LogError("BroadcastMessage " + std::string(methodName) + " has no receiver!", this);
}

void GameObject::SendMessageUpwards(std::string_view methodName, const std::any& arg, SendMessageOptions options) {
  bool handled = false;
  // The |= does not short-circuit, so ancestors above the first receiver get the message too.
  // Unlike a broadcast, this walk does not look at the active flag.
  for (const GameObject* go = this; go; go = go->Parent()) handled |= go->SendOne(methodName, arg);
  if (!handled && options == SendMessageOptions::RequireReceiver)
    Debug::LogError("SendMessageUpwards " + std::string(methodName) + " has no receiver!", this);
}

// A name with a slash is taken as a path from a scene root; any other name is looked up in the
// index. Both ways return active objects only.
Ref<GameObject> GameObject::Find(std::string_view name) {
  if (name.find('/') != std::string_view::npos) {
    std::string_view path = name;
    const bool rootOnly = path.front() == '/';
    if (rootOnly) path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // "/Level/Door/Handle" gives first "Level" and rest "Door/Handle"; "/Level" leaves rest empty,
    // and the root itself is the answer.
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
      for (const auto& root : SceneManager::GetSceneAt(i).GetRootGameObjects()) {
        // Several roots may share a name, so the search goes on to the next one when the rest of
        // the path is not found below this one.
        if (!root || root->name() != first || !root->activeInHierarchy()) continue;
        if (rest.empty()) return root;
        if (auto t = root->transformPtr()->Find(rest); t && t->gameObjectPtr()->activeInHierarchy())
          return t->gameObject();
      }
    }
    return {};
  }
  if (const auto* named = detail::objectIndex().GameObjectsNamed(std::string(name)))
    for (const detail::IndexEntry& e : *named) {
      auto* go = static_cast<GameObject*>(e.object);
      if (go->alive() && go->activeInHierarchy_) return Ref<GameObject>(go);
    }
  return {};
}

namespace {

// The active game objects of a tag in object order, the first only when asked: from the index, or
// for the default tag (not filed) by a walk of the world.
std::vector<Ref<GameObject>> Tagged(std::string_view tag, bool firstOnly) {
  std::vector<Ref<GameObject>> out;
  const std::string text(tag);
  // Answers true when the walk can end, which happens only with firstOnly and after a match.
  auto take = [&](GameObject* go) {
    if (go && go->alive() && go->activeInHierarchy() && go->tag() == text) out.emplace_back(go);
    return firstOnly && !out.empty();
  };
  if (detail::ObjectIndex::FiledTag(text)) {
    if (const auto* tagged = detail::objectIndex().GameObjectsTagged(text))
      for (const detail::IndexEntry& e : *tagged)
        if (take(static_cast<GameObject*>(e.object))) break;
    return out;
  }
  // The world's table is typed by the base class, so the cast filters out what is not a game
  // object.
  for (auto& [id, o] : detail::world().objects)
    if (take(dynamic_cast<GameObject*>(o.get()))) break;
  return out;
}

}  // namespace

void GameObject::set_tag(std::string tag) {
  if (tag == tag_) return;
  // The index needs the old tag to find the entry, and tag_ already holds the new one by then.
  std::string before = std::exchange(tag_, std::move(tag));
  detail::objectIndex().Retagged(this, before);
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
  auto found = Tagged(tag, true);
  return found.empty() ? Ref<GameObject>() : found.front();
}

std::vector<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) { return Tagged(tag, false); }

void GameObject::set_name(std::string name) {
  // The qualified call matters: Component::set_name would call back into this method, and the two
  // would recurse without end.
  for (const auto& c : components_) c->Object::set_name(name);
  // Without an index file there is no entry to update, so only the name changes.
  if (!indexFile_) {
    Object::set_name(std::move(name));
    return;
  }
  // Copied before the change, so the index can find the entry under its old name.
  std::string before = this->name();
  Object::set_name(std::move(name));
  detail::objectIndex().Renamed(this, before);
}

std::string GameObject::ToString() const { return name() + " (GameObject)"; }

}  // namespace engine
