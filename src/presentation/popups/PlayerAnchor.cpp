/*
 * Works out the world point above the player by falling through three sources, from the most exact
 * to the roughest: the character's overhead anchor, the character's own position, then the
 * position of the controller's scene object.
 */
#include "presentation/popups/PlayerAnchor.h"

#include "foundation/character/CharacterBase.h"
#include "foundation/character/PlayerControllerAccess.h"
#include "presentation/scene/NamedObjectRegistry.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace orvane {

engine::Ref<PlayerController> PlayerAnchor::FindController() { return PlayerControllerAccess::InScene(); }

std::optional<engine::Vector3> PlayerAnchor::Position() {
    const engine::Ref<engine::Object> found = PlayerControllerAccess::SceneObject();
    const engine::Ref<PlayerController> player = PlayerControllerAccess::Find(found);
    if (!player) return std::nullopt;
    const engine::Ref<CharacterBase> character = PlayerControllerAccess::DrivenCharacter(*player);
    if (!character) return AboveHead(found.As<engine::Component>()->transform()->position());
    // The anchor's position is returned as it is. Only the fallbacks get the 2-unit lift, so a
    // character standing at y 1.5 gives 3.5.
    if (character->Components && character->Components->OverheadAnchor)
        return character->Components->OverheadAnchor->position();
    return AboveHead(character->transform()->position());
}

}  // namespace orvane
