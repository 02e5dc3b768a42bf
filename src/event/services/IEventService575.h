#pragma once

#include "foundation/scripting/EmptyEventStep.h"
#include "foundation/scripting/IEventStep.h"
#include "foundation/scene/SceneNamedObjectRegistry.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>

namespace cine {
class CinemachineBrain;
class CinemachineVirtualCamera;
}  // namespace cine

namespace engine {
class Camera;
}

namespace orvane {

class EventPlayerSettings;

// The event scripts' camera service (the event camera rig), a scene component. Durations are
// seconds; a move or shake of 0.01 s or less is done at once and answers the empty step.
class IEventService575 {
public:
    virtual ~IEventService575() = default;

    // The player's settings (the per-scene lens shift), handed over when the player initialises.
    virtual void UseSettings(const engine::Ref<EventPlayerSettings>& /*settings*/) {}

    // The camera the camera controller renders to, or none.
    virtual engine::Ref<engine::Camera> GetOutputCamera() { return {}; }
    // After every scene switch: the camera controller of the output camera, the scene's event virtual
    // camera, the event focus group (the prefab registry's extra object) and the scene's registry.
    virtual void Setup(const engine::Ref<cine::CinemachineBrain>& /*brain*/,
                       const engine::Ref<cine::CinemachineVirtualCamera>& /*eventCamera*/,
                       const engine::Ref<engine::Object>& /*focusGroup*/,
                       const std::shared_ptr<SceneNamedObjectRegistry>& /*registry*/) {}
    // Moves the focus to the position; ease 1 is in-out cubic, any other linear.
    virtual std::shared_ptr<IEventStep> MoveCamera(float /*seconds*/, engine::Vector3 /*position*/, std::int32_t /*ease*/) {
        return EmptyEventStep::Instance();
    }
    // Moves the focus to a named object or character, or (track) lets it follow it.
    virtual std::shared_ptr<IEventStep> MoveCameraToCharacter(float /*seconds*/, const std::string& /*name*/, bool /*track*/) {
        return EmptyEventStep::Instance();
    }
    virtual std::shared_ptr<IEventStep> MoveCameraToPlayer(float /*seconds*/, bool /*track*/) {
        return EmptyEventStep::Instance();
    }
    virtual std::shared_ptr<IEventStep> NoCameraStep() { return EmptyEventStep::Instance(); }
    // Tweens the vertical lens shift to the shift's second component.
    virtual std::shared_ptr<IEventStep> TweenLensShift(float /*seconds*/, engine::Vector2 /*shift*/) {
        return EmptyEventStep::Instance();
    }
    virtual std::shared_ptr<IEventStep> ShakeCamera(float /*seconds*/, engine::Vector2 /*direction*/, float /*strength*/) {
        return EmptyEventStep::Instance();
    }
    // Sets the scene's own lens shift at once; false without settings.
    virtual bool ApplySceneLensShift() { return false; }
    // Back to the lens shift of the script's start, at once.
    virtual void RestoreLensShift() {}
    // The x of the field camera's path points 0 and 1.
    virtual void SetPathPoints(float /*a*/, float /*b*/) {}
    virtual void SetOutputCameraEnabled(bool /*enabled*/) {}
};

}  // namespace orvane
