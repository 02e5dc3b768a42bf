#include "presentation/ModeLevelSettings.h"

#include "foundation/gamestate/GameState.h"

namespace orvane {

namespace {

// Preset index (A 0, B 1, C 2, D 3) of each level.
constexpr std::array<std::size_t, 4> kPresetOfLevel{1, 0, 2, 3};

}  // namespace

ModeLevelSettings::Data& ModeLevelSettings::State() {
  static Data data;
  return data;
}

void ModeLevelSettings::SetPresets(const Presets& presets) {
  State().presets = presets;
  State().current = presets[kPresetOfLevel[0]];
}

void ModeLevelSettings::ApplyPreset() {
  const std::int32_t level = GameState::LocaleIndex;
  if (level < 0 || level >= static_cast<std::int32_t>(kPresetOfLevel.size())) return;
  State().current = State().presets[kPresetOfLevel[static_cast<std::size_t>(level)]];
}

}  // namespace orvane
