/*
 * Detaches the active body through the character status registry, doing nothing while no registry
 * exists.
 */
#include "ui/menu/CarryResetHelper.h"

#include "gameplay/CharacterStatusRegistry.h"

namespace orvane {

void CarryResetHelper::ReleasePlayerCarry() {
    if (!CharacterStatusRegistry::HasInstance()) return;
    CharacterStatusRegistry::Instance()->DetachActiveBody(false);
}

}  // namespace orvane
