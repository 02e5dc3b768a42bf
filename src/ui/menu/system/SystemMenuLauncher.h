#pragma once

#include "engine/core/MonoBehaviour.h"
#include "task/Task.h"

namespace orvane {

// The scene's launcher of the system menu. So far the field scene root only finds it; the menu it
// opens comes with the system menu itself.
class SystemMenuLauncher : public engine::MonoBehaviour {
public:
    // True when the menu was opened; nothing opens yet.
    virtual bool TryOpen(bool normalStart) {
        (void)normalStart;
        return false;
    }
    // The menu's asynchronous creation; completes at once while there is no menu to create.
    virtual task::Task<void> LoadAsync() { return task::CompletedTask(); }
};

}  // namespace orvane
