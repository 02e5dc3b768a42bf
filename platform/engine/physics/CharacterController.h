#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/physics/ControllerColliderHit.h"

namespace engine {

// A capsule moved by code that slides along what it runs into. It never falls by itself.
class CharacterController : public Collider {
 public:
  static void DescribeFields(Fields<CharacterController>& f);
  // Moves by motion, stopping at and sliding along colliders; reports where it touched and
  // calls OnControllerColliderHit on the object's behaviours for each collider hit.
  CollisionFlags Move(const Vector3& motion);
  // Moves at speed (per second, the y part ignored) with gravity; true when grounded after it.
  bool SimpleMove(const Vector3& speed);

  bool isGrounded() const { return Any(collisionFlags_ & CollisionFlags::Below); }
  CollisionFlags collisionFlags() const { return collisionFlags_; }
  Vector3 velocity() const { return velocity_; }

  const Vector3& center() const { return center_; }
  void set_center(const Vector3& c) { center_ = c; MarkShapeDirty(); }
  float radius() const { return radius_; }
  void set_radius(float r) { radius_ = r; MarkShapeDirty(); }
  float height() const { return height_; }
  void set_height(float h) { height_ = h; MarkShapeDirty(); }
  float slopeLimit() const { return slopeLimit_; }
  void set_slopeLimit(float v) { slopeLimit_ = v; }
  float stepOffset() const { return stepOffset_; }
  void set_stepOffset(float v) { stepOffset_ = v; }
  float skinWidth() const { return skinWidth_; }
  void set_skinWidth(float v) { skinWidth_ = v; }
  float minMoveDistance() const { return minMoveDistance_; }
  void set_minMoveDistance(float v) { minMoveDistance_ = v; }
  bool detectCollisions() const { return detectCollisions_; }
  void set_detectCollisions(bool v) { detectCollisions_ = v; }

 private:
  Vector3 center_ = Vector3::zero();
  Vector3 velocity_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  float slopeLimit_ = 45.0f;
  float stepOffset_ = 0.3f;
  float skinWidth_ = 0.01f;
  float minMoveDistance_ = 0.001f;
  float simpleMoveFall_ = 0.0f;
  bool detectCollisions_ = true;
  CollisionFlags collisionFlags_ = CollisionFlags::None;
};

}  // namespace engine
