#pragma once

#include <cstdint>

namespace orvane {

struct SaveStorageOptions {
  // How many slots the storage's own LoadAllAsync reads.
  std::int32_t SlotCount = 8;
};

}  // namespace orvane
