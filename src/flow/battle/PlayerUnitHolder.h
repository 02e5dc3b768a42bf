#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>

namespace orvane {

class CharacterBase;
class IIntRange;
class PlayerController;

// The player's current character in a battle and its hit points.
class PlayerUnitHolder : public engine::MonoBehaviour {
public:
    engine::Ref<PlayerController> Controller;
    engine::Ref<engine::Transform> PlayerTransform;
    std::shared_ptr<IIntRange> PlayerStatus;
    engine::Ref<CharacterBase> PlayerCharacter;

    // Finds the scene's player controller (by its object name, exactly of that class) and takes the
    // character it controls. Without a controller it is a null access once the controller is read.
    void BindPlayerController();
    void Bind(const engine::Ref<CharacterBase>& character);
    // The current value of the player's status; 0 without one.
    std::int32_t GetHp() const;
};

}  // namespace orvane
