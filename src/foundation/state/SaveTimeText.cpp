/*
 * Splits a tick count into calendar and clock parts for printing, and cuts play-time spans to
 * whole seconds or hours. Both formatters clamp the ticks before calling UtcCivil, which does no
 * range check itself. FormatLocal starts from the UTC parts and replaces them only when the local
 * conversion succeeds.
 */
#include "foundation/state/SaveTimeText.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace orvane {

namespace {

struct CivilTime {
    int year;
    unsigned month, day;
    long hour, minute, second;
};

CivilTime UtcCivil(std::int64_t ticks) {
    using namespace std::chrono;
    const sys_seconds time{seconds{ticks / SaveTimeText::TicksPerSecond -
                                   SaveTimeText::UnixEpochTicks / SaveTimeText::TicksPerSecond}};
    // Times before 1970 are negative, so the day is floored, not truncated: -1 second falls on
    // 1969-12-31 and leaves a clock of 23:59:59.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    return {static_cast<int>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
            static_cast<long>(clock.hours().count()), static_cast<long>(clock.minutes().count()),
            static_cast<long>(clock.seconds().count())};
}

}  // namespace

std::int64_t SaveTimeText::UtcNowTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count() +
           UnixEpochTicks;
}

std::string SaveTimeText::FormatUtc(std::int64_t ticks) {
    const CivilTime t = UtcCivil(std::clamp<std::int64_t>(ticks, 0, MaxTicks));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::string SaveTimeText::FormatLocal(std::int64_t ticks) {
    ticks = std::clamp<std::int64_t>(ticks, 0, MaxTicks);
    CivilTime t = UtcCivil(ticks);
    const std::time_t unix = static_cast<std::time_t>(ticks / TicksPerSecond - UnixEpochTicks / TicksPerSecond);
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0. If the conversion fails or the zone offset
    // pushes the year outside 1 to 9999, t keeps its UTC parts.
    if (localtime_r(&unix, &local) && local.tm_year + 1900 >= 1 && local.tm_year + 1900 <= 9999)
        t = {local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday),
             local.tm_hour, local.tm_min, local.tm_sec};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.month, t.day, t.year, t.hour, t.minute, t.second);
}

std::int64_t SaveTimeText::WholeSeconds(double seconds) {
    // The negated comparison also catches NaN, which a plain seconds <= 0.0 would let through.
    if (!(seconds > 0.0)) return 0;
    return static_cast<std::int64_t>(std::floor(std::min(seconds, MaxSpanSeconds)));
}

// For example, 90061.5 seconds become 90061 and then 25 hours.
std::int64_t SaveTimeText::TotalHours(double seconds) { return WholeSeconds(seconds) / 3600; }

}  // namespace orvane
