#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace orvane {

class CharacterBase;
class IFlowContext;
class PlayerController;

// Notices when the player takes control of another character during a battle.
class PlayerSwitchWatch : public engine::MonoBehaviour {
public:
    engine::Ref<PlayerController> Controller;
    bool Detached = false;
    engine::Ref<CharacterBase> LastCharacter;

    // The scene's player controller (by its object name, exactly of that class), or none.
    void Init();
    // After a detach, the character now controlled becomes the battle's player and stops being a target.
    void Check(IFlowContext& context);
};

}  // namespace orvane
