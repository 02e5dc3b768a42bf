/*
 * Builds the keys and addresses under which tutorial texts and pictures are looked up, and
 * resolves the texts with fallbacks. Body texts and pictures can vary by input device, pictures
 * also by locale; titles have a single form. The device is read anew on each call, so the same id
 * can give another result after the player changes device.
 */
#include "ui/info/tutorial/TutorialTextKeys.h"

#include "boot/AssetAddress.h"
#include "input/InputHub.h"
#include "presentation/localization/StringTableCache.h"

#include "inputsys/Gamepad.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "localization/Locale.h"
#include "localization/LocalizationSettings.h"
#include "localization/StringTable.h"

#include <fmt/format.h>

namespace orvane {

namespace {

// The table's text for a key; empty when the table or the entry is missing.
std::string TableText(const std::string& key) {
    const engine::Ref<localization::StringTable> table =
        StringTableCache::GetTable(std::string(TutorialTextKeys::TutorialTextTable));
    if (!table) return {};
    const localization::StringTableEntry* entry = table->GetEntry(key);
    return entry ? entry->GetLocalizedString() : std::string();
}

}  // namespace

std::string TutorialTextKeys::BuildKey(std::int32_t tutorialId) {
    return TutorialFlagKeys::Build(tutorialId);
}

bool TutorialTextKeys::IsTutorialFlagKey(std::string_view key) { return TutorialFlagKeys::IsFlagKey(key); }

std::string TutorialTextKeys::GetTitleText(std::int32_t groupId, std::string_view fallback) {
    // An empty entry is treated like a missing one, so the fallback replaces it.
    std::string text = TableText(fmt::format(fmt::runtime(TutorialTitleKeyFormat), groupId));
    return text.empty() ? std::string(fallback) : text;
}

// For page 12 on an Xbox pad this tries TutorialBody_12_XInput, then TutorialBody_12, then the
// fallback. An empty text moves on to the next step.
std::string TutorialTextKeys::GetBodyText(std::int32_t pageId, std::string_view fallback) {
    const std::string key = fmt::format(fmt::runtime(TutorialBodyKeyFormat), pageId);
    if (std::string text = TableText(AppendDeviceSuffix(key)); !text.empty()) return text;
    if (std::string text = TableText(key); !text.empty()) return text;
    return std::string(fallback);
}

std::string TutorialTextKeys::AppendDeviceSuffix(std::string_view key) {
    const inputsys::InputDevice* device = InputHub::GetCurrentDevice();
    std::string out(key);
    // Casting a null device gives null, so without a device every test fails and the key comes
    // back unchanged.
    if (dynamic_cast<const inputsys::XInputController*>(device)) return out.append(DeviceSuffixA);
    if (dynamic_cast<const inputsys::DualShockGamepad*>(device)) return out.append(DeviceSuffixB);
    if (dynamic_cast<const inputsys::Keyboard*>(device) || dynamic_cast<const inputsys::Mouse*>(device))
        return out.append(DeviceSuffixKeyboardMouse);
    if (dynamic_cast<const inputsys::SwitchProControllerHID*>(device)) return out.append(DeviceSuffixD);
    return out;
}

std::string TutorialTextKeys::AppendLocale(std::string_view key) {
    const engine::Ref<localization::Locale> locale = localization::LocalizationSettings::SelectedLocale();
    std::string out(key);
    // The separator is added even without a selected locale, so the result then ends in an
    // underscore.
    out.append(LocaleSeparator);
    if (locale) out.append(locale->Identifier().Code());
    return out;
}

std::string TutorialTextKeys::GetImageAddress(std::string_view name, bool deviceVariant, bool localeVariant) {
    const std::string address = AssetAddress::TutorialImage(name);
    // The device suffix goes before the locale: with a keyboard and the locale code en, the
    // address ends in _KeyboardMouse_en.
    if (deviceVariant && localeVariant) return AppendLocale(AppendDeviceSuffix(address));
    if (deviceVariant) return AppendDeviceSuffix(address);
    if (localeVariant) return AppendLocale(address);
    return address;
}

}  // namespace orvane
