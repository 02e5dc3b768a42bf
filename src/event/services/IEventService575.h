#pragma once

#include "field/objects/SceneNamedObjectRegistry.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <memory>

namespace cine {
class CinemachineBrain;
class CinemachineVirtualCamera;
}  // namespace cine

namespace orvane {

class EventPlayerSettings;

// The event scripts' camera service (the event camera rig), a scene component.
class IEventService575 {
public:
    virtual ~IEventService575() = default;

    // The player's settings (the per-scene lens shift), handed over when the player initialises.
    virtual void UseSettings(const engine::Ref<EventPlayerSettings>& /*settings*/) {}
    // After every scene switch: the camera controller of the output camera, the scene's event virtual
    // camera, the event focus group (the prefab registry's extra object) and the scene's registry.
    virtual void Setup(const engine::Ref<cine::CinemachineBrain>& /*brain*/,
                       const engine::Ref<cine::CinemachineVirtualCamera>& /*eventCamera*/,
                       const engine::Ref<engine::Object>& /*focusGroup*/,
                       const std::shared_ptr<SceneNamedObjectRegistry>& /*registry*/) {}
};

}  // namespace orvane
