#pragma once

#include "engine/core/Application.h"

namespace orvane {

// The engine's platform numbers the platform components tell apart.
enum class TargetPlatform { Desktop, XboxOne, Switch, PS5, Other };

inline TargetPlatform CurrentTargetPlatform() {
    switch (static_cast<int>(engine::Application::platform())) {
        case 1:   // macOS player
        case 2:   // Windows player
        case 13:  // Linux player
            return TargetPlatform::Desktop;
        case 27:
            return TargetPlatform::XboxOne;
        case 32:
            return TargetPlatform::Switch;
        case 38:
            return TargetPlatform::PS5;
        default:
            return TargetPlatform::Other;
    }
}

}  // namespace orvane
