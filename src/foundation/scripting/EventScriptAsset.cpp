/*
 * Registers the script asset type, describes the fields of scripts and their lines to the engine,
 * starts a new script with one placeholder line and caches the script's name.
 */
#include "foundation/scripting/EventScriptAsset.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

#include <regex>
#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::EventScriptAsset, EventScriptAsset)

namespace orvane {

void ScriptLine::DescribeFields(engine::Fields<ScriptLine>& f) {
    f("Label", &ScriptLine::Label)("Command", &ScriptLine::Command)("Arguments", &ScriptLine::Arguments)(
        "Wait", &ScriptLine::Wait)("Delay", &ScriptLine::Delay)("ExtraData", &ScriptLine::ExtraData);
}

EventScriptAsset::EventScriptAsset() {
    Lines.emplace_back(std::string(), std::string(DefaultCommand), std::vector<std::string>{std::string(DefaultArgument)});
}

const std::string& EventScriptAsset::Name() const {
    // An empty cache means not read yet, so an unnamed script asks the engine again on each call.
    if (cachedName_.empty()) cachedName_ = name();
    return cachedName_;
}

void EventScriptAsset::SetName(std::string name) {
    // Copies the name first, because the next line moves it away.
    cachedName_ = name;
    set_name(std::move(name));
}

bool EventScriptAsset::IsPatternName(std::string_view name) {
    static const std::regex pattern{std::string(EventNamePattern)};
    // The whole name must match: "EV12" and "EV12_3" pass, "EV12_" and "MyEV12" do not.
    return std::regex_match(name.begin(), name.end(), pattern);
}

void EventScriptAsset::DescribeFields(engine::Fields<EventScriptAsset>& f) {
    using A = EventScriptAsset;
    f("Repeatable", &A::Repeatable)("AllowSkip", &A::AllowSkip)("Lines", &A::Lines)("PatternOverride",
                                                                                      &A::PatternOverride);
}

}  // namespace orvane
