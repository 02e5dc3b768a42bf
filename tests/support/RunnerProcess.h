#pragma once
// Runs the built headless runner (the tests run in the build folder) and collects what it prints.
#include <array>
#include <cstdio>
#include <string>

namespace support {

inline std::string RunRunner(const std::string& args, int& status) {
  std::string out;
  FILE* p = popen(("./apps/orvane/orvane " + args + " 2>&1").c_str(), "r");
  if (!p) return out;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) out += buf.data();
  status = pclose(p);
  return out;
}

// Whether the runner printed this whole line.
inline bool Has(const std::string& out, const std::string& line) { return out.find(line + "\n") != std::string::npos; }

}  // namespace support
