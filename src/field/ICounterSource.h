#pragma once

#include <cstdint>

namespace orvane {

// The field object registered at GlobalGameState::Counter: it holds the learned soul-skill mask
// of the scene (taken from the game state when it registers).
class ICounterSource {
public:
  virtual ~ICounterSource() = default;
  virtual std::int32_t LearnedSkillMask() const = 0;
};

}  // namespace orvane
