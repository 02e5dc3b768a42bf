#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// One line of an event script: the command keyword (a command class's simple name) with its
// arguments as texts, an optional jump label, and when the command may start.
struct ScriptLine {
    // A jump target found by exact comparison; empty for none.
    std::string Label;
    std::string Command;
    std::vector<std::string> Arguments;
    // The command starts only while no other command runs.
    bool Wait = true;
    // Seconds since the previous start that a line without Wait waits for (not while skipping).
    float Delay = 0.0f;
    // Carried with the line; the script engine does not read it.
    engine::Ref<engine::Object> ExtraData;

    ScriptLine() = default;
    ScriptLine(std::string label, std::string command, std::vector<std::string> arguments,
               engine::Ref<engine::Object> extraData = {})
        : Label(std::move(label)), Command(std::move(command)), Arguments(std::move(arguments)),
          ExtraData(std::move(extraData)) {}

    // Takes the other line's command, extra data and a copy of its arguments; the label, Wait and
    // Delay stay.
    void CopyFrom(const ScriptLine& other) {
        Command = other.Command;
        ExtraData = other.ExtraData;
        Arguments = other.Arguments;
    }
    void ClearArguments() { Arguments.clear(); }

    static void DescribeFields(engine::Fields<ScriptLine>& f);
};

}  // namespace orvane
