#pragma once
// Text helpers of the runner's reports.
#include <cstdio>
#include <map>
#include <string>

#include "engine/math/Vector3.h"

namespace runner {

// A position: "(x, y, z)" to two decimals.
inline std::string PositionText(const engine::Vector3& v) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return text;
}

// The last text of each keyed line a report prints, so it prints a line only when it changed.
class ChangedLines {
 public:
  // True, and the text kept, when the key is new or its text differs from the last one.
  bool Changed(const std::string& key, const std::string& text) {
    const auto [it, added] = last_.try_emplace(key, text);
    if (added) return true;
    if (it->second == text) return false;
    it->second = text;
    return true;
  }
  // Whether a line of the key was printed.
  bool Printed(const std::string& key) const { return last_.contains(key); }

 private:
  std::map<std::string, std::string> last_;
};

}  // namespace runner
