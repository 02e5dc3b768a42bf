#pragma once

#include "ui/menu/catalogue/CommonText.h"

#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// Localized texts of the chart, quest and item captions, and the indexed caption images.
class CaptionTextKeys {
public:
    // Titles of the first caption style.
    static constexpr std::string_view TitleTable = "CaptionTitle";
    // Texts of the second caption style (hint titles and details).
    static constexpr std::string_view HintTable = "CaptionHint";
    // The bases of composed captions.
    static constexpr std::string_view ComposedTable = "CaptionText";
    // The period words and half words of composed captions.
    static constexpr std::string_view PeriodTable = "CaptionPeriod";
    static constexpr std::array<std::string_view, 7> PeriodKeys = {"Period1", "Period2", "Period3", "Period4",
                                                                   "Period5", "Period6", "Period7"};
    static constexpr std::string_view OddHalfKey = "HalfFirst";
    static constexpr std::string_view EvenHalfKey = "HalfSecond";
    static constexpr std::string_view Separator = " ";
    // Closes the caption of the last two periods in place of a period word.
    static constexpr std::string_view EndingSuffix = "Finale";
    static constexpr std::string_view Fallback = CommonText::Fallback;

    // The caption images: keys "Caption<n><suffix>" in one asset table.
    static constexpr std::string_view ImageTable = "CaptionImages";
    static constexpr std::string_view ImageKeyFormat = "Caption{}{}";
    static constexpr std::string_view FlagSetSuffix = "B";
    static constexpr std::string_view FlagClearSuffix = "A";

    static std::string GetA(std::string_view key);
    static std::string GetB(std::string_view key);

    // The base of the key, the separator, then by n: periods 0 to 14 add their period word, the
    // separator and the half word (odd n the first half); 15 and 16 add the ending suffix; any other
    // n adds nothing. A base that is missing or empty gives the fallback alone; missing period words
    // count as empty.
    static std::string GetComposed(std::string_view key, int32_t n);

    // The localized caption image of n, with the first suffix when the flag is set; none when the
    // table has no such entry or its asset does not load.
    static std::string ImageKey(int32_t n, bool flag);
    static engine::Ref<engine::Sprite> GetIndexedCaption(int32_t n, bool flag);
};

}  // namespace orvane
