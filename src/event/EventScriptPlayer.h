#pragma once

#include "event/EventHandlerSet.h"
#include "foundation/core/Singleton.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <mutex>
#include <optional>

namespace orvane {

class IFlagStore;
class MilestoneFlagTable;

// Plays event scripts; a service kept across scene loads.
class EventScriptPlayer : public Singleton<EventScriptPlayer> {
public:
    using StartedEvent = engine::Event<>;

    using FinishedEvent = engine::Event<>;

    // False when no player exists, else whether a script runs.
    static bool IsPlaying() { return HasInstance() && Instance()->playing_; }
    void SetPlaying(bool value) { playing_ = value; }
    // This player's busy flag (what IsPlaying reads on the instance).
    bool Playing() const { return playing_; }
    // False when no player exists, else whether commands of a script are running.
    static bool HasRunningCommands() { return HasInstance() && Instance()->runningCommands_ > 0; }
    void SetRunningCommandCount(int count) { runningCommands_ = count; }

    // Raised when an event script starts; subscribing creates no player.
    static StartedEvent& EventStarted() {
        static StartedEvent event;
        return event;
    }
    // Raised when an event script ends; subscribing creates no player.
    static FinishedEvent& EventFinished() {
        static FinishedEvent event;
        return event;
    }

    // The milestone table of the player's settings; the standard table once the player initialises.
    const std::shared_ptr<const MilestoneFlagTable>& MilestoneTable() const { return milestoneTable_; }
    void SetMilestoneTable(std::shared_ptr<const MilestoneFlagTable> table) { milestoneTable_ = std::move(table); }

    // Reached milestone flags (total above 0): each name of the first eight groups counts, the
    // ninth group counts once. 0 without a store or a table.
    std::int32_t CountMilestoneFlags(const IFlagStore* store) const;
    // level > 9; needs the milestone table (a null access without it).
    bool IsMilestoneCountOver9(std::int32_t level) const;
    // The flag names of the table's last group; needs the milestone table.
    const std::vector<std::string>& LastMilestoneList() const;

    // Under the player's lock: the scripts that run from now on use a copy of the set's services.
    void BindContext(const EventHandlerSet& handlers) {
        const std::lock_guard<std::mutex> guard(lock_);
        context_ = handlers;
    }
    // The services bound last, or null before the first BindContext.
    const EventHandlerSet* Context() const { return context_ ? &*context_ : nullptr; }

protected:
    void OnInitialize() override;
    void OnRelease() override {}

private:
    const MilestoneFlagTable& RequireTable() const;

    bool playing_ = false;
    int runningCommands_ = 0;
    std::shared_ptr<const MilestoneFlagTable> milestoneTable_;
    std::mutex lock_;
    std::optional<EventHandlerSet> context_;
};

}  // namespace orvane
