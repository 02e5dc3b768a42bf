#pragma once

#include <cstddef>
#include <stdexcept>

namespace orvane {

// Caps how much an unpack may copy out of one buffer. A buffer written by Pack never refers
// twice to the same string, vector or table, so the items it holds add up to no more than its
// own size; a crafted buffer whose offsets share one item many times would otherwise unpack
// into far more memory than it occupies.
class UnpackBudget {
public:
  class Exceeded : public std::runtime_error {
  public:
    Exceeded() : std::runtime_error("save buffer refers to more data than it holds") {}
  };

  explicit UnpackBudget(std::size_t bytes) : remaining_(bytes) {}

  // Charges the stored size of one item; throws Exceeded once the buffer's size is spent.
  void Take(std::size_t bytes);
  std::size_t Remaining() const { return remaining_; }

private:
  std::size_t remaining_;
};

}  // namespace orvane
