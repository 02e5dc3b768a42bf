#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace inputsys {

// A script of per-frame control values (docs/input-scripts.md): one line per value,
// "<frame> <control path> <value>", with '#' comments and blank lines. A repeat block plays its
// lines again and again until a condition holds; the lines after it move by the frames it saved.
class InputScript {
 public:
  struct Press {
    // The frame, or within a repeat block the offset from each round's start.
    int64_t frame = 0;
    std::string path;
    engine::Vector2 value{};
    bool isVector = false;
    int line = 0;
    // How many repeat blocks stand before the line in the file.
    size_t segment = 0;
  };
  // "<frame> repeat <period> until <condition> by <frame>" ... "end": from the first frame, a round of
  // the block's "+<offset>" lines every period frames, until the condition holds or the last frame.
  struct Repeat {
    int64_t start = 0;
    int64_t period = 1;
    std::string condition;
    int64_t by = 0;
    int line = 0;
    std::vector<Press> body;
  };

  // Throws std::invalid_argument naming the source and line of the first bad line.
  static InputScript Parse(std::string_view text, const std::string& source = "input script");
  // Throws std::runtime_error when the file cannot be read, std::invalid_argument for bad content.
  static InputScript Load(const std::string& path);

  // The lines outside repeat blocks, in frame order (lines of one frame in file order).
  const std::vector<Press>& presses() const { return presses_; }
  // The repeat blocks in file order; block i stands between segments i and i + 1.
  const std::vector<Repeat>& repeats() const { return repeats_; }
  // Every line with a value, in and out of blocks.
  size_t lineCount() const;
  // The last frame the script names, as written (a block counts with its last frame).
  int64_t lastFrame() const;
  const std::string& source() const { return source_; }

 private:
  std::vector<Press> presses_;
  std::vector<Repeat> repeats_;
  std::string source_;
};

}  // namespace inputsys
