#pragma once
#include <vector>

namespace engine {
class NavMeshAgent;
class NavMeshObstacle;
}  // namespace engine

namespace engine::detail {

// The live agents and obstacles, stepped once a frame by the navigation system.
struct NavWorld {
  std::vector<NavMeshAgent*> agents;
  std::vector<NavMeshObstacle*> obstacles;
  int hook = 0;
  static NavWorld& Get();
  // Installs the per-frame step on first use.
  static void EnsureHooked();
};

}  // namespace engine::detail
