/*
 * Loads event scripts synchronously by name and keeps their load handles in one list shared by all
 * launchers. StartByName hands the loaded script to the player, and ReleaseUnused then sweeps the
 * list, releasing what the player does not hold. The same sweep runs after each finished script
 * once Hold has registered it.
 */
#include "presentation/events/EventScriptLauncher.h"

#include "boot/AssetAddress.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "foundation/hooks/EventPlayback.h"

#include "addressables/Addressables.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <vector>

ENGINE_REGISTER_TYPE_NAMED(orvane::EventScriptLauncher, EventScriptLauncher)

namespace orvane {

namespace {

using ScriptHandle = addressables::AsyncOperationHandle<EventScriptAsset>;

// The loads of every launcher: a script's load is released once the player neither plays nor
// queues it, also after its launcher is gone.
std::vector<ScriptHandle>& Held() {
    static std::vector<ScriptHandle> held;
    return held;
}

}  // namespace

void EventScriptLauncher::ReleaseUnused() {
    const bool player = EventPlayback::HasPlayer();
    // Handles are released inside the predicate, just before they leave the list, so each entry is
    // released once. Without a player, nothing counts as in use and the whole list is emptied.
    std::erase_if(Held(), [player](const ScriptHandle& handle) {
        const EventScriptAsset* script = handle.Result().raw();
        if (player && EventPlayback::Player()->Holds(script)) return false;
        addressables::Addressables::Release(handle);
        return true;
    });
}

engine::Ref<EventScriptAsset> EventScriptLauncher::LoadHeld(const std::string& name) {
    const ScriptHandle handle = addressables::Addressables::LoadAssetAsync<EventScriptAsset>(AssetAddress::EventScript(name));
    const engine::Ref<EventScriptAsset> script = handle.WaitForCompletion();
    Hold(handle);
    return script;
}

void EventScriptLauncher::Hold(const ScriptHandle& handle) {
    Held().push_back(handle);
    // One sweep per ended script, however many launchers there are.
    EventPlayback::Finished().RemoveOwner(&Held());
    // The list's address serves as the owner key; removing it before adding keeps a single
    // registration however often Hold runs.
    EventPlayback::Finished().Add(&ReleaseUnused, &Held());
}

bool EventScriptLauncher::StartByName(const std::string& name) {
    const engine::Ref<EventScriptAsset> script = LoadHeld(name);
    const auto player = EventPlayback::Player();
    player->EnsureInitialized();
    const bool result = player->Play(script, false);
    // Must come after Play: the new script survives the sweep only if the player has taken it by
    // then.
    ReleaseUnused();
    return result;
}

int EventScriptLauncher::HeldCount() { return static_cast<int>(Held().size()); }

}  // namespace orvane
