#pragma once

#include <cstddef>
#include <string_view>

namespace orvane {

class ScriptCommand;

// The argument checks commands run when their script starts. Each logs what is wrong and lets the
// script run on.
class CommandChecks {
public:
    static constexpr std::string_view BlankNameLog = "Script command: argument 0 names nothing: ";
    static constexpr std::string_view BadNumberLog = "Script command: argument 1 is not a whole number: ";

    // A label argument that is present and not empty must be carried by a line of the current
    // script (the player logs one that is missing). Answers whether the label is fine.
    static bool CheckLabel(const ScriptCommand& command, std::ptrdiff_t index);
    // Argument 0 must hold more than white space (an error log otherwise).
    static bool CheckName(const ScriptCommand& command);
    // The name check, then argument 1 must be a 32-bit whole number (an error log otherwise).
    static bool CheckNameAndNumber(const ScriptCommand& command);
};

}  // namespace orvane
