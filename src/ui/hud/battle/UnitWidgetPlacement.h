#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "ui/Canvas.h"

#include <optional>

namespace orvane {

// What the battle unit widgets share: their canvas set-up and their placement over a unit's
// overhead anchor.
class UnitWidgetPlacement {
public:
    // The local position that parks a widget off screen.
    static constexpr float ParkedCoordinate = -3000.0f;

    // Screen space with the window loader's UI camera, plane distance 20, sorting order 1.
    static void SetupCanvas(ui::Canvas* canvas);
    // The main camera's screen point of the world point; none without a main camera.
    static std::optional<engine::Vector3> ScreenPoint(const engine::Vector3& world);
    // Whether the two points are one (squared distance below 9.9999994e-11).
    static bool Same(const engine::Vector3& a, const engine::Vector3& b);
    // Puts the object at the canvas's local point of the screen point, converted with the HUD
    // root's UI camera; false, the object unmoved, without a canvas rect or a UI camera.
    static bool Place(engine::GameObject& object, const ui::Canvas& canvas, const engine::Vector3& screen);
    static void Park(const engine::Ref<engine::GameObject>& object);
};

}  // namespace orvane
