#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// Takes the player from a menu into the game once a save is loaded or a game started: to the scene
// of the saved map for the current day phase, or, in the special mode, into its event script.
class GameResumeRoutes {
public:
    // The special mode whose resume plays SpecialScriptName instead of switching to the saved map.
    static constexpr std::int32_t SpecialRouteMode = 10;
    // The map the special route enters.
    static constexpr std::int32_t SpecialRouteMapId = 9;
    // The event script of the special route (at AssetAddress::EventScript of this name).
    static constexpr std::string_view SpecialScriptName = "SpecialModeEpilogue";
    static constexpr std::string_view SpecialScriptFailedLog = "GameResumeRoutes: cannot load the special-mode script ";

    // Empties the event player's backlog, then takes the special route in mode 10, else the saved map's.
    static void Resume();
    // Nothing without a usable last map (no id text, not a number, no map row). Otherwise input is
    // locked (Block) until the switch to the map's scene completes, and the current map id is set.
    // When the director refuses the switch (busy, no scene name) or is missing, the lock and the
    // completion handler are taken back and the error is passed on.
    static void ResumeAtLastMap();
    // Restarts the cycle, enters map 9 and loads the special script; once loaded, a copy of it is
    // played (not forced). A script that fails to load is logged and nothing is played.
    static void ResumeSpecial();
    // Unsubscribes itself, then lifts the Block lock.
    static void OnSwitchCompleted(const std::string& from, const std::string& to);

    // Whether the route waits for its switch to complete.
    static bool AwaitingSwitch();
};

}  // namespace orvane
