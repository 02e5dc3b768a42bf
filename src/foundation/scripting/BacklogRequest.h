#pragma once

#include "foundation/scripting/BacklogLine.h"

#include <optional>
#include <string>

namespace orvane {

// A shown line that a command hands to the backlog, made with the locale selected then. A default
// request is invalid and is never recorded.
struct BacklogRequest : BacklogLine {
    bool IsValid = false;

    BacklogRequest() = default;
    BacklogRequest(std::string scriptName, std::optional<std::string> speakerText, std::optional<std::string> speakerKey,
                   bool highlight, std::optional<std::string> messageText, std::optional<std::string> messageKey,
                   engine::Ref<engine::Object> extra = {});
    BacklogRequest(std::string scriptName, std::optional<std::string> speakerText, std::optional<std::string> speakerKey,
                   std::optional<std::string> messageText, std::optional<std::string> messageKey,
                   engine::Ref<engine::Object> extra = {})
        : BacklogRequest(std::move(scriptName), std::move(speakerText), std::move(speakerKey), false,
                         std::move(messageText), std::move(messageKey), std::move(extra)) {}

    // ScriptName, Locale, SpeakerText, Highlight, SpeakerKey, MessageText, MessageKey, Extra.
    std::string ToString() const;
};

}  // namespace orvane
