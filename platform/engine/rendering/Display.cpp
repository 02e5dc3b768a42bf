/*
 * Keeps the process-wide list of displays, created on first use with one active display and
 * resized by SetDisplayCount.
 */
#include "engine/rendering/Display.h"

#include <memory>

#include "engine/core/Screen.h"

namespace engine {

namespace {
std::vector<std::unique_ptr<Display>>& All() {
  static std::vector<std::unique_ptr<Display>> all;
  if (all.empty()) {
    all.push_back(std::make_unique<Display>());
    all.back()->Activate();
  }
  return all;
}
}  // namespace

// Only displays other than 0 report their stored width_.
int Display::renderingWidth() const { return index_ == 0 ? Screen::width() : width_; }
int Display::renderingHeight() const { return index_ == 0 ? Screen::height() : height_; }

// The pointers are not owning; shrinking the count destroys the displays removed.
std::vector<Display*> Display::displays() {
  std::vector<Display*> out;
  for (auto& d : All()) out.push_back(d.get());
  return out;
}

void Display::SetDisplayCount(int count) {
  auto& all = All();
  if (count < 1) count = 1;
  while (static_cast<int>(all.size()) > count) all.pop_back();
  while (static_cast<int>(all.size()) < count) {
    all.push_back(std::make_unique<Display>());
    // The index is taken after the push, so growing from 1 to 3 gives the new displays 1 and 2.
    all.back()->index_ = static_cast<int>(all.size()) - 1;
  }
}

}  // namespace engine
