#pragma once

#include "foundation/character/CharacterBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// The scene object that holds the character the player controls, registered in the scene's
// object registry under ObjectName.
class PlayerController : public engine::MonoBehaviour {
public:
    static constexpr const char* ObjectName = "Player";

    engine::Ref<CharacterBase> ControlledCharacter;

    // The controlled character's body object, or none.
    engine::Ref<engine::GameObject> CurrentBodyObject() const {
        return ControlledCharacter ? ControlledCharacter->gameObject() : engine::Ref<engine::GameObject>();
    }

    static void DescribeFields(engine::Fields<PlayerController>& f) {
        f("ControlledCharacter", &PlayerController::ControlledCharacter);
    }
};

}  // namespace orvane
