#pragma once

namespace orvane {

// Makes the player let go of what it carries before the game state is reset or restored.
class CarryResetHelper {
public:
    // Detaches the active body from the character status registry, when one exists (the body
    // stays in the scene; the active id is kept).
    static void ReleasePlayerCarry();
};

}  // namespace orvane
