#pragma once

#include "gameplay/stats/ModifiedStat.h"
#include "foundation/character/CharacterComponent.h"
#include "gameplay/stats/CharacterStats.h"

#include "task/Task.h"

#include <memory>

namespace orvane {

// The status component of the player's soul, reached through GlobalGameState::StatusSetup(): the
// soul's stats built from the game state and the growth tables, the shared gauge (0 to 100) the
// player spends on special actions, and the level-up run.
class StatusSetup2 : public CharacterComponent {
public:
    // Frames between two levels gained in one run.
    static constexpr int LevelUpIntervalFrames = 12;

    // Stores itself in GlobalGameState::StatusSetup() (replacing an earlier one) and sets up with
    // the game state's soul level.
    void Register();
    // Builds every soul stat for the level (the variant is not used). A lookup without a row reads 0;
    // std::logic_error when there is no soul level row, after life, stamina, strength, trunk,
    // purification and the gauge are built.
    void SetUp(int64_t level, int32_t variant) override;
    // Writes the level, experience, points, strength and trunk levels, counters and gauge back.
    void StoreToGameState();
    // Gains every level the experience reaches, 12 frames apart; publishes each level on
    // GameState::SoulLevelChanged and unlocks the achievement on reaching the cap.
    task::Task<void> RunAsync();
    // Pushes the soul into the body a kind-D owner drives; false without a live driven body.
    bool SyncDrivenBody();

    std::shared_ptr<LifeStat> GetLifeStat() const;
    std::shared_ptr<SoulGaugeStat> GetGaugeStat() const;
    std::shared_ptr<StaminaStat> GetStaminaStat() const;
    std::shared_ptr<StrengthStat> GetStrengthStat() const;
    std::shared_ptr<TrunkStat> GetTrunkStat() const;

    std::shared_ptr<SoulLevelStat> Level;
    std::shared_ptr<SoulExperienceStat> Experience;
    std::shared_ptr<SoulPointStat> Points;
    std::shared_ptr<PurificationStat> Purification;
    std::shared_ptr<SoulCounterAStat> CounterA;
    std::shared_ptr<SoulCounterBStat> CounterB;
    std::shared_ptr<StrengthLevelStat> StrengthLevel;
    std::shared_ptr<TrunkLevelStat> TrunkLevel;
    // The stat a player's hit is graded by (the damage curve's base, the wear of a body): the soul's
    // purification, set with the other stats.
    std::shared_ptr<ModifiedStat> WearStat;

protected:
    void Start() override;
};

}  // namespace orvane
