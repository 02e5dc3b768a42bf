#pragma once

#include "event/player/Backlog.h"
#include "event/EventHandlerSet.h"
#include "event/ScriptExpression.h"
#include "foundation/core/services/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <mutex>
#include <optional>

namespace orvane {

class EventScriptAsset;
class IFlagStore;
class MilestoneFlagTable;

// Plays event scripts, one at a time; a service kept across scene loads. A script asked for while
// another plays waits in the play queue and starts, chained, when the one before it ends. A script
// that was read already plays again only when it is repeatable or forced. The player holds the
// backlog of shown lines.
class EventScriptPlayer : public Singleton<EventScriptPlayer> {
public:
    using StartedEvent = engine::Event<>;

    using FinishedEvent = engine::Event<>;

    // A request that waits in the play queue.
    struct QueuedScript {
        engine::Ref<EventScriptAsset> Script;
        bool Force = false;
    };

    static constexpr std::string_view NoScriptLog = "EventScriptPlayer: no script to play.";
    static constexpr std::string_view QueuedLog = "EventScriptPlayer: a script is playing; queued ";
    static constexpr std::string_view AlreadyReadLog = "EventScriptPlayer: already read, not played: ";
    static constexpr std::string_view StartLog = "EventScriptPlayer: start of ";
    static constexpr std::string_view EndLog = "EventScriptPlayer: end of ";

    // PlayOrQueue, not chained.
    bool Play(const engine::Ref<EventScriptAsset>& script, bool force) { return PlayOrQueue(script, force, false); }
    // While a script plays, a live script is queued (its force flag is not kept) and the answer is
    // true; a missing one is ignored. Idle, a missing script is logged as an error; a live one starts
    // when forced, repeatable or not read yet; else it is logged and the queue is played down to its
    // first playable entry. True when this script started or was queued.
    bool PlayOrQueue(const engine::Ref<EventScriptAsset>& script, bool force, bool chained);
    // Appends the pair unless the script is missing or the queue holds the same pair.
    void Enqueue(const engine::Ref<EventScriptAsset>& script, bool force);
    // Idle with a queued entry: takes the first and plays it chained; true then.
    bool PlayNextQueued();
    // Some queued script still exists and is forced, repeatable or not read yet.
    bool HasPlayableQueued() const;
    const std::deque<QueuedScript>& PlayQueue() const { return playQueue_; }
    // The script of the running play, from its start until it has finished; null between plays.
    const engine::Ref<EventScriptAsset>& CurrentScript() const { return currentScript_; }
    // Whether the script is playing or waits in the queue.
    bool Holds(const EventScriptAsset* script) const;

    // The shown lines of the scripts played since the scene flow last cleared it.
    class Backlog& GetBacklog() { return backlog_; }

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

    static constexpr std::string_view EmptyLabelLog = "EventScriptPlayer: jump to an empty label.";
    static constexpr std::string_view MissingLabelLog = "EventScriptPlayer: no label ";
    static constexpr std::string_view JumpLog = "EventScriptPlayer: jump to ";

    // Script flow. Until the command registry exists the commands are the current script's lines.
    // Some line of the current script carries exactly the label (empty labels are skipped).
    bool HasLabel(std::string_view label, bool warnIfMissing) const;
    // Moves the current command to the first line carrying the label; an empty or missing label
    // logs a warning and leaves the current command as it is.
    bool JumpToLabel(std::string_view label);
    // Pushes the current command on the return stack and jumps; a failed jump undoes the push.
    void CallLabel(std::string_view label);
    // The top of the return stack (-1 when empty), removed when pop is set.
    std::int32_t PeekReturnIndex(bool pop);
    const std::vector<std::int32_t>& ReturnStack() const { return returnStack_; }
    std::int32_t CurrentIndex() const { return currentIndex_; }
    void SetCurrentIndex(std::int32_t index) { currentIndex_ = index; }
    // No running commands and no current command.
    void ResetRunState();
    // The end flag: handed to the end-of-script handling, which clears it.
    bool EndRequested() const { return endRequested_; }
    void SetEndRequested(bool value) { endRequested_ = value; }
    // Whether the expression's value is non-zero, its names read from the game state's text tables;
    // ScriptEvaluationError for an expression that does not evaluate.
    bool EvaluateCondition(std::string_view expression) const;

    // Initialises the player unless it is initialised already.
    void EnsureInitialized();
    bool IsInitialized() const { return initialised_; }

protected:
    void OnInitialize() override;
    void OnRelease() override {}

private:
    const MilestoneFlagTable& RequireTable() const;
    engine::Coroutine PlayRoutine(engine::Ref<EventScriptAsset> script, bool chained);
    static std::int32_t ReadCount(const EventScriptAsset& script);
    // Binds the player's services and sets the initialised flag.
    void Initialize();

    bool playing_ = false;
    engine::Ref<EventScriptAsset> currentScript_;
    std::deque<QueuedScript> playQueue_;
    class Backlog backlog_;
    int runningCommands_ = 0;
    std::shared_ptr<const MilestoneFlagTable> milestoneTable_;
    std::mutex lock_;
    std::optional<EventHandlerSet> context_;
    bool initialised_ = false;
    std::int32_t currentIndex_ = -1;
    std::vector<std::int32_t> returnStack_;
    bool endRequested_ = false;
    mutable std::mutex evaluatorLock_;
    mutable ScriptExpression evaluator_;
};

}  // namespace orvane
