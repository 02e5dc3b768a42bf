#pragma once

namespace orvane {

// Makes the player let go of what it carries before the game state is reset or restored.
class CarryResetHelper {
public:
    // When the scene's player controls a character, detaches the active body from the character
    // status registry (the body stays in the scene; the active id is kept).
    static void ReleasePlayerCarry();
    // The release, then the game state back to its last rollback snapshot.
    static void ReleaseAndRestore();
};

}  // namespace orvane
