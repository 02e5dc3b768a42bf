#include "ui/menu/widgets/PlayerPresenceCheck.h"

#include "character/player/PlayerController.h"
#include "presentation/popups/PlayerAnchor.h"

namespace orvane {

bool PlayerPresenceCheck::Refresh() {
    Player = PlayerAnchor::FindController();
    HasCharacter = Player && Player->CurrentBodyObject();
    return HasCharacter;
}

}  // namespace orvane
