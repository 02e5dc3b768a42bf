#pragma once

namespace orvane {

// The menus' return to the title: the confirm sound, the switch to the title scene started, and
// the running game's global state torn down in the same frame (the active body let go, the scene's
// named objects forgotten, the world resumed, the HUD destroyed, the play timer, rumble and sounds
// stopped). A busy scene director throws from the switch, and then nothing is torn down.
class ReturnToTitle {
public:
    static void Run();
};

}  // namespace orvane
