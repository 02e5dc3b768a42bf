#pragma once

namespace rx {

// The value of a stream that carries no data.
struct Unit {
  bool operator==(const Unit&) const { return true; }
};

}  // namespace rx
