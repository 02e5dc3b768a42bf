#pragma once

#include "event/ScriptCommand.h"

#include <cstddef>
#include <memory>
#include <string>

namespace orvane {

// A command whose advance flag one argument may set: the word true or false (any letter case) at
// that position decides whether the player's advance request reaches the command's steps; any
// other text, or none, keeps the value the command starts with.
class AdvanceFlagCommand : public ScriptCommand {
public:
    bool CanAdvance() const override { return advance_; }
    void Init(const std::string& scriptName, std::int32_t lineIndex, const ScriptLine& line,
              std::shared_ptr<EventScriptContext> context) override {
        ScriptCommand::Init(scriptName, lineIndex, line, std::move(context));
        advance_ = Args.BoolAt(advanceArgument_, advance_);
    }

protected:
    AdvanceFlagCommand(std::ptrdiff_t advanceArgument, bool advance)
        : advanceArgument_(advanceArgument), advance_(advance) {}

private:
    std::ptrdiff_t advanceArgument_;
    bool advance_;
};

}  // namespace orvane
