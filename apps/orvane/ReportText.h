#pragma once
// How the runner's reports print a position: "(x, y, z)" to two decimals.
#include <cstdio>
#include <string>

#include "engine/math/Vector3.h"

namespace runner {

inline std::string PositionText(const engine::Vector3& v) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return text;
}

}  // namespace runner
