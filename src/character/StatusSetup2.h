#pragma once

#include "character/ModifiedStat.h"
#include "foundation/character/CharacterComponent.h"

#include <memory>

namespace orvane {

// The status component of the player's soul, reached through GlobalGameState::StatusSetup(): the
// shared gauge (0 to 100) the player spends on special actions and the wear stat.
class StatusSetup2 : public CharacterComponent {
public:
    // Stores itself in GlobalGameState::StatusSetup() (replacing an earlier one) and builds the
    // gauge from GameState::SoulPercent.
    void Register();

    std::shared_ptr<ModifiedStat> Gauge;
    // Filled with the soul's stats by their set-up.
    std::shared_ptr<ModifiedStat> WearStat;

protected:
    void Start() override;
};

}  // namespace orvane
