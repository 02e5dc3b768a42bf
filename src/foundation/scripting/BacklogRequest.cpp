/*
 * Builds a valid request by filling its BacklogLine base in one step, and renders it as debug
 * text.
 */
#include "foundation/scripting/BacklogRequest.h"

#include "localization/LocalizationSettings.h"

#include <utility>

namespace orvane {

// The braces fill BacklogLine by position, so their order must follow its field declarations. The
// selected locale is read here, at construction, so a request must be made when its line is shown.
BacklogRequest::BacklogRequest(std::string scriptName, std::optional<std::string> speakerText,
                               std::optional<std::string> speakerKey, bool highlight,
                               std::optional<std::string> messageText, std::optional<std::string> messageKey,
                               engine::Ref<engine::Object> extra)
    : BacklogLine{std::move(scriptName), localization::LocalizationSettings::SelectedLocale(), std::move(speakerText),
                  std::move(speakerKey), highlight, std::move(messageText), std::move(messageKey), std::move(extra)},
      IsValid(true) {}

std::string BacklogRequest::ToString() const {
    return "BacklogRequest(ScriptName=" + ScriptName + ", Locale=" + Show(Locale) + ", SpeakerText=" +
           Show(SpeakerText) + ", Highlight=" + (Highlight ? "true" : "false") + ", SpeakerKey=" + Show(SpeakerKey) +
           ", MessageText=" + Show(MessageText) + ", MessageKey=" + Show(MessageKey) + ", Extra=" + Show(Extra) + ")";
}

}  // namespace orvane
