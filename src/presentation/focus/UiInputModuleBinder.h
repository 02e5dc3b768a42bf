#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
template <class T>
class Fields;
}

namespace inputsys {
class InputSystemUIInputModule;
}

namespace orvane {

// Points the engine's UI input module at the game's own input actions: once, as soon as both
// exist, and again whenever the player's key bindings change.
class UiInputModuleBinder : public engine::MonoBehaviour {
public:
    engine::Ref<inputsys::InputSystemUIInputModule> Module;

    // Follows the key-binding text of the settings model from its next non-empty change on.
    void Start() override;
    // Tries BindOnce each frame until it has bound.
    void Update() override { BindOnce(); }

    // With a module and the input actions, the first call assigns them; later calls do nothing.
    void BindOnce();
    // Assigns again when the module and the input actions exist.
    void Rebind(const std::string& bindings);
    // The action asset, then the eight UI actions in the order point, left click, middle click,
    // right click, scroll wheel, move, submit, cancel.
    void Assign();
    bool Bound() const { return bound_; }

    static void DescribeFields(engine::Fields<UiInputModuleBinder>& f);

private:
    bool bound_ = false;
};

}  // namespace orvane
