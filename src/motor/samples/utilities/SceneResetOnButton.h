#pragma once

#include "engine/core/MonoBehaviour.h"

namespace orvane {

// Reloads the first loaded scene (single mode) when the reset button goes down.
class SceneResetOnButton : public engine::MonoBehaviour {
public:
    // Legacy input button of the reset (return among others).
    static constexpr const char* kResetButton = "Submit";

    void Update() override;
    // Loads the first loaded scene again, alone.
    static void ReloadFirstScene();
};

}  // namespace orvane
