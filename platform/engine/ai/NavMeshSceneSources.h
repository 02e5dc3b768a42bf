#pragma once
#include <vector>

#include "engine/ai/NavMesh.h"

namespace engine {

// The navigation mesh's default scene geometry: every enabled, solid collider of an active object
// that has no moving (non-kinematic) rigid body. Boxes and meshes keep their shape; spheres and
// capsules enter as their bounding boxes.
class NavMeshSceneSources {
 public:
  static std::vector<NavMeshBuildSource> Collect();
};

}  // namespace engine
