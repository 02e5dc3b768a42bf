#include "event/ScriptCommand.h"

#include <algorithm>
#include <stdexcept>

namespace orvane {

void ScriptCommand::Init(const std::string& scriptName, std::int32_t lineIndex, const ScriptLine& line,
                         const EventHandlerSet& context) {
    ScriptName = scriptName;
    LineIndex = lineIndex;
    Name = line.Command;
    Args = ScriptArgs(line.Arguments);
    Label = line.Label;
    Wait = line.Wait;
    Delay = line.Delay;
    Context = context;
}

void ScriptCommand::Tick() {
    if (!steps_) return;
    for (const auto& step : *steps_)
        if (!step->IsFinished()) step->Tick();
}

task::Task<void> ScriptCommand::PreloadAsync() { co_return; }

void ScriptCommand::AddStep(std::shared_ptr<IEventStep> step) {
    if (!step) throw std::invalid_argument("ScriptCommand::AddStep: no step.");
    if (!steps_) steps_.emplace();
    steps_->push_back(std::move(step));
}

void ScriptCommand::RemoveStep(const std::shared_ptr<IEventStep>& step) {
    if (steps_) std::erase(*steps_, step);
    if (step) step->Dispose();
}

bool ScriptCommand::IsAllDone() const {
    return !steps_ || std::none_of(steps_->begin(), steps_->end(), [](const auto& step) { return step->IsBusy(); });
}

}  // namespace orvane
