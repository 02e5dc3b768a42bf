/*
 * Gives event scripts their counters, marks, jumps, waits and script changes. Counters and marks
 * live in GameState::Flags, while jumps, ending and queueing act on the current event-script
 * player, which these calls expect to exist. Conditional jumps all end in Jump, which calls the
 * label on the player. Wait is the one command here whose step stays open over time.
 */
#include "presentation/events/EventValueService.h"

#include "foundation/hooks/EventPlayback.h"
#include "foundation/scripting/StepHandle.h"
#include "foundation/state/GameState.h"
#include "presentation/events/EventScriptLauncher.h"

#include "task/CancellationToken.h"
#include "task/Waits.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace orvane {

namespace {

// An empty key counts as blank too, since all_of is true for an empty range. The unsigned char
// parameter matters because isspace is undefined for negative char values.
bool IsBlank(std::string_view key) {
    return std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// One wait's delay and the source that cancels it; owned by the step's callbacks.
struct WaitRecord {
    std::optional<task::Task<void>> Delay;
    task::CancellationTokenSource Cancellation;
};

}  // namespace

// The counter stands on the left: with counter 3 and value 5, AtMost holds while Equal and AtLeast
// fail. An unknown code yields false, so the callers do not jump.
bool EventValueService::Compare(std::int32_t counter, std::int32_t value, std::int32_t code) {
    switch (code) {
        case Equal: return counter == value;
        case AtLeast: return counter >= value;
        case AtMost: return counter <= value;
        default: return false;
    }
}

std::shared_ptr<IEventStep> EventValueService::Jump(std::string_view label) {
    EventPlayback::Player()->CallLabel(label);
    return EmptyEventStep::Instance();
}

std::shared_ptr<IEventStep> EventValueService::JumpIf(std::string_view condition, std::string_view labelTrue,
                                                      std::string_view labelFalse) {
    const bool holds = EventPlayback::Player()->EvaluateCondition(condition);
    // One of the two labels is called in either case; a false condition does not simply fall
    // through.
    return Jump(holds ? labelTrue : labelFalse);
}

void EventValueService::JumpIfCount(std::string_view key, std::int32_t value, std::int32_t code,
                                    std::string_view label) {
    if (Compare(GameState::Flags.GetCount(key, false), value, code)) Jump(label);
}

void EventValueService::JumpIfSecondaryCount(std::string_view key, std::int32_t value, std::int32_t code,
                                             std::string_view label) {
    if (Compare(GameState::Flags.GetTotal(key), value, code)) Jump(label);
}

void EventValueService::SetFlagCount(std::string_view key, std::int32_t value) {
    GameState::Flags.SetCount(key, value, false);
}

void EventValueService::SetSecondaryFlagCount(std::string_view key, std::int32_t value) {
    GameState::Flags.SetTotal(key, value);
}

void EventValueService::SetStringFlag(std::string_view key, bool on) {
    // A blank key is ignored for both setting and clearing.
    if (IsBlank(key)) return;
    if (on)
        GameState::Flags.AddMark(key);
    else
        GameState::Flags.RemoveMark(key);
}

std::shared_ptr<IEventStep> EventValueService::Wait(float seconds) {
    // The callbacks share ownership of the record, so the delay and its cancellation source live
    // as long as the step does. The delay is filled in second because it needs a token from the
    // record's own source.
    auto record = std::make_shared<WaitRecord>();
    record->Delay.emplace(task::DelaySeconds(seconds, task::DelayType::DeltaTime, task::PlayerLoopTiming::Update,
                                             record->Cancellation.Token()));
    return std::make_shared<StepHandle<>>(
        [record] { return !record->Delay || record->Delay->IsCompleted(); },
        [record] { record->Cancellation.Cancel(); },
        [record] {
            record->Cancellation.Cancel();
            return true;
        },
        nullptr, nullptr);
}

void EventValueService::EndScript(bool flag) {
    const auto player = EventPlayback::Player();
    player->ResetRunState();
    // Raised after the reset, so that the reset cannot wipe the request.
    if (flag) player->SetEndRequested(true);
}

bool EventValueService::QueueScript(std::string_view name, bool force) {
    const engine::Ref<EventScriptAsset> script = EventScriptLauncher::LoadHeld(std::string(name));
    const auto player = EventPlayback::Player();
    // The run state is reset even when no script was loaded; in that case nothing is queued and
    // the result is false.
    player->ResetRunState();
    if (script) player->Enqueue(script, force);
    // Sweeping before Enqueue would release the script just loaded, as the player would not hold
    // it yet.
    EventScriptLauncher::ReleaseUnused();
    return static_cast<bool>(script);
}

}  // namespace orvane
