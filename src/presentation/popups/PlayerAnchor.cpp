#include "presentation/popups/PlayerAnchor.h"

#include "character/player/PlayerController.h"
#include "foundation/scene/SceneDirectoryBase.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "foundation/core/services/GlobalGameState.h"

namespace orvane {

engine::Ref<PlayerController> PlayerAnchor::FindController() {
    const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects();
    if (!directory || !directory->Registry) return {};
    const engine::Ref<engine::Object> found = directory->Registry->TryGetObject(PlayerController::ObjectName);
    return found.As<PlayerController>();
}

std::optional<engine::Vector3> PlayerAnchor::Position() {
    const engine::Ref<PlayerController> player = FindController();
    if (!player) return std::nullopt;
    const engine::Ref<CharacterBase> character = player->ControlledCharacter;
    if (!character) return AboveHead(player->transform()->position());
    if (character->Components && character->Components->OverheadAnchor)
        return character->Components->OverheadAnchor->position();
    return AboveHead(character->transform()->position());
}

}  // namespace orvane
