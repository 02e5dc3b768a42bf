#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace orvane {

// Finds the player's body for the HUD.
class PlayerLocator : public engine::MonoBehaviour {
public:
    // The transform of the character the player controls (the controller registered under the
    // player's fixed name); none without a controller or a controlled character.
    static engine::Ref<engine::Transform> GetPlayerBodyTransform();
};

}  // namespace orvane
