/*
 * Looks up the pieces of a save slot's label in the menu text tables. Every lookup passes through
 * EntryOrPlaceholder, so a missing or empty entry shows as the placeholder. An empty chapter or an
 * absent area instead means that the save has no such piece.
 */
#include "ui/menu/save/SaveSlotLabelTexts.h"

#include "ui/info/text/MenuTextKeys.h"
#include "ui/menu/save/SaveSlotSummary.h"

#include <algorithm>

namespace orvane {

std::string SaveSlotLabelTexts::EntryOrPlaceholder(std::string_view table, std::string_view key) {
    const std::optional<std::string> text = MenuTextKeys::FindEntry(table, key);
    if (!text || text->empty()) return std::string(MenuTextKeys::MissingTextFallback);
    return *text;
}

std::string SaveSlotLabelTexts::SpecialText() { return EntryOrPlaceholder(DayTimeTable, SpecialKey); }

std::string SaveSlotLabelTexts::ChapterText(int32_t modeId) {
    if (modeId == SaveSlotSummary::NoMode) return {};
    return EntryOrPlaceholder(ChapterTable, MenuTextKeys::FormatKey(ChapterKeyFormat, modeId));
}

std::string SaveSlotLabelTexts::DayText(int32_t day) {
    // Days below 1 use the key of day 1, so 0 and -3 both read as the first day.
    return EntryOrPlaceholder(DayTimeTable, MenuTextKeys::FormatKey(DayKeyFormat, std::max(day, 1)));
}

std::string SaveSlotLabelTexts::PeriodText(int32_t halfDayCounter) {
    // Odd counters are the first period and even ones the second: 1 is first, 2 second, 3 first
    // again. Zero and below have a key of their own.
    const std::string_view key = halfDayCounter < 1       ? NoPeriodKey
                                 : halfDayCounter % 2 != 0 ? FirstPeriodKey
                                                           : SecondPeriodKey;
    return EntryOrPlaceholder(DayTimeTable, key);
}

std::optional<std::string> SaveSlotLabelTexts::AreaText(const std::optional<std::string>& mapIdText) {
    if (!mapIdText || mapIdText->empty()) return std::nullopt;
    return EntryOrPlaceholder(AreaTable, *mapIdText);
}

}  // namespace orvane
