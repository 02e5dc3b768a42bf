#pragma once

#include "event/EventHandlerSet.h"
#include "event/IEventStep.h"
#include "event/PlayMode.h"
#include "event/ScriptArgs.h"
#include "event/ScriptLine.h"

#include "task/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The base of every script command: one per script line, driven by the player through its virtual
// operations; a command's service steps are its child steps.
class ScriptCommand {
public:
    std::string ScriptName;
    std::int32_t LineIndex = -1;
    std::string Name;
    ScriptArgs Args;
    std::string Label;
    bool Wait = true;
    float Delay = 0.0f;
    EventHandlerSet Context;

    virtual ~ScriptCommand() = default;

    // Stores the line's values and the context; the arguments are a copy with the cursor at 0.
    virtual void Init(const std::string& scriptName, std::int32_t lineIndex, const ScriptLine& line,
                      const EventHandlerSet& context);
    virtual void Execute(PlayMode mode) = 0;
    // Ticks every child step that is not finished.
    virtual void Tick();
    // True while some child step is busy.
    virtual bool IsRunning() { return !IsAllDone(); }
    // Whether the player preloads the command before the script runs.
    virtual bool Preload() const { return false; }
    virtual task::Task<void> PreloadAsync();
    virtual void Release() {}

    void AddStep(std::shared_ptr<IEventStep> step);
    void RemoveStep(const std::shared_ptr<IEventStep>& step);
    bool IsAllDone() const;
    const std::optional<std::vector<std::shared_ptr<IEventStep>>>& Steps() const { return steps_; }

private:
    std::optional<std::vector<std::shared_ptr<IEventStep>>> steps_;
};

}  // namespace orvane
