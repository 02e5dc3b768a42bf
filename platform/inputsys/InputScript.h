#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace inputsys {

// A script of per-frame control values (docs/input-scripts.md): one line per value,
// "<frame> <control path> <value>", with '#' comments and blank lines.
class InputScript {
 public:
  struct Press {
    int64_t frame = 0;
    std::string path;
    engine::Vector2 value{};
    bool isVector = false;
    int line = 0;
  };

  // Throws std::invalid_argument naming the source and line of the first bad line.
  static InputScript Parse(std::string_view text, const std::string& source = "input script");
  // Throws std::runtime_error when the file cannot be read, std::invalid_argument for bad content.
  static InputScript Load(const std::string& path);

  // In frame order (lines of one frame in file order).
  const std::vector<Press>& presses() const { return presses_; }
  const std::string& source() const { return source_; }

 private:
  std::vector<Press> presses_;
  std::string source_;
};

}  // namespace inputsys
