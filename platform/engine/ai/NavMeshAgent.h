/*
 * Declares the agent component: settings, path state and simulated motion. Most setters only store
 * a value that takes effect in the next Step, while destination, path, warp and nextPosition
 * changes go through methods that check the mesh first. Step is driven by the hook set up on
 * enable, not by the component's users.
 */
#pragma once
#include <limits>

#include "engine/ai/NavMeshPath.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

namespace engine {

// Moves its object along the navigation mesh to a destination: plans the path, steers with speed,
// acceleration and angular speed, brakes at the end, and moves the transform (unless told not to).
class NavMeshAgent : public Behaviour {
 public:
  bool SetDestination(const Vector3& target);
  Vector3 destination() const { return destination_; }
  // Drops the result of SetDestination, so a refusal shows only in the log.
  void set_destination(const Vector3& target) { SetDestination(target); }
  void ResetPath();
  bool SetPath(const NavMeshPath& path);
  // Refers to the agent's own path, which Step overwrites when it replans; copy it to keep it.
  const NavMeshPath& path() const { return path_; }
  bool hasPath() const { return hasPath_; }
  bool pathPending() const { return pathPending_; }
  NavMeshPathStatus pathStatus() const { return path_.status(); }
  // Distance along the path to its end; infinity while the path is pending or there is none.
  float remainingDistance() const;
  Vector3 steeringTarget() const { return steeringTarget_; }
  bool isOnNavMesh() const { return onMesh_; }
  bool Warp(const Vector3& position);

  float stoppingDistance() const { return stoppingDistance_; }
  void set_stoppingDistance(float v) { stoppingDistance_ = v; }
  float speed() const { return speed_; }
  void set_speed(float v) { speed_ = v; }
  float angularSpeed() const { return angularSpeed_; }
  void set_angularSpeed(float v) { angularSpeed_ = v; }
  float acceleration() const { return acceleration_; }
  void set_acceleration(float v) { acceleration_ = v; }
  bool autoBraking() const { return autoBraking_; }
  void set_autoBraking(bool v) { autoBraking_ = v; }
  bool updatePosition() const { return updatePosition_; }
  // When off, Step neither writes the transform nor notices that other code moved it; only
  // nextPosition advances.
  void set_updatePosition(bool v) { updatePosition_ = v; }
  bool updateRotation() const { return updateRotation_; }
  void set_updateRotation(bool v) { updateRotation_ = v; }
  bool updateUpAxis() const { return updateUpAxis_; }
  void set_updateUpAxis(bool v) { updateUpAxis_ = v; }
  bool isStopped() const { return isStopped_; }
  // Keeps the path. Step still replans while stopped, and the agent slows down by its acceleration
  // instead of halting at once.
  void set_isStopped(bool v) { isStopped_ = v; }
  float radius() const { return radius_; }
  void set_radius(float v) { radius_ = v; }
  float height() const { return height_; }
  void set_height(float v) { height_ = v; }
  float baseOffset() const { return baseOffset_; }
  void set_baseOffset(float v) { baseOffset_ = v; }
  int avoidancePriority() const { return avoidancePriority_; }
  void set_avoidancePriority(int v) { avoidancePriority_ = v; }
  int areaMask() const { return areaMask_; }
  void set_areaMask(int v) { areaMask_ = v; }

  Vector3 velocity() const { return velocity_; }
  // The next Step starts from this value and pulls it toward the desired velocity, so a push fades
  // at the rate of acceleration_.
  void set_velocity(const Vector3& v) { velocity_ = v; }
  Vector3 desiredVelocity() const { return desiredVelocity_; }
  // The agent's simulated position; it is the transform's position unless updatePosition is off.
  Vector3 nextPosition() const { return nextPosition_; }
  void set_nextPosition(const Vector3& p);

  // Engine side: one navigation step.
  void Step(float dt);

  static void DescribeFields(Fields<NavMeshAgent>& f);

 protected:
  // Enable and disable add and remove this object in NavWorld's list; an override has to keep that
  // pairing.
  void OnEngineEnable() override;
  void OnEngineDisable() override;

 private:
  void Replan();
  void Place(const Vector3& p);

  Vector3 destination_;
  NavMeshPath path_;
  bool hasPath_ = false;
  // Set by SetDestination and cleared by the Step that plans the path.
  bool pathPending_ = false;
  // Whether the last placement found the mesh. While false, Step does nothing further and new
  // destinations are refused.
  bool onMesh_ = false;
  Vector3 steeringTarget_;
  // Refreshed twice in a Step: before steering, for the braking speed, and after the move.
  float remaining_ = std::numeric_limits<float>::infinity();
  Vector3 velocity_;
  Vector3 desiredVelocity_;
  // Held without baseOffset_, which Step adds when it writes the transform.
  Vector3 nextPosition_;
  // The transform position last recorded by the agent. Step treats a difference of more than
  // 0.0001 (squared, 1e-8) as a move by other code and places the agent again.
  Vector3 writtenPosition_;

  float stoppingDistance_ = 0.0f;
  float speed_ = 3.5f;
  float angularSpeed_ = 120.0f;
  // With the default speed, full speed takes 3.5 / 8, about 0.44 s, and braking begins about 3.5 *
  // 3.5 / 16 = 0.77 before the end.
  float acceleration_ = 8.0f;
  bool autoBraking_ = true;
  bool updatePosition_ = true;
  bool updateRotation_ = true;
  bool updateUpAxis_ = true;
  bool isStopped_ = false;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  float baseOffset_ = 0.0f;
  int avoidancePriority_ = 50;
  // All bits set, the same value as NavMesh::AllAreas.
  int areaMask_ = -1;
};

}  // namespace engine
