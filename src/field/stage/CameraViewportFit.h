#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace orvane {

// Keeps a field camera's viewport at the game's aspect: the HUD sets the fitting at load (it adds
// its viewport fitter to the camera's object unless it has one); without one the camera is left as it is.
class CameraViewportFit {
public:
    using Attach = void(const engine::Ref<engine::Component>& camera);

    static void Set(Attach* attach) { attach_ = attach; }
    static void AttachTo(const engine::Ref<engine::Component>& camera) {
        if (attach_) attach_(camera);
    }

private:
    static inline constinit Attach* attach_ = nullptr;
};

}  // namespace orvane
