#pragma once

#include "boot/scenes/SceneParameter.h"

#include <memory>
#include <string>

namespace orvane {

// A request to change the scene, copied whole into the director's routines.
struct SwitchRequest {
    // The target scene; also its key in the asset catalog. Must not be blank.
    std::string SceneName;
    // Handed to the new scene's root before it enters.
    std::shared_ptr<SceneParameter> Parameter;
    // Name key of the loading view shown while the switch runs; empty or unknown shows none.
    std::string LoadingViewName;
    // Name key of the transition played before the loaded scenes leave.
    std::string OutTransitionName;
    // Name key of the transition played at the end, also after a failed load.
    std::string InTransitionName;
};

}  // namespace orvane
