/*
 * Checks a command's raw arguments and reports problems as error logs that name the script and the
 * command. Name and number problems are logged here, whereas a label is looked up through the
 * player.
 */
#include "event/commands/CommandChecks.h"

#include "event/ScriptCommand.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/core/text/ParseUtil.h"
#include "foundation/core/text/TextUtil.h"

#include "engine/core/Debug.h"

#include <cstdint>
#include <string>

namespace orvane {

namespace {

void LogProblem(std::string_view text, const ScriptCommand& command) {
    engine::Debug::LogError(std::string(text) + command.ScriptName + " " + command.ToString());
}

}  // namespace

bool CommandChecks::CheckLabel(const ScriptCommand& command, std::ptrdiff_t index) {
    const auto label = command.Args.Get(index);
    // A missing or empty label passes before the player is touched, which keeps the argument
    // optional.
    if (!label || label->empty()) return true;
    return EventScriptPlayer::Instance()->HasLabel(*label, true);
}

bool CommandChecks::CheckName(const ScriptCommand& command) {
    const auto name = command.Args.Get(0);
    if (name && !TextUtil::TrimAscii(*name).empty()) return true;
    LogProblem(BlankNameLog, command);
    return false;
}

bool CommandChecks::CheckNameAndNumber(const ScriptCommand& command) {
    // The name result is kept instead of returned at once, so a command with both arguments wrong
    // logs both problems.
    const bool named = CheckName(command);
    const auto number = command.Args.Get(1);
    std::int32_t value = 0;
    if (number && !number->empty() && ParseUtil::TryParseInt(std::string_view(*number), value, 0)) return named;
    LogProblem(BadNumberLog, command);
    return false;
}

}  // namespace orvane
