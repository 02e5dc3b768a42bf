#pragma once

#include "foundation/core/Singleton.h"

#include "engine/core/Event.h"

#include <string>

namespace orvane {

// The only component that changes the game's scene; a service kept across scene loads.
// Its switch events carry the names of the scene being left and of the scene being entered.
class SceneDirector : public Singleton<SceneDirector> {
public:
    using SwitchEvent = engine::Event<const std::string&, const std::string&>;

    // Raised first when a scene switch begins.
    SwitchEvent SwitchStarted;
    // Raised when loading of the target scene begins.
    SwitchEvent SwitchLoading;
    // Raised after the target scene has loaded, before the in-transition.
    SwitchEvent SwitchLoaded;
    // Raised last, after the switching flag is cleared.
    SwitchEvent SwitchCompleted;

protected:
    void OnInitialize() override {}
    void OnRelease() override {}
};

}  // namespace orvane
