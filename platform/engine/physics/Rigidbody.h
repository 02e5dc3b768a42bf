#pragma once
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/serialization/Fields.h"

namespace engine {

namespace detail {
struct BodySlot;
class PhysicsWorld;
}  // namespace detail

enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };
enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };

// A body the physics world moves: the colliders of its object and of the children without their
// own body make up its shape. Moving its transform by code teleports it before the next step.
class Rigidbody : public Component {
 public:
  Rigidbody() = default;
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void set_mass(float m);
  float drag() const { return drag_; }
  void set_drag(float d) { drag_ = d < 0 ? 0 : d; }
  float angularDrag() const { return angularDrag_; }
  void set_angularDrag(float d) { angularDrag_ = d < 0 ? 0 : d; }
  bool useGravity() const { return useGravity_; }
  void set_useGravity(bool v);
  bool isKinematic() const { return isKinematic_; }
  void set_isKinematic(bool v);
  RigidbodyConstraints constraints() const { return constraints_; }
  void set_constraints(RigidbodyConstraints c);
  bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints::FreezeRotation); }
  void set_freezeRotation(bool v);
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void set_maxAngularVelocity(float v) { maxAngularVelocity_ = v; }
  bool detectCollisions() const { return detectCollisions_; }
  void set_detectCollisions(bool v);
  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void set_interpolation(RigidbodyInterpolation i) { interpolation_ = i; }
  CollisionDetectionMode collisionDetectionMode() const { return collisionDetectionMode_; }
  void set_collisionDetectionMode(CollisionDetectionMode m) { collisionDetectionMode_ = m; }

  Vector3 velocity() const;
  void set_velocity(const Vector3& v);
  Vector3 angularVelocity() const;
  void set_angularVelocity(const Vector3& w);
  Vector3 position() const;
  void set_position(const Vector3& p);
  Quaternion rotation() const;
  void set_rotation(const Quaternion& q);
  Vector3 worldCenterOfMass() const { return position(); }
  Vector3 centerOfMass() const { return Vector3::zero(); }

  // Moves the body to the pose at the next step (a kinematic body carries what stands on it).
  void MovePosition(const Vector3& p);
  void MoveRotation(const Quaternion& q);

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddForce(Vector3(x, y, z), mode); }
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
  // Velocity of a world point moving with the body.
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  static void DescribeFields(Fields<Rigidbody>& f);

  // Engine internals.
  detail::BodySlot* slot() const { return slot_; }

 protected:
  void OnEngineEnable() override;
  void OnEngineDisable() override;

 private:
  friend class detail::PhysicsWorld;
  detail::BodySlot* slot_ = nullptr;
  Vector3 velocity_;         // kept while the body is not in the world
  Vector3 angularVelocity_;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool detectCollisions_ = true;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::Discrete;
};

}  // namespace engine
