/*
 * Decides whether a requested event script starts, waits or is turned down, and keeps the state
 * around it: play queue, run state, label position, variables and bound services. A start raises
 * playing_ and hands over to PlayRoutine; requests made while that flag is up land in playQueue_,
 * whose entries later pass through PlayOrQueue again. Initialize assembles an EventHandlerSet and
 * BindContext turns it into the script context, which must exist before a variable can be stored.
 * Label jumps and calls only move currentIndex_ and returnStack_. OnRelease undoes the binding, so
 * a later EnsureInitialized builds it anew.
 */
#include "event/player/EventScriptPlayer.h"

#include "boot/scenes/SceneDirector.h"
#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/steps/EventActorService.h"
#include "event/EventScriptContext.h"
#include "event/commands/MilestoneFlagTable.h"
#include "event/player/EventPlayerSettings.h"
#include "event/player/GameValueBindings.h"
#include "event/player/flow/FlowRequestService.h"
#include "foundation/state/GameState.h"
#include "foundation/state/IFlagStore.h"
#include "foundation/state/StateChecksum.h"
#include "presentation/events/EffectSpawner.h"
#include "presentation/events/EventFlowService.h"
#include "presentation/events/EventRumbleService.h"
#include "presentation/events/EventValueService.h"
#include "presentation/events/EventVideoPresenter.h"
#include "presentation/events/ItemGrantCommands.h"
#include "presentation/events/LocalizedText.h"
#include "presentation/events/LocalizedTextMaps.h"
#include "presentation/events/ScreenCaptureService.h"
#include "presentation/events/ServiceQueries.h"
#include "presentation/events/SoundVolumeManager.h"
#include "presentation/events/SpecialModeService.h"
#include "presentation/widgets/ClonedListView.h"
#include "presentation/widgets/ModePanel.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "engine/rendering/Camera.h"
#include "ui/Canvas.h"
#include "ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <limits>

ENGINE_REGISTER_TYPE_NAMED(orvane::EventScriptPlayer, EventScriptPlayer)

namespace orvane {

namespace {

// Stands in for a running command: busy until the run state drops it.
class HeldCommand final : public ScriptCommand {
public:
    void Execute(PlayMode) override {}
    // It does not finish by itself, so it stays busy until it is taken off the running list.
    bool IsRunning() override { return true; }
};

// Without a player the answer is nullopt, and Instance is not called at all. Between plays the
// script name stays unset while the queue and return stack are still reported.
std::optional<StateChecksum::EventPlace> ChecksumPlace() {
    if (!EventScriptPlayer::HasInstance()) return std::nullopt;
    const auto player = EventScriptPlayer::Instance();
    StateChecksum::EventPlace place;
    place.Playing = player->Playing();
    if (const auto& script = player->CurrentScript()) place.Script = script->Name();
    place.Index = player->CurrentIndex();
    place.ReturnStack = player->ReturnStack();
    place.RunningCommands = player->RunningCommands().size();
    // An entry whose script is gone adds an empty name, so the queue keeps its length and order in
    // the checksum.
    for (const auto& queued : player->PlayQueue()) place.Queue.push_back(queued.Script ? queued.Script->Name() : std::string());
    return place;
}

// The flag exists only for its initialiser, which registers the source during static
// initialisation, before any player is needed.
[[maybe_unused]] const bool checksumPlaceRegistered = [] {
    StateChecksum::SetEventPlaceSource(&ChecksumPlace);
    return true;
}();

}  // namespace

void EventScriptPlayer::DescribeFields(engine::Fields<EventScriptPlayer>& f) {
    using P = EventScriptPlayer;
    f("MessageWindow", &P::MessageWindow)("VideoPanel", &P::VideoPanel)("ScreenPanel", &P::ScreenPanel)(
        "FadeImage", &P::FadeImage)("Cover", &P::Cover)("BacklogPanel", &P::BacklogPanel)("Settings", &P::Settings)(
        "UiCanvas", &P::UiCanvas)("ModeIndicator", &P::ModeIndicator);
}

void EventScriptPlayer::OnInitialize() {
    // Settings assigned beforehand are kept; the default object only fills an empty slot.
    if (!Settings) Settings = engine::Object::New<EventPlayerSettings>();
}

// ---- Playing and queueing ----

bool EventScriptPlayer::PlayOrQueue(const engine::Ref<EventScriptAsset>& script, bool force, bool chained) {
    // The queued copy loses its force flag, so when its turn comes a script already read and not
    // repeatable is passed over. The answer is true even when Enqueue finds the same pair waiting.
    if (playing_) {
        if (!script) return false;
        engine::Debug::LogWarning(std::string(QueuedLog) + script->Name());
        Enqueue(script, false);
        return true;
    }
    if (!script) {
        engine::Debug::LogError(std::string(NoScriptLog));
        return false;
    }
    // The busy flag goes up before the object is activated and the coroutine started, so a request
    // made during either step is queued instead of starting a second script.
    if (force || script->Repeatable || ReadCount(*script) < 1) {
        playing_ = true;
        // Coroutines run only on an active object.
        gameObject()->SetActive(true);
        // If the coroutine cannot start, the flag and the current script are taken back; otherwise
        // the player would stay busy and merely queue later requests.
        if (StartCoroutine(PlayRoutine(script, chained))) return true;
        playing_ = false;
        currentScript_.reset();
        return false;
    }
    engine::Debug::LogWarning(std::string(AlreadyReadLog) + script->Name());
    // Each entry is copied and popped before the call, because the nested call works on the same
    // queue. With A (read) and B (unread) waiting, A is popped and turned down, its nested loop
    // pops and starts B, and playing_ then ends both loops. The result stays false, since it
    // speaks of the requested script and not of B.
    while (!playQueue_.empty() && !playing_) {
        const QueuedScript next = playQueue_.front();
        playQueue_.pop_front();
        PlayOrQueue(next.Script, next.Force, true);
    }
    return false;
}

void EventScriptPlayer::Enqueue(const engine::Ref<EventScriptAsset>& script, bool force) {
    if (!script) return;
    // Entries are compared by object identity and force flag, so one script can wait twice, once
    // forced and once not.
    const bool queued = std::any_of(playQueue_.begin(), playQueue_.end(), [&](const QueuedScript& entry) {
        return entry.Script.raw() == script.raw() && entry.Force == force;
    });
    if (!queued) playQueue_.push_back(QueuedScript{script, force});
}

// True means that an entry was taken, not that a script started: the entry may be turned down as
// read, and PlayOrQueue then works through the rest.
bool EventScriptPlayer::PlayNextQueued() {
    if (playing_ || playQueue_.empty()) return false;
    const QueuedScript next = playQueue_.front();
    playQueue_.pop_front();
    PlayOrQueue(next.Script, next.Force, true);
    return true;
}

// Asks by the same criteria as PlayOrQueue but leaves the queue alone; a change to the start rule
// there has to be made here too.
bool EventScriptPlayer::HasPlayableQueued() const {
    return std::any_of(playQueue_.begin(), playQueue_.end(), [](const QueuedScript& entry) {
        return entry.Script && (entry.Force || entry.Script->Repeatable || ReadCount(*entry.Script) == 0);
    });
}

bool EventScriptPlayer::Holds(const EventScriptAsset* script) const {
    // Without this check a null argument would match the empty current script of an idle player.
    if (script == nullptr) return false;
    if (currentScript_.raw() == script) return true;
    return std::any_of(playQueue_.begin(), playQueue_.end(),
                       [script](const QueuedScript& entry) { return entry.Script.raw() == script; });
}

// The count is filed under the script's name, so scripts of the same name share it.
std::int32_t EventScriptPlayer::ReadCount(const EventScriptAsset& script) {
    return GameState::Flags.GetCount(script.Name(), false);
}

void EventScriptPlayer::AbortScript() {
    // ResetRunState leaves this flag alone, so the abort can still be seen through EndRequested
    // after the commands are gone.
    abortRequested_ = true;
    ResetRunState();
}

// Index -1 means no current command. The prepared commands, the return stack, the play queue and
// playing_ are left as they are.
void EventScriptPlayer::ResetRunState() {
    running_.clear();
    heldCommands_.clear();
    currentIndex_ = -1;
}

void EventScriptPlayer::SetRunningCommandCount(int count) {
    std::erase_if(running_, [this](const auto& command) {
        return std::find(heldCommands_.begin(), heldCommands_.end(), command) != heldCommands_.end();
    });
    heldCommands_.clear();
    for (int i = 0; i < count; ++i) {
        heldCommands_.push_back(std::make_shared<HeldCommand>());
        running_.push_back(heldCommands_.back());
    }
}

bool EventScriptPlayer::IsListPanelActive() const {
    return BacklogPanel && BacklogPanel->gameObject()->activeInHierarchy() && BacklogPanel->enabled();
}

void EventScriptPlayer::SetCanvasCamera(const engine::Ref<engine::Camera>& camera) {
    if (UiCanvas) UiCanvas->set_worldCamera(camera);
}

// ---- Initialisation ----

void EventScriptPlayer::EnsureInitialized() {
    if (!initialised_) Initialize();
}

// Any exception is carried out of the guarded block and rethrown once the lock is released.
void EventScriptPlayer::BindContext(const EventHandlerSet& handlers) {
    std::exception_ptr failure;
    {
        const std::lock_guard<std::mutex> guard(lock_);
        try {
            // The registry is stored only after its scan succeeds, so a scan that throws leaves
            // the member empty and the next bind tries again.
            if (!commandTypes_) {
                auto registry = std::make_unique<CommandTypeRegistry>();
                registry->ScanTypes(false);
                commandTypes_ = std::move(registry);
            }
            handlers_ = handlers;
            context_ = handlers.BuildContext();
            context_->Initialize();
            // The bindings belong to the context, so each newly built context needs the game
            // values bound again.
            BindGameValues(context_->Bindings());
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

void EventScriptPlayer::Initialize() {
    if (UiCanvas) UiCanvas->set_sortingOrder(3);

    if (!textResolver_) textResolver_ = std::make_shared<LocalizedText>();
    backlog_.Resolver = textResolver_;
    // The player owns this service and its liveness token. Both survive OnRelease and are reused
    // by the next Initialize, as are the text resolver and the actor service.
    if (!valueService_) {
        valueService_ = std::make_shared<EventValueService>();
        valueServiceLive_ = std::make_shared<engine::detail::Liveness>();
    }
    if (!actorService_) {
        actorService_ = std::make_shared<EventActorService>();
        actorServiceLive_ = std::make_shared<engine::detail::Liveness>();
    }

    // Services bound before (by the scene's binder) stay, but for the player's own.
    const auto camera = engine::Object::FindObjectOfType<IEventService575>();
    EventHandlerSet handlers = handlers_ ? *handlers_ : EventHandlerSet();
    // An empty slot and one that still holds the interface's default service both count as
    // unbound; any other service is kept.
    if (!handlers.ValueService || handlers.ValueService.raw() == EventHandlerSet::DefaultService<IEventValueService>().raw())
        handlers.WithValueService(engine::Ref<IEventValueService>(valueServiceLive_, valueService_.get()));
    if (!handlers.ActorService ||
        handlers.ActorService.raw() == EventHandlerSet::DefaultService<IEventActorService>().raw())
        handlers.WithActorService(engine::Ref<IEventActorService>(actorServiceLive_, actorService_.get()));
    // Unlike the two slots above, these are replaced whatever was bound before. The variables
    // start from a snapshot of the game state's text tables.
    handlers.WithVariables(std::make_shared<LocalizedTextMaps>(GameState::SnapshotTextTables()))
        .WithTextResolver(textResolver_)
        .WithSoundService(std::make_shared<SoundVolumeManager>())
        .WithFlowService(std::make_shared<EventFlowService>())
        .WithService585(std::make_shared<EventRumbleService>())
        .WithService573(std::make_shared<FlowRequestService>())
        .WithEffectService(std::make_shared<EffectSpawner>())
        .WithService583(std::make_shared<ServiceQueries>())
        .WithService579(std::make_shared<ItemGrantCommands>())
        .WithService584(std::make_shared<SpecialModeService>());
    if (ScreenPanel) handlers.WithScreenService(engine::Ref<IEventScreenService>(ScreenPanel));
    if (VideoPanel) handlers.WithVideoService(engine::Ref<IEventVideoService>(VideoPanel));
    // MessageWindow is declared as a plain behaviour, so the interface is asked for here; if it
    // yields none, the slot keeps what it had.
    if (auto message = MessageWindow.As<IEventMessageService>()) handlers.WithMessageService(message);
    if (camera) camera->UseSettings(Settings);
    // The camera rig and the minigame and ending services come with their scenes; until then each
    // extended slot holds its interface's do-nothing service.
    handlers.WithService575(camera ? camera : EventHandlerSet::DefaultService<IEventService575>());
    // Slot 575 is set afresh on each initialisation, while 577 and 576 are filled only when empty,
    // so services bound earlier survive.
    if (!handlers.Service577) handlers.WithService577(EventHandlerSet::DefaultService<IEventService577>());
    if (!handlers.Service576) handlers.WithService576(EventHandlerSet::DefaultService<IEventService576>());
    // If this throws, initialised_ stays false and the next EnsureInitialized tries again.
    BindContext(handlers);
    // Set here, not by BindContext: a scene that binds its services first still gets the player's own.
    initialised_ = true;
}

// ---- Labels ----

bool EventScriptPlayer::HasLabel(std::string_view label, bool warnIfMissing) const {
    // The search runs over the script's lines, not the prepared commands, which is why JumpToLabel
    // searches a second time.
    if (currentScript_ && !label.empty()) {
        for (const ScriptLine& line : currentScript_->Lines)
            if (!line.Label.empty() && line.Label == label) return true;
    }
    if (warnIfMissing) engine::Debug::LogWarning(std::string(MissingLabelLog) + std::string(label));
    return false;
}

bool EventScriptPlayer::JumpToLabel(std::string_view label) {
    if (label.empty()) {
        engine::Debug::LogWarning(std::string(EmptyLabelLog));
        return false;
    }
    if (!HasLabel(label, true)) return false;
    // A line can carry the label without any prepared command doing so; that case ends in the
    // second warning. When several commands share a label, the first one wins.
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        if (commands_[i]->Label != label) continue;
        engine::Debug::Log(std::string(JumpLog) + std::string(label));
        currentIndex_ = static_cast<std::int32_t>(i);
        return true;
    }
    engine::Debug::LogWarning(std::string(NoCommandLabelLog) + std::string(label));
    return false;
}

void EventScriptPlayer::CallLabel(std::string_view label) {
    // The push must come before the jump, which overwrites currentIndex_. A call from index 4 to a
    // label at 12 leaves 4 on the stack and 12 as the current index.
    returnStack_.push_back(currentIndex_);
    if (!JumpToLabel(label)) returnStack_.pop_back();
}

// Only reports the index; moving the current command back is left to the caller.
std::int32_t EventScriptPlayer::PeekReturnIndex(bool pop) {
    if (returnStack_.empty()) return -1;
    const std::int32_t top = returnStack_.back();
    if (pop) returnStack_.pop_back();
    return top;
}

// ---- Variables ----

bool EventScriptPlayer::EvaluateCondition(std::string_view expression) const {
    const IScriptValueStore* store = context_ ? context_->Variables.get() : nullptr;
    // The evaluator receives the address of this snapshot, so it must live until the evaluation
    // returns.
    const LocalizedTextMaps tables = GameState::SnapshotTextTables();
    // The evaluator is one mutable object shared with EvaluateAndAssign, so evaluations take
    // turns.
    const std::lock_guard<std::mutex> guard(evaluatorLock_);
    return evaluator_.Evaluate(expression, store ? store : &tables).ToBool();
}

void EventScriptPlayer::EvaluateAndAssign(const std::string& name, std::string_view expression) {
    // Declared outside the block so that the result outlives the lock, which is released before
    // the variable is stored. A result of 2.9 is stored as the text "2".
    ScriptValue value;
    {
        const IScriptValueStore* store = context_ ? context_->Variables.get() : nullptr;
        const LocalizedTextMaps tables = GameState::SnapshotTextTables();
        const std::lock_guard<std::mutex> guard(evaluatorLock_);
        value = evaluator_.Evaluate(expression, store ? store : &tables);
    }
    SetVariable(name, value.ToInt());
}

void EventScriptPlayer::SetVariable(const std::string& name, std::int32_t value) {
    SetVariable(name, std::to_string(value));
}

// Without a context, or with a variable store of another type, the cast gives null and the call
// has no effect.
void EventScriptPlayer::SetVariable(const std::string& name, const std::string& value) {
    // Script variables live in the third text table, which is emptied at every script's end.
    if (auto* tables = dynamic_cast<LocalizedTextMaps*>(context_ ? context_->Variables.get() : nullptr))
        tables->SetC(name, value);
}

// ---- Post-event flow ----

void EventScriptPlayer::SetPendingFlowValue(std::int32_t value) {
    // TakePendingFlowRequest moves the request out and leaves null, so the next value starts a
    // fresh one.
    if (!pendingFlow_) pendingFlow_ = std::make_shared<PendingFlowRequest>();
    pendingFlow_->SetValue(value);
}

// ---- Milestones ----

std::shared_ptr<const MilestoneFlagTable> EventScriptPlayer::MilestoneTable() const {
    return Settings ? Settings->MilestoneFlags : nullptr;
}

void EventScriptPlayer::SetMilestoneTable(std::shared_ptr<const MilestoneFlagTable> table) {
    if (!Settings) Settings = engine::Object::New<EventPlayerSettings>();
    Settings->MilestoneFlags = std::move(table);
}

std::int32_t EventScriptPlayer::CountMilestoneFlags(const IFlagStore* store) const {
    const auto table = MilestoneTable();
    if (store == nullptr || !table) return 0;
    const auto& groups = table->Groups();
    // Totals come from the store passed in, not from the game state's own flags.
    auto reached = [store](const std::string& name) { return store->GetTotal(name) > 0; };
    std::int32_t count = 0;
    for (std::size_t i = 0; i + 1 < groups.size(); ++i)
        count += static_cast<std::int32_t>(std::count_if(groups[i].begin(), groups[i].end(), reached));
    // The last group adds at most 1, however many of its names are reached. Two reached names in
    // the first group, one in the third and three in the last give 2 + 1 + 1 = 4.
    if (std::any_of(groups.back().begin(), groups.back().end(), reached)) ++count;
    return count;
}

// The table is fetched only for the exception raised when it is missing; the answer depends on
// level alone: 9 gives false, 10 gives true.
bool EventScriptPlayer::IsMilestoneCountOver9(std::int32_t level) const {
    RequireTable();
    return level > 9;
}

const std::vector<std::string>& EventScriptPlayer::LastMilestoneList() const { return RequireTable().LastGroup(); }

// Throws where CountMilestoneFlags would answer 0. The reference points into the table held by
// Settings, so it should not be kept across SetMilestoneTable, which may drop that table.
const MilestoneFlagTable& EventScriptPlayer::RequireTable() const {
    if (!Settings || !Settings->MilestoneFlags)
        throw engine::NullReferenceException("EventScriptPlayer: no milestone table.");
    return *Settings->MilestoneFlags;
}

// ---- Teardown ----

void EventScriptPlayer::OnRelease() {
    // The director is touched only while one exists, as it may be gone before the player during
    // shutdown.
    if (SceneDirector::HasInstance()) UnsubscribeSceneSwitches();
    UnsubscribeInput();
    // Disposed explicitly before the reset, because others may still share the context and
    // dropping this pointer alone would not end it.
    if (context_) context_->Dispose();
    context_.reset();
    handlers_.reset();
    commandTypes_.reset();
    initialised_ = false;
    // The events live in EventPlayback and not in this object, so their subscribers would
    // otherwise outlast the player.
    EventStarted().Clear();
    EventFinished().Clear();
}

}  // namespace orvane
