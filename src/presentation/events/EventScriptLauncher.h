#pragma once

#include "addressables/AsyncOperationHandle.h"
#include "engine/core/MonoBehaviour.h"

#include "engine/core/Ref.h"

#include <string>

namespace orvane {

class EventScriptAsset;

// Starts an event script known only by its name (the map controller starts an area's script so):
// loads it from AssetAddress::EventScript(name) at once and hands it to the event-script player,
// not forced, so that a script playing already makes the player queue it. A loaded script stays
// loaded while the player plays or queues it and is released once the player is done with it.
class EventScriptLauncher : public engine::MonoBehaviour {
public:
    // The player's answer: true when the script started or was queued. A name that loads no script
    // hands the player none (an error log, false).
    bool StartByName(const std::string& name);
    bool PlayByName(const std::string& name) { return StartByName(name); }

    // Loads the script at once and holds its load until the player neither plays nor queues it
    // (checked by ReleaseUnused and after every ended script). Null when nothing loads.
    static engine::Ref<EventScriptAsset> LoadHeld(const std::string& name);
    // Holds a load made elsewhere (an awaited one) the same way.
    static void Hold(const addressables::AsyncOperationHandle<EventScriptAsset>& handle);
    // Releases the held loads whose script the player neither plays nor queues.
    static void ReleaseUnused();
    // How many launched scripts are still held loaded for the player.
    static int HeldCount();
};

}  // namespace orvane
