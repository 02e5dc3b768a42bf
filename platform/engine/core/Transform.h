/*
 * Keeps a position, rotation and scale relative to a parent transform, and offers them in local
 * and world space. The local values are the stored ones, so the local getters return references to
 * fields while the world getters return new values. Orientation is held solely as a quaternion,
 * and the Euler accessors convert on the way in and out. The hierarchy is a raw parent pointer
 * plus an ordered list of raw child pointers, so a transform does not keep its relatives alive.
 */
#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World = 0, Self = 1 };

// Position, rotation and scale of a game object, and its place in the hierarchy.
class Transform : public Component {
 public:
  Transform() = default;

  // World space.
  Vector3 position() const;
  void set_position(const Vector3& p);
  Quaternion rotation() const;
  void set_rotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  // The angles themselves are not kept: adding a full turn to one of them gives the same
  // orientation, so eulerAngles() may return a different triple from the one set here.
  void set_eulerAngles(const Vector3& e) { set_rotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
  void GetPositionAndRotation(Vector3& p, Quaternion& q) const;

  // Local space.
  const Vector3& localPosition() const { return localPosition_; }
  void set_localPosition(const Vector3& p);
  const Quaternion& localRotation() const { return localRotation_; }
  void set_localRotation(const Quaternion& q);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void set_localEulerAngles(const Vector3& e) { set_localRotation(Quaternion::Euler(e)); }
  // Refers to the live field, as do the other two local getters: copy the result to keep a value
  // across a later set.
  const Vector3& localScale() const { return localScale_; }
  void set_localScale(const Vector3& s);
  void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const;
  void set_forward(const Vector3& f);
  Vector3 right() const;
  void set_right(const Vector3& r);
  Vector3 up() const;
  void set_up(const Vector3& u);

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const;
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 InverseTransformDirection(const Vector3& d) const;
  Vector3 InverseTransformVector(const Vector3& v) const;

  void Translate(const Vector3& translation, Space relativeTo = Space::Self);
  // relativeTo has no default here, so a call with the translation alone picks the Space overload.
  void Translate(const Vector3& translation, const Transform* relativeTo);
  void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
  // Space is a scoped enum and takes no plain number, so a numeric second argument can select just
  // this overload.
  void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
  void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up());

  // Hierarchy.
  Ref<Transform> parent() const { return parent_ ? Ref<Transform>(parent_) : Ref<Transform>(); }
  Transform* parentPtr() const { return parent_; }
  void set_parent(Transform* p) { SetParent(p, true); }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true) {
    SetParent(parent.get(), worldPositionStays);
  }
  Ref<Transform> root() const;
  // Cast to int to match the signed indexes that GetChild and SetSiblingIndex take.
  int childCount() const { return static_cast<int>(children_.size()); }
  Ref<Transform> GetChild(int index) const;
  // The live list, not a copy: a change to it can invalidate iterators, so copy it before a loop
  // that reparents or detaches children.
  const std::vector<Transform*>& children() const { return children_; }
  // A child by name, or a slash path of names below this transform ("Arm/Hand").
  Ref<Transform> Find(std::string_view path) const;
  bool IsChildOf(const Transform* parent) const;
  void DetachChildren();
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  int hierarchyCount() const;

  // Reading does not reset the flag; whoever polls it clears it with set_hasChanged(false).
  bool hasChanged() const { return hasChanged_; }
  void set_hasChanged(bool v) { hasChanged_ = v; }

  // Engine internals: the world's notification of a moved transform (physics bodies follow it).
  void MarkChanged();

 private:
  friend class GameObject;
  // A link is held at both ends, as parent_ in the child and as an entry in the parent's
  // children_, so the two must change together.
  void AttachChild(Transform* child, int index);
  void DetachChild(Transform* child);

  // The three defaults put a new transform exactly on its parent: no offset, no turn, unit scale.
  Vector3 localPosition_ = Vector3(0, 0, 0);
  Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_ = Vector3(1, 1, 1);
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  // Starts true, so the first poll reports a change even if nothing has moved yet.
  bool hasChanged_ = true;
};

}  // namespace engine
