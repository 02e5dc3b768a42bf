#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

namespace engine {

enum class NavMeshObstacleShape { Capsule = 0, Box = 1 };

// An obstacle on the navigation mesh; when carving, agents path around it.
class NavMeshObstacle : public Behaviour {
 public:
  NavMeshObstacleShape shape() const { return shape_; }
  void set_shape(NavMeshObstacleShape s) { shape_ = s; }
  bool carving() const { return carving_; }
  void set_carving(bool v);
  bool carveOnlyStationary() const { return carveOnlyStationary_; }
  void set_carveOnlyStationary(bool v) { carveOnlyStationary_ = v; }
  float carvingMoveThreshold() const { return carvingMoveThreshold_; }
  void set_carvingMoveThreshold(float v) { carvingMoveThreshold_ = v; }
  float carvingTimeToStationary() const { return carvingTimeToStationary_; }
  void set_carvingTimeToStationary(float v) { carvingTimeToStationary_ = v; }
  float radius() const { return radius_; }
  void set_radius(float v);
  float height() const { return height_; }
  void set_height(float v) { height_ = v; }
  const Vector3& center() const { return center_; }
  void set_center(const Vector3& c) { center_ = c; }
  const Vector3& size() const { return size_; }
  void set_size(const Vector3& s) { size_ = s; }

  // Whether the obstacle cuts the mesh now: carving, enabled, and (when asked) stationary.
  bool Carves() const { return carves_; }
  // Engine side: once a frame, follows movement and marks the mesh for a rebuild when the carved area changes.
  void Step(float dt);

  static void DescribeFields(Fields<NavMeshObstacle>& f);

 protected:
  void OnEngineEnable() override;
  void OnEngineDisable() override;

 private:
  NavMeshObstacleShape shape_ = NavMeshObstacleShape::Capsule;
  bool carving_ = false;
  bool carveOnlyStationary_ = true;
  float carvingMoveThreshold_ = 0.1f;
  float carvingTimeToStationary_ = 0.5f;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  Vector3 center_ = Vector3(0, 0, 0);
  Vector3 size_ = Vector3(1, 1, 1);
  bool carves_ = false;
  Vector3 carvedAt_;
  Vector3 lastPosition_;
  float stillFor_ = 0.0f;
};

}  // namespace engine
