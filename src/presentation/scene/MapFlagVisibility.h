#pragma once

#include "engine/core/MonoBehaviour.h"

#include <string>

namespace orvane {

// Shows its object in the scenes of maps whose row carries the sub-area flag (MapData::IsSubArea)
// and hides it elsewhere, following the director's switches while it is shown. A hidden object
// hears no switch: something else must show it again.
class MapFlagVisibility : public engine::MonoBehaviour {
public:
    // Listens to the director's switch-loaded event (when there is a director) and applies the
    // director's scene, else the engine's active scene.
    void OnEnable() override;
    void OnDisable() override;
    void OnSwitchLoaded(const std::string& from, const std::string& to);
    // Active exactly when the first map row naming the scene (either scene name) has the flag.
    void Apply(const std::string& sceneName);
};

}  // namespace orvane
