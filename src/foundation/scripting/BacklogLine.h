#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "localization/Locale.h"

#include <optional>
#include <string>

namespace orvane {

// What the backlog knows of a shown line: who spoke and what was said, as shown and as
// string-table keys, and the locale selected when the line was shown.
struct BacklogLine {
    std::string ScriptName;
    engine::Ref<localization::Locale> Locale;
    std::optional<std::string> SpeakerText;
    std::optional<std::string> SpeakerKey;
    // The backlog window shows the speaker in its second colour.
    bool Highlight = false;
    std::optional<std::string> MessageText;
    std::optional<std::string> MessageKey;
    // Carried along; nothing reads it.
    engine::Ref<engine::Object> Extra;

    // How the debug texts show a field: an absent text or object is "null", a locale by its code,
    // an object by its name.
    static std::string Show(const std::optional<std::string>& text) { return text ? *text : "null"; }
    static std::string Show(const engine::Ref<localization::Locale>& locale) {
        return locale ? locale->Identifier().Code() : "null";
    }
    static std::string Show(const engine::Ref<engine::Object>& object) { return object ? object->name() : "null"; }
};

}  // namespace orvane
