#pragma once

#include "foundation/scripting/ScriptLine.h"

#include "engine/core/ScriptableObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// An event script: its lines in execution order (a line's index is its line index) and how the
// player may play it. Authored as content and loaded by address (AssetAddress::EventScript).
class EventScriptAsset : public engine::ScriptableObject {
public:
    // The keyword and argument of the one line a new script holds.
    static constexpr std::string_view DefaultCommand = "EmptyCommandA";
    static constexpr std::string_view DefaultArgument = "New event script";

    // The script may be played again once it has been read.
    bool Repeatable = false;
    // The player offers the skip mode while this script plays.
    bool AllowSkip = true;
    std::vector<ScriptLine> Lines;
    // The area definitions treat the script as if its name matched the event-name pattern.
    bool PatternOverride = false;

    // The names of the one-time story events: "EV" and digits, with an optional "_" and digits.
    static constexpr std::string_view EventNamePattern = "EV[0-9]+(_[0-9]+)?";
    // The whole name matches the event-name pattern.
    static bool IsPatternName(std::string_view name);
    // IsPatternName of this script's name (callers test first that the script still exists).
    bool MatchesNamePattern() const { return IsPatternName(Name()); }

    EventScriptAsset();

    // The object's name, cached on the first read.
    const std::string& Name() const;
    // Caches the name and renames the object.
    void SetName(std::string name);
    // Scripts whose name starts with ReservedPrefix are kept from a body with the kind-26 effect.
    static constexpr std::string_view ReservedPrefix = "Reserved";
    bool HasReservedPrefix() const { return Name().starts_with(ReservedPrefix); }

    static void DescribeFields(engine::Fields<EventScriptAsset>& f);

private:
    mutable std::string cachedName_;
};

}  // namespace orvane
