#include "foundation/state/GameStateLinks.h"
#include "presentation/records/ModeLevelSettings.h"
#include "save/AchievementHooks.h"

namespace orvane {
namespace {

// The mode level gives a loaded game its preset and the achievements their level test.
const bool modeLevelHooksRegistered = [] {
    GameStateLinks::ApplyModeLevelPreset = [] { ModeLevelSettings::ApplyPreset(); };
    AchievementHooks::LevelCounts = [](std::int32_t level) { return ModeLevelSettings::IsAtLeastTwo(level); };
    return true;
}();

}  // namespace
}  // namespace orvane
