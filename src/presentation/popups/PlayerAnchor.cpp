#include "presentation/popups/PlayerAnchor.h"

#include "foundation/character/CharacterBase.h"
#include "foundation/character/PlayerControllerAccess.h"
#include "foundation/scene/SceneDirectoryBase.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "foundation/core/services/GlobalGameState.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace orvane {

namespace {

// The object the scene's registry holds under the player controller's name.
engine::Ref<engine::Object> RegisteredPlayerObject() {
    const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects();
    if (!directory || !directory->Registry) return {};
    return directory->Registry->TryGetObject(PlayerControllerAccess::ObjectName);
}

}  // namespace

engine::Ref<PlayerController> PlayerAnchor::FindController() {
    return PlayerControllerAccess::Find(RegisteredPlayerObject());
}

std::optional<engine::Vector3> PlayerAnchor::Position() {
    const engine::Ref<engine::Object> found = RegisteredPlayerObject();
    const engine::Ref<PlayerController> player = PlayerControllerAccess::Find(found);
    if (!player) return std::nullopt;
    const engine::Ref<CharacterBase> character = PlayerControllerAccess::DrivenCharacter(*player);
    if (!character) return AboveHead(found.As<engine::Component>()->transform()->position());
    if (character->Components && character->Components->OverheadAnchor)
        return character->Components->OverheadAnchor->position();
    return AboveHead(character->transform()->position());
}

}  // namespace orvane
