/*
 * Turns keys and ids into display texts. The public getters pick a table and pass it on to
 * EntryOrFallback for plain texts or to FormatEntry for texts with a number, and both of these
 * read through FindEntry. Ids first become keys, through FormatKey or as plain decimal text.
 * Nothing is stored here: each call asks the string-table cache again and returns a string of its
 * own.
 */
#include "ui/info/text/MenuTextKeys.h"

#include "presentation/localization/StringTableCache.h"

#include "localization/StringTable.h"

#include <fmt/format.h>

#include <cmath>

namespace orvane {

std::optional<std::string> MenuTextKeys::FindEntry(std::string_view table, std::string_view key) {
    // A table the cache could not load is as good as a table without the key.
    const auto strings = StringTableCache::GetTable(std::string(table));
    if (!strings) return std::nullopt;
    const auto* entry = strings->GetEntry(std::string(key));
    if (!entry) return std::nullopt;
    return entry->Value();
}

std::string MenuTextKeys::EntryOrFallback(std::string_view table, std::string_view key) {
    return FindEntry(table, key).value_or(std::string(MissingTextFallback));
}

std::string MenuTextKeys::FormatEntry(std::string_view table, std::string_view key, std::string_view number) {
    std::optional<std::string> text = FindEntry(table, key);
    if (!text) return std::string(MissingTextFallback);
    std::string& result = *text;
    // Each search resumes behind the inserted number, so a number text that held the placeholder
    // itself could not loop forever. With "5", "{value} of {value}" finds index 0, goes on from
    // index 1 and ends as "5 of 5".
    for (size_t at = result.find(ValuePlaceholder); at != std::string::npos;
         at = result.find(ValuePlaceholder, at + number.size()))
        result.replace(at, ValuePlaceholder.size(), number);
    return result;
}

// The format is known only at run time, so a malformed one throws fmt::format_error here.
// "Meal{0}" with 12 gives "Meal12".
std::string MenuTextKeys::FormatKey(std::string_view format, int32_t id) { return fmt::format(fmt::runtime(format), id); }

std::string MenuTextKeys::GeneralText(float value) {
    // NaN and the infinities are spelled out because the G format below would write them as NAN
    // and INF.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0.0f ? "Infinity" : "-Infinity";
    // G drops trailing zeros and turns to an exponent from 8 integer digits on: 12345678 gives
    // "1.234568E+07".
    return fmt::format("{:.7G}", value);
}

std::string MenuTextKeys::GetItemName(std::string_view key) { return EntryOrFallback(ItemNameTable, key); }

std::string MenuTextKeys::FormatItemEffectCount(std::string_view key, int32_t value) {
    return FormatEntry(ItemEffectCountTable, key, std::to_string(value));
}

std::string MenuTextKeys::GetFoodName(std::string_view key) { return EntryOrFallback(FoodNameTable, key); }

std::string MenuTextKeys::GetFoodName(int32_t foodId) { return GetFoodName(std::to_string(foodId)); }

std::string MenuTextKeys::GetItemEffectText(std::string_view key) { return EntryOrFallback(ItemEffectTextTable, key); }

std::string MenuTextKeys::FormatItemEffectText(std::string_view key, float value) {
    return FormatEntry(ItemEffectFormatTable, key, GeneralText(value));
}

std::string MenuTextKeys::GetFoodEntryText(int32_t id) { return GetFoodEntryText(FormatKey(FoodEntryKeyFormat, id)); }

std::string MenuTextKeys::GetFoodEntryText(std::string_view key) { return EntryOrFallback(FoodEntryTextTable, key); }

std::string MenuTextKeys::GetMealName(int32_t id) { return GetMealName(FormatKey(MealNameKeyFormat, id)); }

std::string MenuTextKeys::GetMealName(std::string_view key) { return EntryOrFallback(MealNameTable, key); }

std::string MenuTextKeys::GetFoodShopTitle() { return EntryOrFallback(UiTextTable, FoodShopTitleKey); }

std::string MenuTextKeys::GetItemShopTitle() { return EntryOrFallback(UiTextTable, ItemShopTitleKey); }

std::string MenuTextKeys::GetShopLabel() { return EntryOrFallback(UiTextTable, ShopLabelKey); }

std::string MenuTextKeys::GetNotEnoughMoneyText() { return EntryOrFallback(ShopMessageTable, NotEnoughMoneyKey); }

std::string MenuTextKeys::GetShopMessage() { return EntryOrFallback(ShopMessageTable, ShopMessageKey); }

}  // namespace orvane
