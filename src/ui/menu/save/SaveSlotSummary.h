#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// What a slot row shows of one filled save slot.
struct SaveSlotSummary {
    // The save's special mode id: NoMode for none, SpecialMode for the mode with its own label.
    static constexpr int32_t NoMode = 9999;
    static constexpr int32_t SpecialMode = 10;

    int32_t ModeId = NoMode;
    // The day number as decimal text.
    std::string DayText;
    // 0 and below: no period; odd: first period, even: second period.
    int32_t HalfDayCounter = 0;
    // The save's map id, when it names a map row.
    std::optional<std::string> MapIdText;
    std::string DateText;
    std::string PlayTimeText;
    bool CompletionFlag = false;
    // The mode level the save was played at (0..3 names a badge).
    int32_t LanguageIndex = 0;
};

}  // namespace orvane
