#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <optional>

namespace orvane {

class PlayerController;

// The point above the player that HUD popups appear at.
class PlayerAnchor {
public:
    // Where a character's own position is used: 2 units above it.
    static engine::Vector3 AboveHead(const engine::Vector3& position) {
        return position + engine::Vector3(0.0f, 1.0f, 0.0f) * 2.0f;
    }

    // The player controller registered in the scene's object registry under its fixed name, or none.
    static engine::Ref<PlayerController> FindController();
    // The controlled character's overhead anchor; without one, the character's own position above
    // its head, or with no controlled character the controller's. None without a player controller.
    static std::optional<engine::Vector3> Position();
};

}  // namespace orvane
