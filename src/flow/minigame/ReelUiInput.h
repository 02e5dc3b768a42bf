#pragma once

#include "inputsys/InputAction.h"

#include <functional>

namespace orvane {

// The reel states' handlers on the performed events of the UI map's navigate, confirm and cancel
// actions, added and removed by owner. Nothing happens before the input hub has its actions.
class ReelUiInput {
public:
    enum class Action { Navigate, Confirm, Cancel };
    using Handler = std::function<void(const inputsys::InputAction::CallbackContext&)>;

    static void Add(Action action, const void* owner, Handler handler);
    // Removes every handler of the owner from the three actions.
    static void RemoveAll(const void* owner);

private:
    static inputsys::InputAction* Find(Action action);
};

}  // namespace orvane
