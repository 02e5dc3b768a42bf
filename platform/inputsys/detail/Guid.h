#pragma once
#include <string>

namespace inputsys::detail {

// A new id in the 8-4-4-4-12 hex form of action and binding ids. Drawn from a source of its own so
// that game randomness stays repeatable.
std::string NewGuid();

}  // namespace inputsys::detail
