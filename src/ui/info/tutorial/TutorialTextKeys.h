#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/state/TutorialFlagKeys.h"

namespace orvane {

// The tutorials' fixed texts: the key of a tutorial's seen flag, the text keys of titles and bodies,
// and the device and locale forms of the picture addresses.
class TutorialTextKeys {
public:
    // Key of a tutorial's seen flag in GameState::TextTableA: prefix, then the tutorial id.
    static constexpr std::string_view TutorialFlagPrefix = TutorialFlagKeys::Prefix;
    // The string table of the tutorial texts; titles are keyed by group id, bodies by page id.
    static constexpr std::string_view TutorialTextTable = "Tutorial";
    static constexpr std::string_view TutorialTitleKeyFormat = "TutorialTitle_{0}";
    static constexpr std::string_view TutorialBodyKeyFormat = "TutorialBody_{0}";
    // Between a key or address and the locale code.
    static constexpr std::string_view LocaleSeparator = "_";
    // The device families: Xbox pads, DualShock pads, keyboard and mouse, Switch Pro pads.
    static constexpr std::string_view DeviceSuffixA = "_XInput";
    static constexpr std::string_view DeviceSuffixB = "_DualShock";
    static constexpr std::string_view DeviceSuffixKeyboardMouse = "_KeyboardMouse";
    static constexpr std::string_view DeviceSuffixD = "_SwitchPro";
    // Logged before the base address of a page that has no picture.
    static constexpr std::string_view MissingImageMessage = "Tutorial: no picture for ";
    static constexpr std::string_view NoPagesMessage = "Tutorial: there are no pages to show.";
    static constexpr std::string_view NoNavigatorMessage = "Tutorial: the book has no page navigator; no page is shown.";

    static std::string BuildKey(std::int32_t tutorialId);
    // Whether a text flag is a tutorial's seen flag (the rollback keeps exactly these).
    static bool IsTutorialFlagKey(std::string_view key);
    // The localized title of a group; the fallback when the table has none or an empty one.
    static std::string GetTitleText(std::int32_t groupId, std::string_view fallback);
    // The localized body of a page in the current device's form, else in the plain form, else the
    // fallback.
    static std::string GetBodyText(std::int32_t pageId, std::string_view fallback);
    // The key with the suffix of the last-used device's family; unchanged for no device or another.
    static std::string AppendDeviceSuffix(std::string_view key);
    // The key, the separator and the selected locale's code (empty without a selected locale).
    static std::string AppendLocale(std::string_view key);
    // The picture address of a name in the asked form.
    static std::string GetImageAddress(std::string_view name, bool deviceVariant, bool localeVariant);
};

}  // namespace orvane
