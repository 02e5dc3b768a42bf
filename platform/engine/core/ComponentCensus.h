#pragma once
#include <cstdint>
#include <typeindex>

namespace engine {

class Component;

// How many components of each type the process has made (attached to a game object that is no prefab
// asset), and how many of them came from a scene or prefab file.
class ComponentCensus {
 public:
  struct Tally {
    int64_t made = 0;
    int64_t fromContent = 0;
  };

  static void Count(const Component& component);
  static Tally Of(std::type_index type);
  static void Reset();
};

}  // namespace engine
