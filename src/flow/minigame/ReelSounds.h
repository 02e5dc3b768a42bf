#pragma once

#include <string>

namespace orvane {

// The reel minigame's interface sounds, played without a position; nothing without an asset manager
// or without the sound.
class ReelSounds {
public:
    // The asset manager's slot 4 (prompts, gauge stop) and slot 11 (bet digits).
    static void PlaySlot04();
    static void PlaySlot11();
    // The sound effect loaded under the name (loaded first when missing).
    static void PlayNamed(const std::string& name);
};

}  // namespace orvane
