#pragma once

#include "engine/core/Ref.h"

namespace orvane {

class PlayerController;

// Whether the scene's player controls a character right now.
class PlayerPresenceCheck {
public:
    engine::Ref<PlayerController> Player;
    bool HasCharacter = false;

    // Finds the player by its name, keeps it and the answer, and answers.
    bool Refresh();
};

}  // namespace orvane
