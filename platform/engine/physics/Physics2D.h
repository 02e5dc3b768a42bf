#pragma once
#include <cstdint>
#include <span>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

// Queries of the 2D colliders.
class Physics2D {
 public:
  static constexpr int32_t DefaultRaycastLayers = Physics::DefaultRaycastLayers;
  static constexpr int32_t AllLayers = Physics::AllLayers;

  // The 2D colliders a 3D ray passes through within `distance`, nearest first: each collider is
  // met where the ray crosses its plane. Fills at most results.size() hits and returns their number.
  static int GetRayIntersectionNonAlloc(const Ray& ray, std::span<RaycastHit2D> results,
                                        float distance = Mathf::Infinity,
                                        int32_t layerMask = DefaultRaycastLayers);
};

}  // namespace engine
