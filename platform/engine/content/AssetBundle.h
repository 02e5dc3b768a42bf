#pragma once
#include <cstdint>

namespace engine {

// The asset-bundle settings the game tunes. Content comes from the content folder, not from bundles,
// so the budget is kept as state only.
class AssetBundle {
 public:
  // The loading cache's memory budget in kilobytes (the engine's default is 1024).
  static uint32_t memoryBudgetKB() { return memoryBudgetKB_; }
  static void set_memoryBudgetKB(uint32_t kilobytes) { memoryBudgetKB_ = kilobytes; }

 private:
  static inline uint32_t memoryBudgetKB_ = 1024;
};

}  // namespace engine
