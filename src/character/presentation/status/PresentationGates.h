#pragma once

namespace orvane {

// The game-state gates the status presentation components check each frame.
class PresentationGates {
public:
    // A scene switch of the scene director is running.
    static bool SceneSwitching();
    // The world pause controller exists and the world runs.
    static bool WorldRunning();
    // Whether world effects may run now as far as event scripts go: no script plays, or the HUD lets
    // them run during one.
    static bool EventAllowsWorldEffects();
    // The player controller has a current body.
    static bool PlayerHasBody();
};

}  // namespace orvane
