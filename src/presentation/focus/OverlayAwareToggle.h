#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace inputsys {
class InputSystemUIInputModule;
}

namespace orvane {

// Switches the UI input module on its object off while the platform overlay is shown, so that the
// menus do not react to what the player does in the overlay.
class OverlayAwareToggle : public engine::MonoBehaviour {
public:
    void Awake() override;
    // Listens to the overlay (unless the platform backend exists and is not ready) and sets the
    // module from the overlay's state now.
    void OnEnable() override;
    // Stops listening, also when the backend stopped being ready meanwhile.
    void OnDisable() override;
    void OnOverlayChanged(bool shown);

    // Null when the object carries no module: the state is followed, nothing is switched.
    const engine::Ref<inputsys::InputSystemUIInputModule>& Target() const { return target_; }

private:
    engine::Ref<inputsys::InputSystemUIInputModule> target_;
    bool listening_ = false;
};

}  // namespace orvane
