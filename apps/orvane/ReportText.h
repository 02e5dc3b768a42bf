#pragma once
// Text helpers of the runner's reports.
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"

namespace runner {

// A position: "(x, y, z)" to two decimals.
inline std::string PositionText(const engine::Vector3& v) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return text;
}

// A number as printf's "%g" gives it: "0.5", "12", "1e+03".
inline std::string NumberText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// A number to two decimals: "0.50".
inline std::string FixedText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

// A number to one decimal: "0.3".
inline std::string TenthsText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  return text;
}

// Adds a part to a list of parts in a text: "a, b, c".
inline void Append(std::string& text, const std::string& part, const char* separator = ", ") {
  if (!text.empty()) text += separator;
  text += part;
}

// Texts looked at after every frame: a line "KIND: frame N WHAT TEXT" (without WHAT when it is empty)
// whenever one changed; an empty text (the scene has nothing of its kind) prints nothing.
class WatchedTexts {
 public:
  explicit WatchedTexts(std::string kind) : kind_(std::move(kind)) {}
  void Add(std::string what, std::function<std::string()> text) {
    watches_.push_back({std::move(what), std::move(text), {}});
  }
  void AfterFrame(int frame) {
    for (Watch& w : watches_) {
      std::string now = w.text();
      if (now == w.last) continue;
      w.last = std::move(now);
      if (w.last.empty()) continue;
      std::printf("%s: frame %d %s%s%s\n", kind_.c_str(), frame, w.what.c_str(), w.what.empty() ? "" : " ",
                  w.last.c_str());
    }
  }

 private:
  struct Watch {
    std::string what;
    std::function<std::string()> text;
    std::string last;
  };
  std::string kind_;
  std::vector<Watch> watches_;
};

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
