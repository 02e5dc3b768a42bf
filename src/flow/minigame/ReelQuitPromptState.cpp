/*
 * Entry plays the prompt sound, then switches the controller to quit-prompt mode.
 */
#include "flow/minigame/ReelQuitPromptState.h"

#include "flow/minigame/ReelSounds.h"

namespace orvane {

void ReelQuitPromptState::Enter() {
    ReelSounds::PlaySlot04();
    Owner().SetMode(ReelGamePhase::QuitPrompt);
}

}  // namespace orvane
