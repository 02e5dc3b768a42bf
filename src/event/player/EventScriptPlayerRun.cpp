// The play coroutine and the run loop of the event script player.
#include "event/player/EventScriptPlayer.h"

#include "boot/scenes/SceneDirector.h"
#include "character/player/PlayerController.h"
#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/EventScriptContext.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "input/IGameInputActions.h"
#include "input/InputHub.h"
#include "presentation/events/LocalizedText.h"
#include "presentation/localization/StringTableCache.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "presentation/widgets/ModePanel.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "localization/Locale.h"
#include "localization/LocalizationSettings.h"
#include "localization/StringTable.h"
#include "task/WhenAll.h"
#include "ui/Graphic.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace orvane {

namespace {

bool Contains(const std::vector<std::shared_ptr<ScriptCommand>>& list, const ScriptCommand* command) {
    return std::any_of(list.begin(), list.end(), [command](const auto& entry) { return entry.get() == command; });
}

// Whether the selected locale has a string table of that name in the content (a file per locale and
// table): a script without one keeps no table, at once and without the error a failed load logs.
bool HasStringTable(const std::string& name) {
    std::error_code ec;
    const std::filesystem::path folder(localization::LocalizationSettings::ContentFolder());
    if (name.empty() || !std::filesystem::exists(folder / "settings.json", ec)) return false;
    const auto locale = localization::LocalizationSettings::SelectedLocale();
    return locale && std::filesystem::exists(folder / locale->Identifier().Code() / (name + ".json"), ec);
}

std::string Describe(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown error";
}

}  // namespace

engine::Coroutine EventScriptPlayer::PlayRoutine(engine::Ref<EventScriptAsset> script, bool chained) {
    currentScript_ = script;
    EnsureInitialized();
    co_yield PrePlayRoutine(script, chained);

    playMode_ = PlayMode::Normal;
    requestedMode_ = PlayMode::Normal;
    gameObject()->SetActive(true);
    commands_.clear();
    returnStack_.clear();
    running_.clear();
    awaitingBacklog_.clear();
    if (script) {
        const std::string& name = script->Name();
        for (std::size_t i = 0; i < script->Lines.size(); ++i) {
            std::unique_ptr<ScriptCommand> command =
                commandTypes_->Create(name, static_cast<std::int32_t>(i), script->Lines[i], context_);
            if (!command) continue;
            std::string value;
            if (!command->Label.empty() && context_->Variables && !context_->Variables->TryGetValue(command->Label, value))
                SetVariable(command->Label, 0);
            commands_.push_back(std::shared_ptr<ScriptCommand>(std::move(command)));
        }
    }
    StartEvent(chained);
}

engine::Coroutine EventScriptPlayer::PrePlayRoutine(engine::Ref<EventScriptAsset> script, bool chained) {
    SubscribeSceneSwitches();
    if (FadeImage) {
        FadeImage->set_enabled(false);
        if (chained && Cover) Cover->SetActive(false);
    }
    pendingFlow_.reset();
    const std::string name = script ? script->Name() : std::string();
    scriptSeen_ = GameState::Flags.IsSet(name);

    // The script's own string table, named like the script; without one the resolver keeps none.
    if (textResolver_ && HasStringTable(name)) {
        textResolver_->SetTableName(name);
        task::Task<engine::Ref<localization::StringTable>> load = StringTableCache::GetTableAsync(name);
        if (!load.IsCompleted()) {
            engine::WaitUntil loaded([load] { return load.IsCompleted(); });
            co_yield loaded;
        }
        if (load.Status() == task::TaskStatus::Succeeded) {
            const engine::Ref<localization::StringTable> table = load.GetResult();
            if (table) textResolver_->SetTable(table);
        }
    }
    if (!chained) SetUpSceneServices();
}

void EventScriptPlayer::StartEvent(bool chained) {
    const std::string name = currentScript_ ? currentScript_->Name() : std::string();
    engine::Debug::Log(std::string(StartLog) + name);
    currentIndex_ = commands_.empty() ? -1 : 0;
    containsChoice_ =
        std::any_of(commands_.begin(), commands_.end(), [](const auto& command) { return command->OffersChoice(); });
    for (const auto& command : commands_) command->OnPrepare();
    context_->BroadcastScriptStart(currentScript_, chained);
    lastStartTime_ = 0.0f;
    StartCoroutine(RunLoop());
    EventStarted().Invoke();
    OnEventStarted();
}

void EventScriptPlayer::OnEventStarted() {
    skipHolding_ = false;
    SubscribeInput();
    const bool skippable = currentScript_ && currentScript_->AllowSkip;
    defaultPanelKind_ = ContainsChoice() ? ChoicePanelKind : (skippable ? SkippablePanelKind : ChoicePanelKind);
    if (ModeIndicator) ModeIndicator->SetMode(static_cast<ModePanelMode>(defaultPanelKind_), scriptSeen_);
    StopPlayerCharacter();
}

void EventScriptPlayer::StopPlayerCharacter() {
    const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects();
    if (!directory || !directory->Registry) return;
    const auto controller = directory->Registry->TryGetObject(PlayerController::ObjectName).As<PlayerController>();
    if (!controller) return;
    const engine::Ref<CharacterBase> character =
        controller->ControlledCharacter ? controller->ControlledCharacter : controller->Partner;
    if (character) character->ReceiveMoveInput(engine::Vector2(0.0f, 0.0f));
}

bool EventScriptPlayer::ContainsChoice() const { return containsChoice_; }

bool EventScriptPlayer::AnyRunning(CommandSkipPolicy policy) const {
    return std::any_of(running_.begin(), running_.end(),
                       [policy](const auto& command) { return command->SkipPolicy() == policy; });
}

// Passes of the step loop within one frame before the loop waits a frame anyway: enough for every
// command to start once even after a few jumps back.
std::size_t EventScriptPlayer::PassLimit() const { return 4 * commands_.size() + 64; }

engine::Coroutine EventScriptPlayer::RunLoop() {
    engine::Debug::Log(std::string(LoadLog));
    {
        std::vector<task::Task<void>> loads;
        loads.reserve(commands_.size());
        const ScriptCommand* failed = nullptr;
        std::exception_ptr error;
        for (const auto& command : commands_) {
            try {
                loads.push_back(command->LoadAsync());
            } catch (...) {
                failed = command.get();
                error = std::current_exception();
                break;
            }
        }
        if (!failed) {
            const task::Task<void> all = task::WhenAll(loads);
            if (!all.IsCompleted()) {
                engine::WaitUntil loaded([all] { return all.IsCompleted(); });
                co_yield loaded;
            }
            if (all.Status() != task::TaskStatus::Succeeded) {
                error = all.state()->error;
                for (std::size_t i = 0; i < loads.size() && !failed; ++i)
                    if (loads[i].Status() == task::TaskStatus::Faulted) failed = commands_[i].get();
            }
        }
        if (failed || error) RecordFault(failed, error);
    }

    engine::Debug::Log(std::string(RunLog));
    scriptStartTime_ = engine::Time::time();
    bool hasCurrent = false;
    bool previousWaited = true;
    std::size_t passes = 0;
    std::int64_t passFrame = engine::Time::frameCount();
    for (;;) {
        if (!notBrowsingBacklog_) {
            co_yield nullptr;
            continue;
        }
        if (IsModeChangePending()) co_yield ApplyModeChange();

        const StepOutcome outcome = Step(hasCurrent, previousWaited);
        const bool more = !running_.empty() || hasCurrent;
        if (outcome.Wait) {
            co_yield engine::WaitForEndOfFrame();
            if (!running_.empty() || hasCurrent) continue;
            break;
        }
        if (!more) break;
        if (engine::Time::frameCount() != passFrame) {
            passFrame = engine::Time::frameCount();
            passes = 0;
        }
        if (++passes > PassLimit()) {
            engine::Debug::LogWarning(std::string(PassLimitLog) + (currentScript_ ? currentScript_->Name() : ""));
            co_yield engine::WaitForEndOfFrame();
        }
    }

    co_yield FinishRoutine();
    playing_ = false;
    EventFinished().Invoke();
    if (!playQueue_.empty()) PlayNextQueued();
}

EventScriptPlayer::StepOutcome EventScriptPlayer::Step(bool& hasCurrent, bool& previousWaited) {
    try {
        UpdateRunningCommands();
        ApplyAdvanceRequest();
        ApplyModeToRunning();
    } catch (...) {
        RecordFault(nullptr, std::current_exception());
        hasCurrent = false;
        return {true};
    }

    static const std::shared_ptr<ScriptCommand> none;
    const std::int32_t previousIndex = currentIndex_;
    hasCurrent = currentIndex_ >= 0 && currentIndex_ < static_cast<std::int32_t>(commands_.size());
    // A reference into the command list, which stays as it is while the script runs.
    const std::shared_ptr<ScriptCommand>& command =
        hasCurrent ? commands_[static_cast<std::size_t>(currentIndex_)] : none;
    const float now = engine::Time::time();
    const float since = lastStartTime_ > 0.0f ? lastStartTime_ : scriptStartTime_;
    const float elapsed = now - since;

    bool forceWait = false;
    bool started = false;
    try {
        started = TryStartCommand(command, currentIndex_, elapsed);
    } catch (...) {
        RecordFault(command.get(), std::current_exception());
        hasCurrent = false;
        return {true};
    }
    if (started) {
        lastStartTime_ = now;
        OnCommandStarted(*command);
        forceWait = playMode_ == PlayMode::Skip && !previousWaited && command->Wait;
        previousWaited = command->Wait;
    }
    if (!hasCurrent) forceWait = true;
    return {forceWait || currentIndex_ == previousIndex || IsWaitingForCommands()};
}

bool EventScriptPlayer::TryStartCommand(const std::shared_ptr<ScriptCommand>& command, std::int32_t index,
                                        float elapsed) {
    if (!command || Contains(running_, command.get())) return false;
    if (std::any_of(running_.begin(), running_.end(), [&](const auto& other) { return other->Blocks(*command); }))
        return false;
    if (command->Wait && !running_.empty()) return false;
    if (playMode_ != PlayMode::Skip && !command->Wait && command->Delay > 0.0f && elapsed <= command->Delay)
        return false;
    currentIndex_ = index + 1;
    if (playMode_ == PlayMode::Skip && command->SkipPolicy() == CommandSkipPolicy::Skippable) {
        engine::Debug::Log(std::string(SkippedLog) + command->ScriptName + " " + command->ToString());
        return true;
    }
    command->Args.Reset();
    command->Execute(playMode_);
    // Running after Execute: a command that resets the run state from Execute (queueing a script
    // before it runs the ending chain) stays running; one with nothing left to do ends next pass.
    running_.push_back(command);
    return true;
}

bool EventScriptPlayer::IsWaitingForCommands() const {
    if (playMode_ == PlayMode::Skip) {
        if (running_.empty()) return false;
        return std::any_of(running_.begin(), running_.end(), [](const auto& command) {
            return command->HoldsFastForward() || command->SkipPolicy() == CommandSkipPolicy::Interactive;
        });
    }
    if (currentIndex_ < 0 || currentIndex_ >= static_cast<std::int32_t>(commands_.size())) return true;
    const ScriptCommand& next = *commands_[static_cast<std::size_t>(currentIndex_)];
    return next.Wait || next.Delay > 0.0f;
}

void EventScriptPlayer::UpdateRunningCommands() {
    // By position: a command may end the script (and so empty the list) from its Tick.
    // The command list (or the held stand-ins) keeps every running command alive meanwhile.
    for (std::size_t i = 0; i < running_.size();) {
        ScriptCommand* command = running_[i].get();
        if (playMode_ != PlayMode::Skip && command->IsRunning()) {
            try {
                command->Tick();
            } catch (...) {
                RecordFault(command, std::current_exception());
                return;
            }
            if (i >= running_.size() || running_[i].get() != command) continue;
        }
        if (command->IsRunning()) {
            ++i;
            continue;
        }
        running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
        OnCommandFinished(*command);
    }
}

void EventScriptPlayer::OnCommandStarted(ScriptCommand& command) {
    if (ModeIndicator) {
        if (playMode_ == PlayMode::Skip)
            ModeIndicator->Reset();
        else
            ModeIndicator->SetMode(static_cast<ModePanelMode>(command.PanelKind()), scriptSeen_);
    }
    BacklogRequest request;
    if (command.TryGetBacklogEntry(request))
        backlog_.Add(request);
    else
        awaitingBacklog_.push_back(&command);
}

void EventScriptPlayer::OnCommandFinished(ScriptCommand& command) {
    if (ModeIndicator && defaultPanelKind_ != 0 && ModeIndicator->Mode == ModePanelMode::None && running_.empty() &&
        !ContainsChoice() && currentIndex_ != -1 && playMode_ != PlayMode::Skip)
        ModeIndicator->SetMode(static_cast<ModePanelMode>(defaultPanelKind_), scriptSeen_);
    const auto waiting = std::find(awaitingBacklog_.begin(), awaitingBacklog_.end(), &command);
    if (waiting == awaitingBacklog_.end()) return;
    awaitingBacklog_.erase(waiting);
    BacklogRequest request;
    if (command.TryGetBacklogEntry(request)) backlog_.Add(request);
}

void EventScriptPlayer::RecordFault(const ScriptCommand* command, const std::exception_ptr& error) {
    CommandFault fault;
    fault.ScriptName = currentScript_ ? currentScript_->Name() : std::string();
    if (command) {
        fault.LineIndex = command->LineIndex;
        fault.Keyword = command->Name;
    }
    for (const auto& running : running_) fault.Running.push_back(running->Name);
    fault.What = Describe(error);
    engine::Debug::LogError(std::string(FaultLog) + fault.ScriptName + " [" + std::to_string(fault.LineIndex) + "] " +
                            fault.Keyword + ": " + fault.What);
    faults_.push_back(std::move(fault));
    AbortScript();
}

engine::Coroutine EventScriptPlayer::FinishRoutine() {
    const std::string name = currentScript_ ? currentScript_->Name() : std::string();
    engine::Debug::Log(std::string(FinishedLog) + name);
    context_->BroadcastScriptEnd(HasPlayableQueued());
    for (const auto& command : commands_) {
        try {
            command->OnScriptEnd();
        } catch (...) {
            engine::Debug::LogError(std::string(FaultLog) + name + ": " + Describe(std::current_exception()));
        }
    }
    co_yield ToNormalTransition(playMode_);
    commands_.clear();
    running_.clear();
    awaitingBacklog_.clear();
    currentIndex_ = -1;
    currentScript_.reset();
    OnScriptFinished(name, abortRequested_);
    abortRequested_ = false;
}

}  // namespace orvane
