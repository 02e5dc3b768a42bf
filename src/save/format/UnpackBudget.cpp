/*
 * Spends a byte allowance, emptying it before throwing on an overdraw.
 */
#include "save/format/UnpackBudget.h"

namespace orvane {

void UnpackBudget::Take(std::size_t bytes) {
  if (bytes > remaining_) {
    // With 10 left, a charge of 12 throws and leaves 0, so a following charge of 1 throws too.
    remaining_ = 0;
    throw Exceeded();
  }
  remaining_ -= bytes;
}

}  // namespace orvane
