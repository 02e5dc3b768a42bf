#pragma once

#include "presentation/widgets/RewardIconProvider.h"
#include "ui/menu/shop/FoodInfoPanel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The menu screens' display texts, one getter per kind of text. Every getter reads its fixed table
// through the string-table cache: a missing table or key gives MissingTextFallback, an entry its text
// as stored (an empty text stays empty). The format getters replace every ValuePlaceholder of the
// entry by the number.
class MenuTextKeys {
public:
    static constexpr std::string_view MissingTextFallback = RewardIconProvider::MissingText;
    static constexpr std::string_view ValuePlaceholder = "{value}";

    static constexpr std::string_view ItemNameTable = RewardIconProvider::ItemNameTable;
    static constexpr std::string_view ItemEffectCountTable = "ItemEffectCount";
    static constexpr std::string_view FoodNameTable = "FoodName";
    static constexpr std::string_view ItemEffectTextTable = "ItemEffectText";
    static constexpr std::string_view ItemEffectFormatTable = "ItemEffectFormat";
    static constexpr std::string_view FoodEntryTextTable = FoodInfoPanel::Table;
    static constexpr std::string_view MealNameTable = "MealName";
    static constexpr std::string_view UiTextTable = "UiText";
    static constexpr std::string_view ShopMessageTable = "ShopMessage";

    // Key formats: {0} is the id in decimal.
    static constexpr std::string_view FoodEntryKeyFormat = "FoodEntry{0}";
    static constexpr std::string_view MealNameKeyFormat = "Meal{0}";

    static constexpr std::string_view FoodShopTitleKey = "FoodShopTitle";
    static constexpr std::string_view ItemShopTitleKey = "ItemShopTitle";
    static constexpr std::string_view ShopLabelKey = "ShopLabel";
    static constexpr std::string_view NotEnoughMoneyKey = "NotEnoughMoney";
    static constexpr std::string_view ShopMessageKey = "ShopMessage";

    static std::string GetItemName(std::string_view key);
    static std::string FormatItemEffectCount(std::string_view key, int32_t value);
    static std::string GetFoodName(std::string_view key);
    // The same entry as the id's decimal text.
    static std::string GetFoodName(int32_t foodId);
    static std::string GetItemEffectText(std::string_view key);
    static std::string FormatItemEffectText(std::string_view key, float value);
    static std::string GetFoodEntryText(int32_t id);
    static std::string GetFoodEntryText(std::string_view key);
    static std::string GetMealName(int32_t id);
    static std::string GetMealName(std::string_view key);
    static std::string GetFoodShopTitle();
    static std::string GetItemShopTitle();
    static std::string GetShopLabel();
    static std::string GetNotEnoughMoneyText();
    static std::string GetShopMessage();

    // A key built from a format whose {0} takes the id.
    static std::string FormatKey(std::string_view format, int32_t id);
    // A float as its general text (7 significant digits, invariant culture): 0.5 -> "0.5".
    static std::string GeneralText(float value);
    // The entry of the key; nullopt when the table or the entry is missing.
    static std::optional<std::string> FindEntry(std::string_view table, std::string_view key);
    // The entry's text, or the fallback without an entry.
    static std::string EntryOrFallback(std::string_view table, std::string_view key);
    // The entry with every placeholder replaced by the number's text; the fallback without an entry.
    static std::string FormatEntry(std::string_view table, std::string_view key, std::string_view number);
};

}  // namespace orvane
