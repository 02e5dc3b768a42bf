/*
 * Checks that levels 0, 1, 2 and 3 select presets b, a, c and d, and that a level outside this
 * range changes nothing.
 */
#include <gtest/gtest.h>

#include "foundation/gamestate/GameState.h"
#include "presentation/ModeLevelSettings.h"

namespace orvane {
namespace {

TEST(ModeLevelSettingsTest, LevelsSelectPresetsBACDAndOtherLevelsKeepTheCurrentOne) {
  const engine::Vector3 a(1, 1, 1), b(2, 2, 2), c(3, 3, 3), d(4, 4, 4);
  ModeLevelSettings::SetPresets({a, b, c, d});
  EXPECT_EQ(ModeLevelSettings::GetPreset(), b);
  // The order matters: 0 selects b just before 7 and -1, so b is the value those two must keep.
  const std::pair<int, engine::Vector3> cases[] = {{1, a}, {2, c}, {3, d}, {0, b}, {7, b}, {-1, b}};
  for (const auto& [level, preset] : cases) {
    GameState::LocaleIndex = level;
    ModeLevelSettings::ApplyPreset();
    EXPECT_EQ(ModeLevelSettings::GetPreset(), preset) << level;
  }
}

}  // namespace
}  // namespace orvane
