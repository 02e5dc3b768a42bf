#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace orvane {

// Keeps the field trigger prompt's window above the player: at the controlled body's overhead
// anchor, or 230 px above the player object without a body.
class HudToggleMarkerView : public engine::MonoBehaviour {
public:
    static constexpr float NoBodyLift = 230.0f;

    // The point followed last.
    engine::Ref<engine::Transform> anchor;

    void Place();

protected:
    void Update() override { Place(); }
};

}  // namespace orvane
