#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "inputsys/InputSystemUIInputModule.h"

#include <string>

namespace orvane {

// Points the engine's UI input module at the game's own input actions: once when it starts, and
// again whenever the player's key bindings change.
class UiInputModuleBinder : public engine::MonoBehaviour {
public:
    engine::Ref<inputsys::InputSystemUIInputModule> Module;

    bool IsBound() const { return bound_; }

    // Binds once it starts, then follows the key-binding text of the settings (non-empty changes only)
    // for the component's life.
    void Start() override;
    // Assigns unless bound already; nothing without a module or without the game's input actions.
    void BindOnce();
    // Assigns again when the game's input actions exist.
    void Rebind(const std::string& bindings);
    // The module's actions asset, then its eight UI actions.
    void Assign();

    static void DescribeFields(engine::Fields<UiInputModuleBinder>& f) { f("Module", &UiInputModuleBinder::Module); }

private:
    bool bound_ = false;
};

}  // namespace orvane
