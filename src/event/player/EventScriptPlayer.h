#pragma once

#include "event/player/Backlog.h"
#include "foundation/scripting/PlayMode.h"
#include "event/player/flow/PendingFlowRequest.h"
#include "event/EventHandlerSet.h"
#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/ScriptExpression.h"
#include "foundation/core/services/Singleton.h"
#include "foundation/hooks/EventPlayback.h"
#include "foundation/hooks/IEventPlayer.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace inputsys {
class InputAction;
class InputControl;
}  // namespace inputsys
namespace ui {
class Canvas;
class Graphic;
}  // namespace ui
namespace engine {
class Camera;
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

class ClonedListView;
class EventPlayerSettings;
class EventScriptAsset;
class EventScriptContext;
class EventValueService;
class EventActorService;
class EventVideoPresenter;
class IFlagStore;
class LocalizedText;
class MilestoneFlagTable;
class ModePanel;
class ScreenCaptureService;

// Plays event scripts, one at a time; a service kept across scene loads. It builds one command per
// line, runs them frame by frame in the normal, auto or skip play mode, takes the event input
// (advance, skip hold, auto chord, backlog), and at a script's end counts it read, saves and hands
// the chain over. A script asked for while another plays waits in the play queue and starts,
// chained, when the one before it ends. A script that was read already plays again only when it is
// repeatable or forced. The player holds the backlog of shown lines.
class EventScriptPlayer : public Singleton<EventScriptPlayer>, public IEventPlayer {
public:
    using StartedEvent = EventPlayback::StartedEvent;
    using FinishedEvent = EventPlayback::FinishedEvent;

    // A request that waits in the play queue.
    struct QueuedScript {
        engine::Ref<EventScriptAsset> Script;
        bool Force = false;
    };

    // A command that threw out of its preparation, Execute or Tick; its script ended as aborted.
    struct CommandFault {
        std::string ScriptName;
        std::int32_t LineIndex = -1;
        std::string Keyword;
        // The keywords of the commands that were running then, in start order.
        std::vector<std::string> Running;
        std::string What;
    };

    static constexpr std::string_view NoScriptLog = "EventScriptPlayer: no script to play.";
    static constexpr std::string_view QueuedLog = "EventScriptPlayer: a script is playing; queued ";
    static constexpr std::string_view AlreadyReadLog = "EventScriptPlayer: already read, not played: ";
    static constexpr std::string_view StartLog = "EventScriptPlayer: start of ";
    static constexpr std::string_view EndLog = "EventScriptPlayer: end of ";
    static constexpr std::string_view LoadLog = "EventScriptPlayer: preparing commands";
    static constexpr std::string_view RunLog = "EventScriptPlayer: running commands";
    static constexpr std::string_view FinishedLog = "EventScriptPlayer: finished ";
    static constexpr std::string_view SkippedLog = "EventScriptPlayer: skipped ";
    static constexpr std::string_view PassLimitLog =
        "EventScriptPlayer: too many command starts in one frame (a jump loop without waits?); waiting a frame in ";
    static constexpr std::string_view FaultLog = "EventScriptPlayer: a command failed; aborting ";
    static constexpr std::string_view ModeLog = "EventScriptPlayer: play mode ";
    static constexpr std::string_view ForcedNormalLog = "EventScriptPlayer: an interactive command runs; back to Normal";
    static constexpr std::string_view AdvanceLog = "EventScriptPlayer: advance requested";
    static constexpr std::string_view SwitchLog = "EventScriptPlayer: scene switch ";
    static constexpr std::string_view EmptyLabelLog = "EventScriptPlayer: jump to an empty label.";
    static constexpr std::string_view MissingLabelLog = "EventScriptPlayer: no label ";
    static constexpr std::string_view NoCommandLabelLog = "EventScriptPlayer: no command carries the label ";
    static constexpr std::string_view JumpLog = "EventScriptPlayer: jump to ";
    // The joystick controls of the backlog and auto chords.
    static constexpr std::string_view JoystickBacklogPath = "button2";
    static constexpr std::string_view JoystickAutoPath = "button3";
    // The key of text table A whose non-zero value keeps a chain's end from saving.
    static constexpr const char* NoSaveKey = "EventNoSave";
    // The special mode whose script end marks the game cleared and saves outside any map.
    static constexpr std::int32_t ClearedMode = 10;
    // The mode-panel kind while a script offers a choice, and the one of a skippable script.
    static constexpr std::int32_t ChoicePanelKind = 0;
    static constexpr std::int32_t SkippablePanelKind = 2;
    static constexpr float ToNormalFade = 0.7f;
    static constexpr float ToAutoFade = 0.5f;
    static constexpr float ToSkipFade = 0.7f;

    // The player's own UI on its prefab.
    engine::Ref<engine::MonoBehaviour> MessageWindow;
    engine::Ref<EventVideoPresenter> VideoPanel;
    engine::Ref<ScreenCaptureService> ScreenPanel;
    // Full-screen image faded to and from black around skip mode.
    engine::Ref<ui::Graphic> FadeImage;
    // Full-screen cover shown during skip mode and around scene switches.
    engine::Ref<engine::GameObject> Cover;
    engine::Ref<ClonedListView> BacklogPanel;
    engine::Ref<EventPlayerSettings> Settings;
    engine::Ref<ui::Canvas> UiCanvas;
    engine::Ref<orvane::ModePanel> ModeIndicator;

    static void DescribeFields(engine::Fields<EventScriptPlayer>& f);

    // ---- Playing and queueing ----
    // PlayOrQueue, not chained.
    bool Play(const engine::Ref<EventScriptAsset>& script, bool force) override { return PlayOrQueue(script, force, false); }
    // While a script plays, a live script is queued (its force flag is not kept) and the answer is
    // true; a missing one is ignored. Idle, a missing script is logged as an error; a live one starts
    // when forced, repeatable or not read yet; else it is logged and the queue is played down to its
    // first playable entry. True when this script started or was queued.
    bool PlayOrQueue(const engine::Ref<EventScriptAsset>& script, bool force, bool chained) override;
    // Appends the pair unless the script is missing or the queue holds the same pair.
    void Enqueue(const engine::Ref<EventScriptAsset>& script, bool force) override;
    // Idle with a queued entry: takes the first and plays it chained; true then.
    bool PlayNextQueued();
    // Some queued script still exists and is forced, repeatable or not read yet.
    bool HasPlayableQueued() const override;
    const std::deque<QueuedScript>& PlayQueue() const { return playQueue_; }
    // The script of the running play, from its start until it has finished; null between plays.
    const engine::Ref<EventScriptAsset>& CurrentScript() const { return currentScript_; }
    // Whether the script is playing or waits in the queue.
    bool Holds(const EventScriptAsset* script) const override;
    // Stops the script from outside: the running commands are dropped at once and the run loop
    // finishes the script as aborted.
    void AbortScript();
    // No running commands and no current command.
    void ResetRunState() override;
    // The abort flag: handed to the end-of-script handling, which clears it.
    bool EndRequested() const { return abortRequested_; }
    void SetEndRequested(bool value) override { abortRequested_ = value; }

    // False when no player exists, else whether a script loads, runs or finishes.
    static bool IsPlaying() { return HasInstance() && Instance()->playing_; }
    void SetPlaying(bool value) { playing_ = value; }
    // This player's busy flag (what IsPlaying reads on the instance).
    bool Playing() const override { return playing_; }
    // False when no player exists, else whether commands of a script are running.
    static bool HasRunningCommands() { return HasInstance() && !Instance()->running_.empty(); }
    // Stands in for running commands (count commands that stay busy until the run state resets).
    void SetRunningCommandCount(int count);
    // The backlog panel is active and enabled.
    bool IsListPanelActive() const;
    void SetCanvasCamera(const engine::Ref<engine::Camera>& camera);

    // Raised when an event script starts; subscribing creates no player.
    static StartedEvent& EventStarted() { return EventPlayback::Started(); }
    // Raised when an event script ends; subscribing creates no player.
    static FinishedEvent& EventFinished() { return EventPlayback::Finished(); }

    // The commands of the current script, in line order, and the started ones still busy.
    const std::vector<std::shared_ptr<ScriptCommand>>& Commands() const { return commands_; }
    const std::vector<std::shared_ptr<ScriptCommand>>& RunningCommands() const { return running_; }
    // Commands that threw, oldest first (kept until cleared).
    const std::vector<CommandFault>& Faults() const { return faults_; }
    void ClearFaults() { faults_.clear(); }

    // The shown lines of the scripts played since the scene flow last cleared it.
    class Backlog& GetBacklog() { return backlog_; }
    void ClearBacklog() override { backlog_.Clear(); }
    const std::vector<BacklogEntry>& RelocalizeBacklog() override;

    // ---- Mode and input ----
    PlayMode CurrentPlayMode() const { return playMode_; }
    PlayMode RequestedPlayMode() const { return requestedMode_; }
    // Stores the mode for the run loop; ignored while idle and, unless forced, while an interactive
    // command runs.
    void SetPlayMode(PlayMode mode, bool force = false);
    // Drops Auto or Skip while an interactive command runs; then whether a requested mode waits.
    bool IsModeChangePending();
    // Takes the requested mode, with its transition and the services told.
    engine::Coroutine ApplyModeChange();
    // In Normal mode: a waiting advance advances every running command.
    void ApplyAdvanceRequest();
    // Auto: every running command auto-advances; Skip: every one is advanced as skipping.
    void ApplyModeToRunning();
    void RequestAdvance();
    bool AdvanceRequested() const { return advanceRequested_; }
    void OpenBacklogPanel();
    void CloseBacklogPanel();
    bool NotBrowsingBacklog() const { return notBrowsingBacklog_; }
    bool SkipHolding() const { return skipHolding_; }
    float SkipHoldTime() const { return skipHoldTime_; }
    // The input handlers (subscribed while a script plays).
    void OnEventInputPerformed(const inputsys::InputControl* control);
    void OnSubmit();
    void OnCancel();

    // ---- Script flow ----
    // Some line of the current script carries exactly the label (empty labels are skipped).
    bool HasLabel(std::string_view label, bool warnIfMissing) const;
    // Moves the current command to the first command carrying the label; an empty label, or one
    // that no line or no command carries, logs a warning and leaves the current command.
    bool JumpToLabel(std::string_view label);
    // Pushes the current command on the return stack and jumps; a failed jump undoes the push.
    void CallLabel(std::string_view label) override;
    // The top of the return stack (-1 when empty), removed when pop is set.
    std::int32_t PeekReturnIndex(bool pop);
    const std::vector<std::int32_t>& ReturnStack() const { return returnStack_; }
    std::int32_t CurrentIndex() const { return currentIndex_; }
    void SetCurrentIndex(std::int32_t index) { currentIndex_ = index; }

    // ---- Variables and conditions ----
    // Whether the expression's value is non-zero, its names read from the context's variables (the
    // game state's text tables before the player is initialised); ScriptEvaluationError for an
    // expression that does not evaluate.
    bool EvaluateCondition(std::string_view expression) const override;
    // Evaluates the expression and stores its integer value (a float truncated) under the name.
    void EvaluateAndAssign(const std::string& name, std::string_view expression);
    void SetVariable(const std::string& name, std::int32_t value);
    void SetVariable(const std::string& name, const std::string& value);

    // ---- Post-event flow ----
    template <class T>
    void AddPendingFlowAction(T action) {
        if (!pendingFlow_) pendingFlow_ = std::make_shared<PendingFlowRequest>();
        pendingFlow_->Add(std::move(action));
    }
    void SetPendingFlowValue(std::int32_t value);
    // Hands the request over (possibly none) and forgets it.
    std::shared_ptr<PendingFlowRequest> TakePendingFlowRequest() { return std::move(pendingFlow_); }
    const std::shared_ptr<PendingFlowRequest>& PendingFlow() const { return pendingFlow_; }

    // ---- Milestones ----
    // The milestone table of the player's settings; none without settings.
    std::shared_ptr<const MilestoneFlagTable> MilestoneTable() const;
    // Replaces the settings' table (creating settings when the player has none).
    void SetMilestoneTable(std::shared_ptr<const MilestoneFlagTable> table);
    // Reached milestone flags (secondary count above 0): each name of the first eight groups
    // counts, the ninth group counts once. 0 without a store, settings or a table.
    std::int32_t CountMilestoneFlags(const IFlagStore* store) const override;
    // level > 9; needs the milestone table (a null access without it).
    bool IsMilestoneCountOver9(std::int32_t level) const override;
    bool HasMilestoneTable() const override { return MilestoneTable() != nullptr; }
    // The flag names of the table's last group; needs the milestone table.
    const std::vector<std::string>& LastMilestoneList() const override;
    // Whether the script that ended last was aborted, and what became of its automatic save: the map
    // and position saved, or why there was none.
    bool LastScriptAborted() const { return lastAborted_; }
    const std::string& LastSaveNote() const { return saveNote_; }
    // The special text-flag state was advanced during the current chain.
    bool TextFlagAdvanced() const { return textFlagAdvanced_; }

    // ---- Services ----
    // Under the player's lock: creates the command registry when missing, and a new script context
    // from a copy of the set's services, which the scripts started from now on use.
    void BindContext(const EventHandlerSet& handlers);
    void BindSceneServices(const engine::Ref<IEventMessageService>& messageService,
                           const engine::Ref<IEventValueService>& valueService) override;
    // The services bound last, or null before the first BindContext.
    const EventHandlerSet* Context() const { return handlers_ ? &*handlers_ : nullptr; }
    // The context the commands receive, or null before the first BindContext.
    const std::shared_ptr<EventScriptContext>& ScriptContext() const { return context_; }
    // The player's text resolver (also the backlog's), once initialised.
    const std::shared_ptr<LocalizedText>& TextResolver() const { return textResolver_; }
    // The auto-advance delay handed to the message service at the last scene set-up.
    float AutoAdvanceDelay() const { return autoAdvanceDelay_; }
    // Hands the active scene's components to the services that drive them.
    void SetUpSceneServices();

    // Initialises the player unless it is initialised already.
    void EnsureInitialized() override;
    bool IsInitialized() const override { return initialised_; }

protected:
    void OnInitialize() override;
    void OnRelease() override;
    void Update() override;

private:
    struct StepOutcome {
        bool Wait = false;
    };

    // Playing (EventScriptPlayerRun.cpp).
    engine::Coroutine PlayRoutine(engine::Ref<EventScriptAsset> script, bool chained);
    engine::Coroutine PrePlayRoutine(engine::Ref<EventScriptAsset> script, bool chained);
    void StartEvent(bool chained);
    void OnEventStarted();
    void StopPlayerCharacter();
    engine::Coroutine RunLoop();
    StepOutcome Step(bool& hasCurrent, bool& previousWaited);
    bool TryStartCommand(const std::shared_ptr<ScriptCommand>& command, std::int32_t index, float elapsed);
    bool IsWaitingForCommands() const;
    void UpdateRunningCommands();
    void OnCommandStarted(ScriptCommand& command);
    void OnCommandFinished(ScriptCommand& command);
    engine::Coroutine FinishRoutine();
    void RecordFault(const ScriptCommand* command, const std::exception_ptr& error);
    bool ContainsChoice() const;
    bool AnyRunning(CommandSkipPolicy policy) const;
    std::size_t PassLimit() const;

    // Modes and input (EventScriptPlayerModes.cpp).
    engine::Coroutine ToNormalTransition(PlayMode previous) { return FadeFromBlack(previous, ToNormalFade); }
    engine::Coroutine ToAutoTransition(PlayMode previous) { return FadeFromBlack(previous, ToAutoFade); }
    engine::Coroutine ToSkipTransition(PlayMode previous);
    engine::Coroutine FadeFromBlack(PlayMode previous, float duration);
    static void SetMixerChannelsMuted(bool muted);
    void SubscribeInput();
    void UnsubscribeInput();
    void UpdateSkipHold(float deltaTime);
    std::int32_t PanelFlags() const;
    bool PanelActive() const;

    // Script end (EventScriptPlayerFinish.cpp).
    void OnScriptFinished(const std::string& name, bool aborted);
    void SaveAfterEvent();
    static void FadeInHud();
    void SubscribeSceneSwitches();
    void UnsubscribeSceneSwitches();

    const MilestoneFlagTable& RequireTable() const;
    static std::int32_t ReadCount(const EventScriptAsset& script);
    // Binds the player's services and sets the initialised flag.
    void Initialize();

    // Script state.
    std::unique_ptr<CommandTypeRegistry> commandTypes_;
    engine::Ref<EventScriptAsset> currentScript_;
    std::vector<std::shared_ptr<ScriptCommand>> commands_;
    std::vector<std::int32_t> returnStack_;
    std::vector<std::shared_ptr<ScriptCommand>> running_;
    bool advanceRequested_ = false;
    bool abortRequested_ = false;
    std::int32_t currentIndex_ = -1;
    float lastStartTime_ = -1.0f;
    // Time.time when the run loop started stepping: a delayed line before any start counts from it.
    float scriptStartTime_ = 0.0f;
    std::deque<QueuedScript> playQueue_;
    mutable std::mutex evaluatorLock_;
    mutable ScriptExpression evaluator_;
    bool initialised_ = false;
    bool playing_ = false;
    PlayMode playMode_ = PlayMode::Normal;
    PlayMode requestedMode_ = PlayMode::Normal;
    bool notBrowsingBacklog_ = true;
    std::mutex lock_;
    std::optional<EventHandlerSet> handlers_;
    std::shared_ptr<EventScriptContext> context_;
    std::shared_ptr<PendingFlowRequest> pendingFlow_;
    class Backlog backlog_;
    std::vector<ScriptCommand*> awaitingBacklog_;
    std::int32_t defaultPanelKind_ = SkippablePanelKind;
    bool textFlagAdvanced_ = false;
    float skipHoldDuration_ = 1.0f;
    float skipHoldTime_ = 0.0f;
    bool skipHolding_ = false;
    bool scriptSeen_ = false;
    bool lastAborted_ = false;
    std::string saveNote_;
    // The current script holds a choice command (found when it starts).
    bool containsChoice_ = false;

    // The player's own services.
    std::shared_ptr<LocalizedText> textResolver_;
    std::shared_ptr<EventValueService> valueService_;
    std::shared_ptr<engine::detail::Liveness> valueServiceLive_;
    // The actor service, made once with the player.
    std::shared_ptr<EventActorService> actorService_;
    std::shared_ptr<engine::detail::Liveness> actorServiceLive_;
    float autoAdvanceDelay_ = 1.5f;
    // Stands in for running commands (SetRunningCommandCount).
    std::vector<std::shared_ptr<ScriptCommand>> heldCommands_;
    std::vector<CommandFault> faults_;
    inputsys::InputAction* subscribedEventAction_ = nullptr;
    inputsys::InputAction* subscribedSubmit_ = nullptr;
    inputsys::InputAction* subscribedCancel_ = nullptr;
    bool switchHandlersSubscribed_ = false;
};

}  // namespace orvane
