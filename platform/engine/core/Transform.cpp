/*
 * Stores a local position, rotation and scale per node and derives world values by walking up the
 * parent chain at each call, so a world setter first converts into the parent's space. Pose
 * setters end in MarkChanged, which flags the whole subtree. SetParent moves a node between a
 * parent's child list and a scene's root list, and settles links and pose before it notifies
 * scripts.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {
// A zero scale flattens its axis and has no inverse; answering 0 there keeps a zero divisor from
// putting infinity or NaN into poses.
float SafeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

// Notifies this object, then its subtree, depth first. Both lists are copied because a handler may
// add components or reparent children while the loop runs.
void NotifyParentChanged(Transform* t) {
  GameObject* go = t->gameObjectPtr();
  if (!go) return;
  for (const auto& c : std::vector<std::shared_ptr<Component>>(go->components()))
    if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get()); mb && mb->alive() && mb->awake())
      Player::Guard([mb] { mb->OnTransformParentChanged(); });
  for (Transform* child : std::vector<Transform*>(t->children())) NotifyParentChanged(child);
}

// Does not descend into the subtree. Null is accepted, since SetParent passes it for a missing old
// or new parent.
void NotifyChildrenChanged(Transform* t) {
  if (!t || !t->gameObjectPtr()) return;
  for (const auto& c : std::vector<std::shared_ptr<Component>>(t->gameObjectPtr()->components()))
    if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get()); mb && mb->alive() && mb->awake())
      Player::Guard([mb] { mb->OnTransformChildrenChanged(); });
}
}  // namespace

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::set_position(const Vector3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  MarkChanged();
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// Divides out the parent's world rotation, and normalizes so that repeated composition does not
// let the quaternion's length drift.
void Transform::set_rotation(const Quaternion& q) {
  localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
  MarkChanged();
}

// Multiplies axis by axis and ignores rotation, so below a rotated, unevenly scaled parent it only
// approximates the stretch in localToWorldMatrix.
Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  return Vector3::Scale(parent_->lossyScale(), localScale_);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  set_rotation(q);
  set_position(p);
}

void Transform::GetPositionAndRotation(Vector3& p, Quaternion& q) const {
  p = position();
  q = rotation();
}

void Transform::set_localPosition(const Vector3& p) {
  localPosition_ = p;
  MarkChanged();
}

void Transform::set_localRotation(const Quaternion& q) {
  localRotation_ = q.normalized();
  MarkChanged();
}

void Transform::set_localScale(const Vector3& s) {
  localScale_ = s;
  MarkChanged();
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
  localPosition_ = p;
  localRotation_ = q.normalized();
  MarkChanged();
}

Vector3 Transform::forward() const { return rotation() * Vector3::forward(); }
Vector3 Transform::right() const { return rotation() * Vector3::right(); }
Vector3 Transform::up() const { return rotation() * Vector3::up(); }

void Transform::set_forward(const Vector3& f) { set_rotation(Quaternion::LookRotation(f)); }
void Transform::set_right(const Vector3& r) { set_rotation(Quaternion::FromToRotation(Vector3::right(), r)); }
void Transform::set_up(const Vector3& u) { set_rotation(Quaternion::FromToRotation(Vector3::up(), u)); }

Matrix4x4 Transform::localToWorldMatrix() const {
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

// Applies scale, then rotation, then translation, and hands the result to the parent. With scale
// 2, no rotation, position (1,0,0) and no parent, point (3,0,0) becomes (7,0,0).
Vector3 Transform::TransformPoint(const Vector3& p) const {
  Vector3 v = localRotation_ * Vector3::Scale(localScale_, p) + localPosition_;
  return parent_ ? parent_->TransformPoint(v) : v;
}

Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }

Vector3 Transform::TransformVector(const Vector3& v) const {
  Vector3 w = localRotation_ * Vector3::Scale(localScale_, v);
  return parent_ ? parent_->TransformVector(w) : w;
}

// Undoes those steps in reverse, outermost parent first: (7,0,0) minus (1,0,0), divided by scale
// 2, gives (3,0,0) again. An axis with zero scale yields 0.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  const Vector3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
  const Vector3 r = Quaternion::Inverse(localRotation_) * (local - localPosition_);
  return Vector3(SafeDiv(r.x, localScale_.x), SafeDiv(r.y, localScale_.y), SafeDiv(r.z, localScale_.z));
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  const Vector3 local = parent_ ? parent_->InverseTransformVector(v) : v;
  const Vector3 r = Quaternion::Inverse(localRotation_) * local;
  return Vector3(SafeDiv(r.x, localScale_.x), SafeDiv(r.y, localScale_.y), SafeDiv(r.z, localScale_.z));
}

void Transform::Translate(const Vector3& t, Space relativeTo) {
  set_position(position() + (relativeTo == Space::World ? t : TransformDirection(t)));
}

void Transform::Translate(const Vector3& t, const Transform* relativeTo) {
  set_position(position() + (relativeTo ? relativeTo->TransformDirection(t) : t));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  const Quaternion e = Quaternion::Euler(eulers);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (relativeTo == Space::Self)
    set_localRotation(localRotation_ * e);
  else
    set_rotation(e * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
  const Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
  set_rotation(Quaternion::AngleAxis(angle, worldAxis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  const Quaternion q = Quaternion::AngleAxis(angle, axis);
  // The offset from the point is turned, then the orientation by the same rotation, so the object
  // keeps the same side towards the point.
  set_position(point + q * (position() - point));
  set_rotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  const Vector3 f = worldPosition - position();
  // Closer than 1e-5 units there is no usable direction, so the rotation stays as it is.
  if (f.sqrMagnitude() < 1e-10f) return;
  set_rotation(Quaternion::LookRotation(f, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
  if (!target) throw NullReferenceException();
  LookAt(target->position(), worldUp);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf also finds deeper descendants. A loop in the parent links would make the upward
  // walks endless, so it is refused before anything is changed.
  if (parent && (parent == this || parent->IsChildOf(this))) {
    Debug::LogError("Cannot make a transform the parent of itself or of one of its ancestors", this);
    return;
  }
  GameObject* go = gameObjectPtr();
  if (go && !go->isAsset() && parent && parent->gameObjectPtr() && parent->gameObjectPtr()->isAsset()) {
    Debug::LogError("Setting the parent of a transform which resides in a prefab asset is disabled", this);
    return;
  }
  Vector3 wp;
  Quaternion wr;
  Vector3 ws;
  // World values must be read while the old parent is still linked.
  if (worldPositionStays) {
    wp = position();
    wr = rotation();
    ws = lossyScale();
  }
  Transform* old = parent_;
  // A transform leaves its old parent's child list, or the scene's roots, before it joins the
  // other. DetachChild also clears parent_, which the parentless branch below relies on, as it
  // never assigns it.
  if (old)
    old->DetachChild(this);
  else if (go)
    SceneManager::RemoveRoot(go);
  if (parent) {
    parent->AttachChild(this, parent->childCount());
    if (go && parent->gameObjectPtr()) go->SetSceneHandle(parent->gameObjectPtr()->sceneHandle());
  } else if (go) {
    SceneManager::AddRoot(go, go->sceneHandle());
  }
  // Local values are solved again against the new parent. A world scale of 2 under a parent scale
  // of 4 gives a local scale of 0.5.
  if (worldPositionStays) {
    set_rotation(wr);
    set_position(wp);
    const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1, 1, 1);
    localScale_ = Vector3(SafeDiv(ws.x, ps.x), SafeDiv(ws.y, ps.y), SafeDiv(ws.z, ps.z));
  }
  MarkChanged();
  // The notices come last, when links, scene handle and pose are already set; the old and new
  // parents hear after the moved subtree.
  if (go) {
    go->RefreshActivation();
    NotifyParentChanged(this);
  }
  NotifyChildrenChanged(old);
  NotifyChildrenChanged(parent);
}

// Only links the pair: the caller must already have taken the child out of its former list. An
// index that is too large appends.
void Transform::AttachChild(Transform* child, int index) {
  index = std::clamp(index, 0, childCount());
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
}

void Transform::DetachChild(Transform* child) {
  std::erase(children_, child);
  child->parent_ = nullptr;
}

Ref<Transform> Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return Ref<Transform>(const_cast<Transform*>(t));
}

Ref<Transform> Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
  return Ref<Transform>(children_[index]);
}

// Walks one name per level, skipping empty parts, so "a//b" equals "a/b". The first living match
// at a level is final: a second sibling of the same name is not tried if the deeper search fails.
// An empty path or a missing name gives an empty reference.
Ref<Transform> Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* c : current->children_)
      if (c->alive() && c->gameObjectPtr() && c->gameObjectPtr()->name() == part) {
        next = c;
        break;
      }
    if (!next) return {};
    current = next;
  }
  return current == this ? Ref<Transform>() : Ref<Transform>(const_cast<Transform*>(current));
}

bool Transform::IsChildOf(const Transform* parent) const {
  if (!parent) return false;
  for (const Transform* t = this; t; t = t->parent_)
    if (t == parent) return true;
  return false;
}

void Transform::DetachChildren() {
  // Iterates a copy, because each SetParent call erases from children_.
  for (Transform* c : std::vector<Transform*>(children_)) c->SetParent(nullptr, true);
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  GameObject* go = gameObjectPtr();
  if (!go) return 0;
  auto& roots = SceneManager::RootList(go->scene());
  auto it = std::find(roots.begin(), roots.end(), go);
  return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_) {
    auto& list = parent_->children_;
    std::erase(list, this);
    // Clamped after the removal, so the index is the final place: in [a, b, c], moving a to 2
    // gives [b, c, a].
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    return;
  }
  GameObject* go = gameObjectPtr();
  if (!go) return;
  auto& roots = SceneManager::RootList(go->scene());
  if (std::find(roots.begin(), roots.end(), go) == roots.end()) return;
  std::erase(roots, go);
  index = std::clamp(index, 0, static_cast<int>(roots.size()));
  roots.insert(roots.begin() + index, go);
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Counts from the root, this transform included, so each member of a tree gets the same number.
int Transform::hierarchyCount() const {
  const Transform* r = this;
  while (r->parent_) r = r->parent_;
  std::function<int(const Transform*)> count = [&](const Transform* t) {
    int n = 1;
    for (Transform* c : t->children_) n += count(c);
    return n;
  };
  return count(r);
}

// Descendants are flagged too, since their world pose depends on this one.
void Transform::MarkChanged() {
  hasChanged_ = true;
  for (Transform* c : children_) c->MarkChanged();
}

}  // namespace engine
