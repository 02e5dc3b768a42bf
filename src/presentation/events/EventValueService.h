#pragma once

#include "foundation/scripting/EventServiceBase.h"
#include "foundation/scripting/IEventValueService.h"

namespace orvane {

// The scripts' control flow (label jumps, waits, ending and queueing scripts) and their writes of
// flag counters and listed names. Holds nothing: it forwards to the event-script player and the
// game state's flag store, read afresh on every call. Its lifecycle hooks and its disposal do
// nothing beyond the shared ones.
class EventValueService : public EventServiceBase, public IEventValueService {
public:
    std::shared_ptr<IEventStep> JumpIf(std::string_view condition, std::string_view labelTrue,
                                       std::string_view labelFalse) override;
    std::shared_ptr<IEventStep> Jump(std::string_view label) override;
    // A delay in scaled game time; skipping or auto-advancing it cancels the delay.
    std::shared_ptr<IEventStep> Wait(float seconds) override;
    void EndScript(bool flag) override;
    // Loads the script at once, resets the player's run state, and queues (script, force); false
    // when no script loads. The load is held while the player plays or queues the script.
    bool QueueScript(std::string_view name, bool force) override;
    void JumpIfCount(std::string_view key, std::int32_t value, std::int32_t code, std::string_view label) override;
    void JumpIfSecondaryCount(std::string_view key, std::int32_t value, std::int32_t code,
                              std::string_view label) override;
    void SetFlagCount(std::string_view key, std::int32_t value) override;
    void SetSecondaryFlagCount(std::string_view key, std::int32_t value) override;
    // A blank key is ignored without a log.
    void SetStringFlag(std::string_view key, bool on) override;

    static bool Compare(std::int32_t counter, std::int32_t value, std::int32_t code);
};

}  // namespace orvane
