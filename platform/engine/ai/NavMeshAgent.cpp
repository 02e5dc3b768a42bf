/*
 * Steps the enabled agents once a frame through a single Player hook shared with the obstacles.
 * Enabling an agent adds it to NavWorld and snaps it to the mesh; SetDestination then only records
 * a request, and the next Step plans the path. Step simulates nextPosition_ on the mesh and copies
 * it to the transform, remembering what it wrote so that a move made by other code can be told
 * apart from its own.
 */
#include "engine/ai/NavMeshAgent.h"

#include <algorithm>

#include "engine/ai/NavMesh.h"
#include "engine/ai/NavMeshObstacle.h"
#include "engine/ai/detail/NavWorld.h"
#include "engine/core/Debug.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(engine::NavMeshAgent, NavMeshAgent)

namespace engine {

namespace detail {
NavWorld& NavWorld::Get() {
  static NavWorld* w = new NavWorld();
  return *w;
}

void NavWorld::EnsureHooked() {
  NavWorld& w = Get();
  // The hook is installed once, however many agents and obstacles are enabled.
  if (w.hook) return;
  // Agents move after Update and its coroutines, before the animator update.
  w.hook = Player::AddHook(Player::Phase::LastUpdate, [] {
    NavWorld& nw = Get();
    const float dt = Time::deltaTime();
    // Obstacles go first, so carving they change this frame is in the mesh the agents plan on.
    // Both loops walk a copy, because a list changed during a Step would invalidate the iterators.
    for (NavMeshObstacle* o : std::vector<NavMeshObstacle*>(nw.obstacles))
      if (o->alive()) o->Step(dt);
    for (NavMeshAgent* a : std::vector<NavMeshAgent*>(nw.agents))
      if (a->alive()) Player::Guard([a, dt] { a->Step(dt); });
  });
}
}  // namespace detail

namespace {
// Distance below which a corner or the path's end counts as reached.
constexpr float kArrive = 1e-3f;
const Vector3 kPlaceExtents(1.0f, 2.0f, 1.0f);

// The corner the path leads to next: after its start point, the first one not yet reached.
size_t NextCorner(const Vector3& from, const std::vector<Vector3>& corners) {
  // Corner 0 is where the path starts, so it is skipped unless it is the only one. With corners A,
  // B, C and the agent at B, the result is 2. The last index is the limit, so the result is valid
  // for any path that isn't empty.
  size_t next = corners.size() > 1 ? 1 : 0;
  while (next + 1 < corners.size() && Vector3::Distance(from, corners[next]) < kArrive) ++next;
  return next;
}

// Sums the leg to the corner at startIndex and the legs after it. From (0, 0, 0) with (3, 0, 0)
// and (3, 0, 4) still ahead, that is 3 + 4 = 7.
float PathLength(const Vector3& from, const std::vector<Vector3>& corners, size_t startIndex) {
  float d = 0;
  Vector3 p = from;
  for (size_t i = startIndex; i < corners.size(); ++i) {
    d += Vector3::Distance(p, corners[i]);
    p = corners[i];
  }
  return d;
}
}  // namespace

void NavMeshAgent::DescribeFields(Fields<NavMeshAgent>& f) {
  f("speed", &NavMeshAgent::speed_)("angularSpeed", &NavMeshAgent::angularSpeed_)(
      "acceleration", &NavMeshAgent::acceleration_)("stoppingDistance", &NavMeshAgent::stoppingDistance_)(
      "autoBraking", &NavMeshAgent::autoBraking_)("radius", &NavMeshAgent::radius_)("height", &NavMeshAgent::height_)(
      "baseOffset", &NavMeshAgent::baseOffset_)("avoidancePriority", &NavMeshAgent::avoidancePriority_)(
      "areaMask", &NavMeshAgent::areaMask_);
}

void NavMeshAgent::OnEngineEnable() {
  detail::NavWorld::EnsureHooked();
  detail::NavWorld::Get().agents.push_back(this);
  // An agent that finds no mesh stays registered, but Step leaves early until Warp or a moved
  // transform puts it on the mesh.
  Place(transformPtr()->position());
  if (!onMesh_) Debug::LogWarning("Failed to create agent because it is not close enough to the NavMesh", this);
}

void NavMeshAgent::OnEngineDisable() {
  // NavWorld holds raw pointers, so the agent must leave the list here.
  std::erase(detail::NavWorld::Get().agents, this);
  onMesh_ = false;
  hasPath_ = false;
  pathPending_ = false;
  velocity_ = desiredVelocity_ = Vector3::zero();
}

void NavMeshAgent::Place(const Vector3& p) {
  Vector3 on;
  onMesh_ = NavMesh::NearestPoint(p, kPlaceExtents, on);
  nextPosition_ = onMesh_ ? on : p;
  // Records where the transform is now, so the next Step doesn't take this placement for a move by
  // other code.
  writtenPosition_ = transformPtr()->position();
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  if (!isActiveAndEnabled() || !onMesh_) {
    Debug::LogError("\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.",
                    this);
    return false;
  }
  destination_ = target;
  // An existing path stays in use until the next Step replaces it.
  pathPending_ = true;
  return true;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
  if (!onMesh_ || path.corners().empty()) return false;
  path_ = path;
  // Step replans toward destination_, so it has to match the end of the given path.
  destination_ = path.corners().back();
  hasPath_ = true;
  pathPending_ = false;
  return true;
}

void NavMeshAgent::ResetPath() {
  path_.ClearCorners();
  hasPath_ = false;
  pathPending_ = false;
  remaining_ = std::numeric_limits<float>::infinity();
}

float NavMeshAgent::remainingDistance() const {
  if (pathPending_ || !hasPath_) return pathPending_ ? std::numeric_limits<float>::infinity() : 0.0f;
  return remaining_;
}

bool NavMeshAgent::Warp(const Vector3& position) {
  Vector3 on;
  // Returns before anything changes, so a failed warp leaves position and path as they were.
  if (!NavMesh::NearestPoint(position, kPlaceExtents, on)) return false;
  onMesh_ = true;
  nextPosition_ = on;
  ResetPath();
  velocity_ = Vector3::zero();
  transformPtr()->set_position(on);
  writtenPosition_ = on;
  return true;
}

void NavMeshAgent::set_nextPosition(const Vector3& p) {
  Vector3 on;
  // Slides from the current position toward the snapped point, so mesh borders stop it, unlike
  // Warp, which jumps.
  if (NavMesh::NearestPoint(p, kPlaceExtents, on)) nextPosition_ = NavMesh::MoveAlongSurface(nextPosition_, on);
}

void NavMeshAgent::Replan() {
  NavMeshPath p;
  if (NavMesh::CalculatePath(nextPosition_, destination_, areaMask_, p)) {
    path_ = p;
    hasPath_ = true;
  } else {
    // destination_ survives a failed plan, but with hasPath_ false Step doesn't plan again until a
    // new destination is set.
    path_.ClearCorners();
    hasPath_ = false;
  }
}

void NavMeshAgent::Step(float dt) {
  // A transform moved by other code carries the agent with it.
  if (updatePosition_ && (transformPtr()->position() - writtenPosition_).sqrMagnitude() > 1e-8f)
    Place(transformPtr()->position());
  if (!onMesh_) return;
  if (pathPending_) {
    pathPending_ = false;
    Replan();
  } else if (hasPath_) {
    // Paths follow the mesh as carving obstacles change it.
    Replan();
  }
  desiredVelocity_ = Vector3::zero();
  if (hasPath_) {
    const auto& corners = path_.corners();
    const size_t next = NextCorner(nextPosition_, corners);
    steeringTarget_ = corners[next];
    remaining_ = PathLength(nextPosition_, corners, next);
    if (!isStopped_ && remaining_ > kArrive) {
      float targetSpeed = speed_;
      if (autoBraking_ && acceleration_ > 0) {
        // Slow down so the agent can stop at the end of the path.
        const float brake = std::sqrt(2.0f * acceleration_ * remaining_);
        // The speed from which acceleration_ can stop within the remaining distance is sqrt(2 * a
        // * d). With a = 8 and 0.25 left it is 2, which caps the default 3.5; with 1 left it is 4
        // and 3.5 stands.
        targetSpeed = std::min(targetSpeed, brake);
      }
      Vector3 dir = steeringTarget_ - nextPosition_;
      // Steering is horizontal; MoveAlongSurface supplies the height.
      dir.y = 0;
      desiredVelocity_ = dir.normalized() * targetSpeed;
    }
  }
  // Velocity changes by at most acceleration_ * dt, 0.16 for 8 and 0.02 s, and takes the desired
  // value once within that, so it doesn't swing around it. Stopping or losing the path slows the
  // agent the same way, as the desired velocity is then zero.
  const Vector3 dv = desiredVelocity_ - velocity_;
  const float maxDv = acceleration_ * dt;
  velocity_ = dv.magnitude() <= maxDv ? desiredVelocity_ : velocity_ + dv.normalized() * maxDv;
  if (hasPath_ && remaining_ > kArrive) {
    // With 0.05 left, speed 3.5 and dt 0.02 the step would be 0.07, so the speed drops to 0.05 /
    // 0.02 = 2.5.
    const float stepLen = velocity_.magnitude() * dt;
    // Never overshoot the end of the path.
    if (stepLen >= remaining_ && !isStopped_) velocity_ = velocity_.normalized() * (remaining_ / std::max(dt, 1e-6f));
  }
  const Vector3 moved = NavMesh::MoveAlongSurface(nextPosition_, nextPosition_ + velocity_ * dt);
  nextPosition_ = moved;
  // Measured again after the move, so remainingDistance answers for the new position.
  if (hasPath_) remaining_ = PathLength(nextPosition_, path_.corners(), NextCorner(nextPosition_, path_.corners()));
  if (hasPath_ && remaining_ <= kArrive) velocity_ = Vector3::zero();
  if (updatePosition_) {
    transformPtr()->set_position(nextPosition_ + Vector3(0, baseOffset_, 0));
    // Read back rather than reused, so the next Step compares the transform with its own reported
    // value.
    writtenPosition_ = transformPtr()->position();
  }
  // A nearly still agent keeps its facing, since its velocity gives no usable direction.
  if (updateRotation_ && velocity_.sqrMagnitude() > 1e-6f) {
    Vector3 look = velocity_;
    look.y = 0;
    if (look.sqrMagnitude() > 1e-8f) {
      const Quaternion want = Quaternion::LookRotation(look);
      // Turns by at most angularSpeed_ * dt, which is 2.4 for 120 and 0.02 s.
      transformPtr()->set_rotation(Quaternion::RotateTowards(transformPtr()->rotation(), want, angularSpeed_ * dt));
    }
  }
}

}  // namespace engine
