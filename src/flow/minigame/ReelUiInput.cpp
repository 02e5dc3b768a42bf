/*
 * Attaches and detaches handlers on three UI actions, looking the action up anew on each call
 * instead of keeping a pointer that could outlive the asset.
 */
#include "flow/minigame/ReelUiInput.h"

#include "input/IGameInputActions.h"
#include "input/InputHub.h"
#include "input/UIActions.h"

#include <utility>

namespace orvane {

inputsys::InputAction* ReelUiInput::Find(Action action) {
    IGameInputActions* actions = InputHub::Actions();
    // At shutdown the action asset may be gone before the reel game's states.
    if (!actions || !actions->Asset()) return nullptr;
    const UIActions ui = actions->UI();
    switch (action) {
        case Action::Navigate: return ui.Action01();
        case Action::Confirm: return ui.Action02();
        case Action::Cancel: return ui.Action03();
    }
    // Reached only by a value outside the three enumerators.
    return nullptr;
}

void ReelUiInput::Add(Action action, const void* owner, Handler handler) {
    // The owner pointer is stored as a tag beside the handler; RemoveAll must get the same pointer
    // to find it again.
    if (inputsys::InputAction* found = Find(action)) found->performed.Add(std::move(handler), owner);
}

void ReelUiInput::RemoveAll(const void* owner) {
    for (const Action action : {Action::Navigate, Action::Confirm, Action::Cancel})
        if (inputsys::InputAction* found = Find(action)) found->performed.RemoveOwner(owner);
}

}  // namespace orvane
