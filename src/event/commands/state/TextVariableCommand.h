#pragma once

#include "event/ScriptCommand.h"
#include "event/commands/CommandChecks.h"
#include "presentation/events/LocalizedTextMaps.h"

#include <string>

namespace orvane {

// The variable writers: argument 0 names the variable, argument 1 is its text, stored unchanged in
// the table the command writes. The name (and for table A the number) is checked at the script's
// start; the line writes either way. The writer is the context's value store, the game state's
// tables.
template <void (LocalizedTextMaps::*Write)(std::string_view, std::string), bool CheckNumber>
class TextVariableCommand : public ScriptCommand {
public:
    void OnPrepare() override {
        if constexpr (CheckNumber)
            CommandChecks::CheckNameAndNumber(*this);
        else
            CommandChecks::CheckName(*this);
    }
    void Execute(PlayMode /*mode*/) override {
        const std::string key = Args.NextString().value_or(std::string());
        std::string value = Args.NextString().value_or(std::string());
        if (auto* writer = dynamic_cast<LocalizedTextMaps*>(Context->Variables.get())) (writer->*Write)(key, std::move(value));
    }
};

// Reads a variable (tables A, B, C in order) and drops the value: argument 0 names it.
class PeekVariableCommand : public ScriptCommand {
public:
    void OnPrepare() override { CommandChecks::CheckName(*this); }
    void Execute(PlayMode /*mode*/) override {
        const std::string key = Args.NextString().value_or(std::string());
        std::string value;
        if (Context->Variables) static_cast<void>(Context->Variables->TryGetValue(key, value));
    }
};

}  // namespace orvane
