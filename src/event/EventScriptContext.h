#pragma once

#include "event/EventHandlerSet.h"
#include "event/EventServiceSlots.h"
#include "event/ScriptValueBindings.h"
#include "foundation/scripting/PlayMode.h"

#include "engine/core/Ref.h"

#include <functional>

namespace orvane {

class EventScriptAsset;
class IEventServiceLifecycle;

// The services that script commands reach the game through, shared by every command of the
// player. It is filled once from a handler set (a later CopyFrom does nothing) and tells its
// services of script starts, ends and play-mode changes. The named game values that commands read
// and write are in Bindings.
class EventScriptContext : public EventServiceSlots {
public:
    EventScriptContext() = default;
    EventScriptContext(const EventScriptContext&) = delete;
    EventScriptContext& operator=(const EventScriptContext&) = delete;

    ScriptValueBindings& Bindings() { return bindings_; }
    const ScriptValueBindings& Bindings() const { return bindings_; }
    bool IsInitialized() const { return initialized_; }
    void SetInitialized(bool value) { initialized_ = value; }

    // Unless the context is filled already: sets the flag and copies all 23 slots.
    void CopyFrom(const EventHandlerSet& set);
    // Copies the nine extended slots; the flag is neither read nor changed.
    void CopyExtendedFrom(const EventHandlerSet& set);

    // The lifecycle operation on every service present that has one, in broadcast order: slot 1,
    // slots 4 to 14, then 15, 16, 17, 18, 20, 19, 21, 22, 23. The variables store and the text
    // resolver are not told.
    void Initialize();
    void BroadcastScriptStart(const engine::Ref<EventScriptAsset>& script, bool chained);
    void BroadcastScriptEnd(bool anotherQueued);
    void BroadcastPlayMode(PlayMode mode);
    // The same, over the extended slots only.
    void BroadcastScriptStartExtended(const engine::Ref<EventScriptAsset>& script, bool chained);
    void BroadcastScriptEndExtended(bool anotherQueued);
    void BroadcastPlayModeExtended(PlayMode mode);

    // Disposes the disposable services of slot 1 and slots 4 to 14, in slot order, then empties
    // the fourteen primary slots. The extended slots, Bindings and the flag stay.
    void Dispose();

private:
    using Visit = std::function<void(IEventServiceLifecycle&)>;
    void ForPrimary(const Visit& visit) const;
    void ForExtended(const Visit& visit) const;

    ScriptValueBindings bindings_;
    bool initialized_ = false;
};

}  // namespace orvane
