/*
 * Decides frame by frame whether an obstacle cuts the mesh, and asks for a rebuild when that
 * changes. carving_ is the wish and carves_ the current state, which BuildNow reads through
 * Carves.
 */
#include "engine/ai/NavMeshObstacle.h"

#include <algorithm>

#include "engine/ai/NavMesh.h"
#include "engine/ai/detail/NavWorld.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(engine::NavMeshObstacle, NavMeshObstacle)

namespace engine {

void NavMeshObstacle::DescribeFields(Fields<NavMeshObstacle>& f) {
  f("shape", &NavMeshObstacle::shape_)("carving", &NavMeshObstacle::carving_)(
      "carveOnlyStationary", &NavMeshObstacle::carveOnlyStationary_)("radius", &NavMeshObstacle::radius_)(
      "height", &NavMeshObstacle::height_)("center", &NavMeshObstacle::center_)("size", &NavMeshObstacle::size_)(
      "carvingMoveThreshold", &NavMeshObstacle::carvingMoveThreshold_)(
      "carvingTimeToStationary", &NavMeshObstacle::carvingTimeToStationary_);
}

void NavMeshObstacle::set_carving(bool v) {
  carving_ = v;
  // Switching off takes effect at once, while switching on waits for the next Step.
  if (!v && carves_) {
    carves_ = false;
    NavMesh::MarkCarvingDirty();
  }
}

void NavMeshObstacle::set_radius(float v) {
  radius_ = std::max(v, 0.0f);
  if (carves_) NavMesh::MarkCarvingDirty();
}

void NavMeshObstacle::OnEngineEnable() {
  detail::NavWorld::EnsureHooked();
  detail::NavWorld::Get().obstacles.push_back(this);
  lastPosition_ = transformPtr()->position();
  stillFor_ = 0.0f;
  carves_ = false;
  // Lets an obstacle that needn't be stationary carve immediately.
  Step(0.0f);
}

void NavMeshObstacle::OnEngineDisable() {
  std::erase(detail::NavWorld::Get().obstacles, this);
  if (carves_) NavMesh::MarkCarvingDirty();
  carves_ = false;
}

void NavMeshObstacle::Step(float dt) {
  const Vector3 p = transformPtr()->position();
  const bool moved = (p - lastPosition_).magnitude() > 1e-4f;
  lastPosition_ = p;
  stillFor_ = moved ? 0.0f : stillFor_ + dt;
  // An obstacle already carving may drift within the threshold without losing its hole. With the
  // defaults, a shift of 0.05 changes nothing; one of 0.2 removes the hole until it has been still
  // for 0.5 s.
  bool should = carving_ && (!carveOnlyStationary_ || stillFor_ >= carvingTimeToStationary_ ||
                             (carves_ && (p - carvedAt_).magnitude() <= carvingMoveThreshold_));
  if (carves_ && should && (p - carvedAt_).magnitude() > carvingMoveThreshold_) {
    carvedAt_ = p;
    NavMesh::MarkCarvingDirty();
  }
  if (should != carves_) {
    carves_ = should;
    carvedAt_ = p;
    NavMesh::MarkCarvingDirty();
  }
}

}  // namespace engine
