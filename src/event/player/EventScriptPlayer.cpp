#include "event/player/EventScriptPlayer.h"

#include "event/EventScriptAsset.h"
#include "event/commands/MilestoneFlagTable.h"
#include "foundation/state/GameState.h"
#include "foundation/state/IFlagStore.h"
#include "presentation/events/EffectSpawner.h"
#include "presentation/events/EventFlowService.h"
#include "presentation/events/ItemGrantCommands.h"
#include "presentation/events/LocalizedTextMaps.h"
#include "presentation/events/ServiceQueries.h"
#include "presentation/events/SpecialModeService.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

ENGINE_REGISTER_TYPE_NAMED(orvane::EventScriptPlayer, EventScriptPlayer)

namespace orvane {

void EventScriptPlayer::OnInitialize() {
    if (!milestoneTable_) milestoneTable_ = std::make_shared<MilestoneFlagTable>();
}

std::int32_t EventScriptPlayer::CountMilestoneFlags(const IFlagStore* store) const {
    if (store == nullptr || !milestoneTable_) return 0;
    const auto& groups = milestoneTable_->Groups();
    auto reached = [store](const std::string& name) { return store->GetTotal(name) > 0; };
    std::int32_t count = 0;
    for (std::size_t i = 0; i + 1 < groups.size(); ++i)
        count += static_cast<std::int32_t>(std::count_if(groups[i].begin(), groups[i].end(), reached));
    if (std::any_of(groups.back().begin(), groups.back().end(), reached)) ++count;
    return count;
}

bool EventScriptPlayer::IsMilestoneCountOver9(std::int32_t level) const {
    RequireTable();
    return level > 9;
}

const std::vector<std::string>& EventScriptPlayer::LastMilestoneList() const { return RequireTable().LastGroup(); }

bool EventScriptPlayer::PlayOrQueue(const engine::Ref<EventScriptAsset>& script, bool force, bool chained) {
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
    if (force || script->Repeatable || ReadCount(*script) < 1) {
        playing_ = true;
        currentScript_ = script;
        gameObject()->SetActive(true);
        if (StartCoroutine(PlayRoutine(script, chained))) return true;
        playing_ = false;
        currentScript_.reset();
        return false;
    }
    engine::Debug::LogWarning(std::string(AlreadyReadLog) + script->Name());
    while (!playQueue_.empty() && !playing_) {
        const QueuedScript next = playQueue_.front();
        playQueue_.pop_front();
        PlayOrQueue(next.Script, next.Force, true);
    }
    return false;
}

void EventScriptPlayer::Enqueue(const engine::Ref<EventScriptAsset>& script, bool force) {
    if (!script) return;
    const bool queued = std::any_of(playQueue_.begin(), playQueue_.end(), [&](const QueuedScript& entry) {
        return entry.Script.raw() == script.raw() && entry.Force == force;
    });
    if (!queued) playQueue_.push_back(QueuedScript{script, force});
}

bool EventScriptPlayer::PlayNextQueued() {
    if (playing_ || playQueue_.empty()) return false;
    const QueuedScript next = playQueue_.front();
    playQueue_.pop_front();
    PlayOrQueue(next.Script, next.Force, true);
    return true;
}

bool EventScriptPlayer::HasPlayableQueued() const {
    return std::any_of(playQueue_.begin(), playQueue_.end(), [](const QueuedScript& entry) {
        return entry.Script && (entry.Force || entry.Script->Repeatable || ReadCount(*entry.Script) == 0);
    });
}

bool EventScriptPlayer::Holds(const EventScriptAsset* script) const {
    if (script == nullptr) return false;
    if (currentScript_.raw() == script) return true;
    return std::any_of(playQueue_.begin(), playQueue_.end(),
                       [script](const QueuedScript& entry) { return entry.Script.raw() == script; });
}

std::int32_t EventScriptPlayer::ReadCount(const EventScriptAsset& script) {
    return GameState::Flags.GetCount(script.Name(), false);
}

// The lines become commands once the command registry exists; until then a script runs no command,
// so its run loop ends at the end of its first frame.
engine::Coroutine EventScriptPlayer::PlayRoutine(engine::Ref<EventScriptAsset> script, bool chained) {
    static_cast<void>(chained);
    const std::string name = script->Name();
    engine::Debug::Log(std::string(StartLog) + name);
    EventStarted().Invoke();
    co_yield engine::WaitForEndOfFrame();
    engine::Debug::Log(std::string(EndLog) + name);
    currentScript_.reset();
    playing_ = false;
    EventFinished().Invoke();
    if (!playQueue_.empty()) PlayNextQueued();
}

void EventScriptPlayer::EnsureInitialized() {
    if (!initialised_) Initialize();
}

void EventScriptPlayer::Initialize() {
    // Services bound before (by the scene's binder) stay; the player's own services join them.
    EventHandlerSet handlers = context_ ? *context_ : EventHandlerSet();
    handlers.WithFlowService(std::make_shared<EventFlowService>())
        .WithEffectService(std::make_shared<EffectSpawner>())
        .WithService583(std::make_shared<ServiceQueries>())
        .WithService579(std::make_shared<ItemGrantCommands>())
        .WithService584(std::make_shared<SpecialModeService>());
    BindContext(handlers);
    initialised_ = true;
}

bool EventScriptPlayer::HasLabel(std::string_view label, bool warnIfMissing) const {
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
    const auto& lines = currentScript_->Lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].Label != label) continue;
        engine::Debug::Log(std::string(JumpLog) + std::string(label));
        currentIndex_ = static_cast<std::int32_t>(i);
        return true;
    }
    return false;
}

void EventScriptPlayer::CallLabel(std::string_view label) {
    returnStack_.push_back(currentIndex_);
    if (!JumpToLabel(label)) returnStack_.pop_back();
}

std::int32_t EventScriptPlayer::PeekReturnIndex(bool pop) {
    if (returnStack_.empty()) return -1;
    const std::int32_t top = returnStack_.back();
    if (pop) returnStack_.pop_back();
    return top;
}

void EventScriptPlayer::ResetRunState() {
    runningCommands_ = 0;
    currentIndex_ = -1;
}

bool EventScriptPlayer::EvaluateCondition(std::string_view expression) const {
    const LocalizedTextMaps variables = GameState::SnapshotTextTables();
    const std::lock_guard<std::mutex> guard(evaluatorLock_);
    return evaluator_.Evaluate(expression, &variables).ToBool();
}

const MilestoneFlagTable& EventScriptPlayer::RequireTable() const {
    if (!milestoneTable_) throw engine::NullReferenceException("EventScriptPlayer: no milestone table.");
    return *milestoneTable_;
}

}  // namespace orvane
