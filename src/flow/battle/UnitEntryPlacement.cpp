/*
 * Projects the middle of one side of the main camera's view into the world at the active body's
 * depth, then pushes that point outward by Distance and flattens it to z = 0.
 */
#include "flow/battle/UnitEntryPlacement.h"

#include "gameplay/status/CharacterStatusRegistry.h"
#include "foundation/character/CharacterComponent.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"

namespace orvane {

engine::Vector3 UnitEntryPlacement::GetEntryPoint() const {
    // The body the player drives: its root (the registry's object) stays where the stage made it.
    const CharacterStatusRegistry& registry = *CharacterStatusRegistry::Instance();
    engine::Camera* camera = engine::Camera::main();
    if (!camera) throw engine::NullReferenceException("UnitEntryPlacement: no main camera");
    const engine::Vector3 reference = registry.ActiveBodyComponent
                                          ? registry.ActiveBodyComponent->transform()->position()
                                          : registry.ActiveBody.Checked().transform()->position();
    const engine::Vector3 cameraPosition = camera->transform()->position();
    const bool rightOfOrigin = reference.x > 0.0f;
    // A plain z difference, which matches the distance in front of the camera only while it looks
    // along +z.
    const float depth = reference.z - cameraPosition.z;
    const engine::Vector3 edge =
        camera->ViewportToWorldPoint(engine::Vector3(rightOfOrigin ? 0.0f : 1.0f, 0.5f, depth));
    const engine::Vector3 right = camera->transform()->right();
    // A body at x = 4 takes the left edge: with that edge at x = -6, an unrotated camera and
    // Distance 3, the entry is x = -9. A body at exactly x = 0 takes the right edge.
    engine::Vector3 result = rightOfOrigin ? edge - right * Distance : edge + right * Distance;
    result.z = 0.0f;
    return result;
}

}  // namespace orvane
