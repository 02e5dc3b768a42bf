#pragma once

namespace orvane {

// Makes the player let go of what it carries before the game state is reset or restored. The
// menus set the release at load; without one nothing is released.
class PlayerCarryRelease {
public:
    using Release = void();

    static void Set(Release* release) { release_ = release; }
    static void Run() {
        if (release_) release_();
    }

private:
    static inline constinit Release* release_ = nullptr;
};

}  // namespace orvane
