#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vector3.h"

namespace orvane {

// The mode level's preset of three multipliers. The four presets come from the game settings
// (A, B, C, D in their order); levels 0, 1, 2, 3 use B, A, C, D.
class ModeLevelSettings {
public:
  using Presets = std::array<engine::Vector3, 4>;

  // The settings' four presets; the current preset becomes the level-0 one (B).
  static void SetPresets(const Presets& presets);
  static const Presets& GetPresets() { return State().presets; }
  static engine::Vector3 GetPreset() { return State().current; }

  // The current preset from GameState::LocaleIndex (the saved mode level); a level outside 0..3
  // leaves it unchanged.
  static void ApplyPreset();

private:
  struct Data {
    Presets presets{engine::Vector3(1.0f, 1.0f, 1.0f), engine::Vector3(1.0f, 1.0f, 1.0f),
                    engine::Vector3(1.0f, 1.0f, 1.0f), engine::Vector3(1.0f, 1.0f, 1.0f)};
    engine::Vector3 current{1.0f, 1.0f, 1.0f};
  };
  static Data& State();
};

}  // namespace orvane
