/*
 * Holds the player's transform, character and hit point status for a battle. They come either from
 * the scene's player controller or from a character given directly, and are set together so that
 * they describe the same character.
 */
#include "flow/battle/PlayerUnitHolder.h"

#include "character/player/PlayerController.h"
#include "field/objects/SceneObjectDirectory.h"
#include "flow/battle/BattleUnits.h"
#include "foundation/core/numeric/IIntRange.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/scene/NamedObjectRegistry.h"

#include "engine/core/TypeRegistry.h"

#include <typeinfo>

namespace orvane {

void PlayerUnitHolder::BindPlayerController() {
    Controller = {};
    const auto directory = GlobalGameState::SceneObjects();
    if (directory && directory->Registry) {
        const auto object = directory->Registry->TryGetObject(PlayerController::ObjectName);
        if (object && typeid(*object.get()) == typeid(PlayerController))
            Controller = engine::Ref<PlayerController>(static_cast<PlayerController*>(object.get()));
    }
    // Controller was emptied at the start, so a failed lookup raises the null access here, before
    // the other three fields are touched; they keep their earlier values.
    PlayerController& controller = Controller.Checked();
    PlayerTransform = controller.ControlledBody;
    PlayerCharacter = controller.ControlledCharacter;
    PlayerStatus = PlayerCharacter ? BattleUnits::Status(PlayerCharacter) : nullptr;
}

// A null character clears all three fields. Controller is left as it was.
void PlayerUnitHolder::Bind(const engine::Ref<CharacterBase>& character) {
    PlayerTransform = character ? character->transform() : engine::Ref<engine::Transform>();
    PlayerCharacter = character;
    PlayerStatus = character ? BattleUnits::Status(character) : nullptr;
}

// Gives 0 without a status, so 0 means either no hit points left or nobody bound.
std::int32_t PlayerUnitHolder::GetHp() const { return PlayerStatus ? PlayerStatus->CurrentValue() : 0; }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PlayerUnitHolder, PlayerUnitHolder)
