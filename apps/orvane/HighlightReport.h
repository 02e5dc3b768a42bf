#pragma once
// The runner's highlight timeline: whenever the renderers the highlight feature draws change from one
// frame to the next, a line with the frame and the objects of those renderers (their paths from the
// scene root), or "nothing" once it draws none (docs/rendering.md).
#include <set>
#include <string>

namespace runner {

class HighlightReport {
 public:
  // The draw scope of the highlight feature's pass.
  static constexpr const char* kScope = "HighlightRenderFeature/HighlightRenderPass";

  // Looks at the frame just drawn; prints a line when what it drew differs from the frame before.
  void AfterFrame();
  // The line for the frame and the objects drawn ("highlight: frame 5 draws A/Mesh, B/Mesh").
  static std::string Line(int frame, const std::set<std::string>& objects);

 private:
  std::set<std::string> drawn_;
};

}  // namespace runner
