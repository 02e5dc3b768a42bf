#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// A loaded (or loading) scene, by handle. Handle 0 is the invalid scene.
struct Scene {
  int handle = 0;

  bool IsValid() const;
  bool isLoaded() const;
  const std::string& name() const;
  const std::string& path() const;
  int buildIndex() const;
  int rootCount() const;
  std::vector<Ref<GameObject>> GetRootGameObjects() const;
  bool operator==(const Scene& o) const { return handle == o.handle; }
};

}  // namespace engine
