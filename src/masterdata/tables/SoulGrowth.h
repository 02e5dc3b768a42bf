#pragma once
#include <cstdint>
#include <vector>

namespace orvane {

class MasterDataHost;

// The rules of the soul growth tables: figures at a level and steps, level-ups, and the growth badge.
class SoulGrowth {
public:
    struct Figures {
        int32_t Life = 0;
        float Stamina = 0.0f;
        int32_t Strength = 0;
        int32_t Trunk = 0;
        int32_t Purifi = 0;
    };

    // One level gained: the new level, the growth points it adds and the figures it sets.
    struct LevelUp {
        int32_t Level = 0;
        int32_t GrowthPoints = 0;
        int32_t Life = 0;
        float Stamina = 0.0f;
        int32_t Purifi = 0;
    };

    // Level of the last SoulLevelGrowthData row in table order (0 without rows).
    static int32_t MaxLevel(const MasterDataHost& host);
    // Figures at set-up: the per-level rows found by Level, the step rows by the current steps.
    static Figures At(const MasterDataHost& host, int32_t level, int32_t strengthStep, int32_t trunkStep);
    // The levels one run gains from a level with the soul's total experience, in order; empty at the
    // maximum. Between the levels after the first, the runner waits 12 frames.
    static std::vector<LevelUp> LevelUps(const MasterDataHost& host, int32_t level, int32_t experience);
    // Experience still needed for the next level; 0 at the maximum.
    static int32_t ExperienceNeeded(const MasterDataHost& host, int32_t level, int32_t experience);
    // Whether the growth badge shows: points not 0 and the next Strength or Trunk step affordable.
    static bool BadgeShown(const MasterDataHost& host, int32_t growthPoints, int32_t strengthStep, int32_t trunkStep);

    static constexpr int LevelUpWaitFrames = 12;
};

}  // namespace orvane
