#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The localized pieces of a slot row's progress label. A missing table, entry or empty text gives
// the shared placeholder text.
class SaveSlotLabelTexts {
public:
    static constexpr std::string_view DayTimeTable = "SaveSlot";
    static constexpr std::string_view ChapterTable = "SaveSlotChapter";
    static constexpr std::string_view AreaTable = "AreaName";
    static constexpr std::string_view SpecialKey = "SpecialMode";
    // {0} takes the mode id and the day.
    static constexpr std::string_view ChapterKeyFormat = "Chapter{0}";
    static constexpr std::string_view DayKeyFormat = "Day{0}";
    static constexpr std::string_view NoPeriodKey = "PeriodNone";
    static constexpr std::string_view FirstPeriodKey = "PeriodFirst";
    static constexpr std::string_view SecondPeriodKey = "PeriodSecond";

    static std::string SpecialText();
    // Empty for no mode.
    static std::string ChapterText(int32_t modeId);
    // The day is at least 1.
    static std::string DayText(int32_t day);
    static std::string PeriodText(int32_t halfDayCounter);
    // None for a missing or empty id.
    static std::optional<std::string> AreaText(const std::optional<std::string>& mapIdText);

private:
    static std::string EntryOrPlaceholder(std::string_view table, std::string_view key);
};

}  // namespace orvane
