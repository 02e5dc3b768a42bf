#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// Save times are UTC ticks (100 ns since 0001-01-01); these turn them and play-time spans into text.
// Every input is clamped to what a tick count or a time span can hold, so nothing here throws.
class SaveTimeText {
public:
    static constexpr std::int64_t TicksPerSecond = 10000000;
    // Ticks from 0001-01-01 to 1970-01-01, both UTC.
    static constexpr std::int64_t UnixEpochTicks = 621355968000000000;
    // The last tick of 9999-12-31.
    static constexpr std::int64_t MaxTicks = 3155378975999999999;
    // The longest span: the largest tick count in whole seconds.
    static constexpr double MaxSpanSeconds = 922337203685.0;

    static std::int64_t UtcNowTicks();
    // "yyyy-MM-dd HH:mm:ss" in UTC.
    static std::string FormatUtc(std::int64_t ticks);
    // Local time in the invariant culture's default form, "MM/dd/yyyy HH:mm:ss". Ticks outside the
    // calendar are clamped to its ends; a local time past them is shown in UTC.
    static std::string FormatLocal(std::int64_t ticks);
    // Whole seconds of a span (NaN and negatives 0, huge values the longest span).
    static std::int64_t WholeSeconds(double seconds);
    // Total hours of a span: whole days * 24 + hours.
    static std::int64_t TotalHours(double seconds);
};

}  // namespace orvane
