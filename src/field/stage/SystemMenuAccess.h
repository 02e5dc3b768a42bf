#pragma once

#include "engine/core/Ref.h"
#include "task/Task.h"

namespace orvane {

// What the field's scene root opens of the scene's system menu launcher.
class ISystemMenuLauncher {
public:
    virtual ~ISystemMenuLauncher() = default;

    // Instantiates the menu when there is none.
    virtual task::Task<void> LoadAsync() = 0;
    // True when the menu was opened; normalStart false opens its panels in direct mode.
    virtual bool TryOpen(bool normalStart) = 0;
};

// Finds the scene's launcher; the menus set the finder at load. Without one there is none.
class SystemMenuAccess {
public:
    using Finder = engine::Ref<ISystemMenuLauncher>();

    static void SetFinder(Finder* finder) { finder_ = finder; }
    static engine::Ref<ISystemMenuLauncher> Find() {
        return finder_ ? finder_() : engine::Ref<ISystemMenuLauncher>();
    }

private:
    static inline constinit Finder* finder_ = nullptr;
};

}  // namespace orvane
