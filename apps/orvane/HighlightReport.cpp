/*
 * Keeps the set of renderers drawn last frame under one draw scope and prints a line when the new
 * frame's set differs.
 */
#include "HighlightReport.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/rendering/Graphics.h"

namespace runner {

std::string HighlightReport::Line(int frame, const std::set<std::string>& objects) {
  std::string names;
  for (const std::string& o : objects) names += (names.empty() ? "" : ", ") + o;
  return "highlight: frame " + std::to_string(frame) + " draws " + (names.empty() ? "nothing" : names);
}

void HighlightReport::AfterFrame() {
  std::set<std::string> drawn;
  // A scope without draws leaves the set empty; since drawn_ starts empty, nothing prints until
  // the first draw.
  const auto& byScope = engine::Graphics::drawsOfFrame().renderersByScope;
  if (const auto it = byScope.find(kScope); it != byScope.end())
    for (const auto& [object, count] : it->second) drawn.insert(object);
  if (drawn == drawn_) return;
  drawn_ = std::move(drawn);
  std::printf("%s\n", Line(engine::Time::frameCount(), drawn_).c_str());
}

}  // namespace runner
