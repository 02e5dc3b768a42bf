#pragma once

#include "foundation/scripting/BacklogLine.h"
#include "foundation/scripting/BacklogRequest.h"

#include <optional>
#include <string>
#include <utility>

namespace orvane {

// One recorded line of the backlog, copied from its request.
class BacklogEntry : public BacklogLine {
public:
    explicit BacklogEntry(const BacklogRequest& request) : BacklogLine(request) {}

    // Replaces the three localized fields.
    void SetLocalized(engine::Ref<localization::Locale> locale, std::optional<std::string> speakerText,
                      std::optional<std::string> messageText) {
        Locale = std::move(locale);
        SpeakerText = std::move(speakerText);
        MessageText = std::move(messageText);
    }

    // ScriptName, Locale, SpeakerText, SpeakerKey, MessageText, MessageKey, Extra (not Highlight).
    std::string ToString() const {
        return "BacklogEntry(ScriptName=" + ScriptName + ", Locale=" + Show(Locale) + ", SpeakerText=" +
               Show(SpeakerText) + ", SpeakerKey=" + Show(SpeakerKey) + ", MessageText=" + Show(MessageText) +
               ", MessageKey=" + Show(MessageKey) + ", Extra=" + Show(Extra) + ")";
    }
};

}  // namespace orvane
