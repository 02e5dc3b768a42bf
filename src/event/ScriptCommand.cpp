/*
 * Holds the state of one script line and passes the player's calls on to the steps that line has
 * started. Init fills in the line's values and context; AddStep then fills the step list that
 * Tick, OnAutoAdvance and Advance walk through ForUnfinished. Two different step tests are in
 * play: forwarding goes by IsFinished, while IsAllDone goes by IsBusy.
 */
#include "event/ScriptCommand.h"

#include "engine/core/Debug.h"
#include "task/Waits.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace orvane {

void ScriptCommand::Init(const std::string& scriptName, std::int32_t lineIndex, const ScriptLine& line,
                         std::shared_ptr<EventScriptContext> context) {
    ScriptName = scriptName;
    LineIndex = lineIndex;
    Name = line.Command;
    // The new reader replaces the old one whole, so the handler must be set after this line or it
    // would be lost.
    Args = ScriptArgs(line.Arguments);
    // A misspelt member name still runs the line with the default, but it does not go unseen.
    Args.SetUnknownMemberHandler([scriptName, lineIndex, keyword = line.Command](std::size_t index,
                                                                                 const std::string& text) {
        engine::Debug::LogError(fmt::format(fmt::runtime(UnknownMemberLog), scriptName, lineIndex, keyword, index, text));
    });
    Label = line.Label;
    Wait = line.Wait;
    Delay = line.Delay;
    Context = std::move(context);
}

template <class F>
void ScriptCommand::ForUnfinished(F action) {
    if (!steps_) return;
    // A copy: a step's action may append or remove steps.
    const auto steps = *steps_;
    // The copied pointers also keep each step alive during its action. A step added meanwhile is
    // first reached by the next call.
    for (const auto& step : steps)
        if (!step->IsFinished()) action(*step);
}

void ScriptCommand::Tick() {
    ForUnfinished([](IEventStep& step) { step.Tick(); });
}

void ScriptCommand::OnAutoAdvance() {
    ForUnfinished([](IEventStep& step) { step.OnAutoAdvance(); });
}

void ScriptCommand::Advance(bool fast) {
    // A fast advance ignores CanAdvance, and a normal one ignores the skip policy.
    if (fast ? SkipPolicy() == CommandSkipPolicy::Interactive : !CanAdvance()) return;
    ForUnfinished([](IEventStep& step) { step.Advance(); });
}

task::Task<void> ScriptCommand::LoadAsync() { co_await task::Yield(); }

bool ScriptCommand::TryGetBacklogEntry(BacklogRequest& entry) {
    entry = BacklogRequest();
    return false;
}

void ScriptCommand::AddStep(std::shared_ptr<IEventStep> step) {
    if (!step) throw std::invalid_argument("ScriptCommand::AddStep: no step.");
    if (!steps_) steps_.emplace();
    steps_->push_back(std::move(step));
}

void ScriptCommand::RemoveStep(const std::shared_ptr<IEventStep>& step) {
    // Drops every entry equal to the pointer. Dispose runs even when the step was not in the list.
    if (steps_) std::erase(*steps_, step);
    if (step) step->Dispose();
}

bool ScriptCommand::IsAllDone() const {
    return !steps_ || std::none_of(steps_->begin(), steps_->end(), [](const auto& step) { return step->IsBusy(); });
}

std::string ScriptCommand::ToString() const {
    return "[" + std::to_string(LineIndex) + "] " + Label + " " + Name + " advance=" + (CanAdvance() ? "1" : "0") +
           " skip=" + std::to_string(static_cast<std::int32_t>(SkipPolicy())) +
           " hold=" + (HoldsFastForward() ? "1" : "0") + " (" + Args.ToString() + ") wait=" + (Wait ? "1" : "0") +
           " delay=" + std::to_string(Delay);
}

}  // namespace orvane
