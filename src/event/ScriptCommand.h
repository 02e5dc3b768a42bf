#pragma once

#include "foundation/scripting/BacklogRequest.h"
#include "event/EventScriptContext.h"
#include "foundation/scripting/IEventStep.h"
#include "foundation/scripting/PlayMode.h"
#include "event/ScriptArgs.h"
#include "foundation/scripting/ScriptLine.h"

#include "task/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// How a command meets the skip play mode: Interactive stops the auto and skip modes, Skippable
// commands are not executed while skipping.
enum class CommandSkipPolicy : std::int32_t { Interactive = 0, Standard = 1, Skippable = 2 };

// The base of every script command: one object per script line, driven by the player through its
// virtual operations. A command calls an operation of a service of its context and appends the
// returned step; the command runs while one of its child steps is busy.
class ScriptCommand {
public:
    // The play-mode panel state that keeps the current one.
    static constexpr std::int32_t KeepPanel = 16;
    // Script, line index, keyword, argument index, text.
    static constexpr const char* UnknownMemberLog =
        "ScriptCommand: {} [{}] {}: argument {} \"{}\" names no member; the default is used";

    // The player's service context, shared by its commands.
    std::shared_ptr<EventScriptContext> Context;
    std::string Name;
    // The command's own reader over a copy of the line's arguments.
    ScriptArgs Args;
    std::string ScriptName;
    std::int32_t LineIndex = -1;
    std::string Label;
    bool Wait = true;
    float Delay = 0.0f;

    virtual ~ScriptCommand() = default;

    // Gates Advance when not fast.
    virtual bool CanAdvance() const { return true; }
    virtual CommandSkipPolicy SkipPolicy() const { return CommandSkipPolicy::Standard; }
    // A running command with this set keeps the player waiting in skip mode.
    virtual bool HoldsFastForward() const { return false; }
    virtual std::int32_t PanelKind() const { return KeepPanel; }
    // Stores the line's values and the context, the arguments as a new reader with the cursor at 0.
    // An override calls the base first.
    virtual void Init(const std::string& scriptName, std::int32_t lineIndex, const ScriptLine& line,
                      std::shared_ptr<EventScriptContext> context);
    // A running command that blocks another delays its start.
    virtual bool Blocks(const ScriptCommand& /*other*/) const { return false; }
    virtual void Execute(PlayMode mode) = 0;
    // The per-frame poll of every unfinished child step (outside skip mode).
    virtual void Tick();
    virtual void OnAutoAdvance();
    // Ends the unfinished child steps early: when fast unless Interactive, otherwise if CanAdvance.
    virtual void Advance(bool fast);
    // The busy test: some child step is busy.
    virtual bool IsRunning() { return !IsAllDone(); }
    // A command's own flag; the video command answers its preload argument here. The run loop does
    // not read it.
    virtual bool AuxFlag() const { return false; }
    // On every command when a script starts.
    virtual void OnPrepare() {}
    // Awaited for every command before the first line runs (the preload); the base yields once to
    // the next Update.
    virtual task::Task<void> LoadAsync();
    // On every command when the script ends (releases what the preload holds).
    virtual void OnScriptEnd() {}
    // The choice command answers true: while a script holds one, the player's mode panel keeps no
    // default kind.
    virtual bool OffersChoice() const { return false; }
    // A line for the backlog; the base answers false with an empty entry.
    virtual bool TryGetBacklogEntry(BacklogRequest& entry);

    // Creates the step list on first use; a missing step is a caller error.
    void AddStep(std::shared_ptr<IEventStep> step);
    // Removes the step from the list and disposes it.
    void RemoveStep(const std::shared_ptr<IEventStep>& step);
    // No step list, or no child step busy.
    bool IsAllDone() const;
    const std::optional<std::vector<std::shared_ptr<IEventStep>>>& Steps() const { return steps_; }

    // Line index, label, name, the flags and the arguments, for logs.
    std::string ToString() const;

private:
    template <class F>
    void ForUnfinished(F action);

    std::optional<std::vector<std::shared_ptr<IEventStep>>> steps_;
};

}  // namespace orvane
