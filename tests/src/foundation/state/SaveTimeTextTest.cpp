// Save times and play-time spans as text: UTC and local forms of known ticks (under two zones),
// ticks outside the calendar, and span seconds from NaN to huge.
#include "foundation/state/SaveTimeText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

namespace save_time_text_test {

using orvane::SaveTimeText;

// 2026-05-06 10:20:30 UTC.
constexpr std::int64_t kMay6 = 639136596300000000;

// Runs the test under a time zone and puts the process's zone back afterwards.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneScope() {
        if (old_) ::setenv("TZ", old_->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> old_;
};

TEST(SaveTimeTextTest, TicksReadAsUtcAndAsLocalTime) {
    EXPECT_EQ(SaveTimeText::FormatUtc(kMay6), "2026-05-06 10:20:30");
    {
        ZoneScope zone("UTC");
        EXPECT_EQ(SaveTimeText::FormatLocal(kMay6), "05/06/2026 10:20:30");
    }
    {
        ZoneScope zone("EST5");  // five hours west, no summer time
        EXPECT_EQ(SaveTimeText::FormatLocal(kMay6), "05/06/2026 05:20:30");
    }
}

TEST(SaveTimeTextTest, TicksOutsideTheCalendarAreClamped) {
    ZoneScope zone("UTC");
    EXPECT_EQ(SaveTimeText::FormatLocal(-5), "01/01/0001 00:00:00");
    EXPECT_EQ(SaveTimeText::FormatLocal(std::numeric_limits<std::int64_t>::max()), "12/31/9999 23:59:59");
    EXPECT_EQ(SaveTimeText::FormatUtc(std::numeric_limits<std::int64_t>::min()), "0001-01-01 00:00:00");
    {
        // A local time past the calendar's end is shown in UTC.
        ZoneScope east("UTC-5");
        EXPECT_EQ(SaveTimeText::FormatLocal(SaveTimeText::MaxTicks), "12/31/9999 23:59:59");
    }
}

TEST(SaveTimeTextTest, SpansCountWholeSecondsAndTotalHours) {
    struct Case {
        double seconds;
        std::int64_t whole, hours;
    };
    const double huge = 1e30;
    for (const Case& c : {Case{90061.0, 90061, 25}, Case{3599.9, 3599, 0}, Case{0.0, 0, 0}, Case{-10.0, 0, 0},
                          Case{std::nan(""), 0, 0}, Case{std::numeric_limits<double>::infinity(), 922337203685, 256204778},
                          Case{huge, 922337203685, 256204778}}) {
        EXPECT_EQ(SaveTimeText::WholeSeconds(c.seconds), c.whole) << c.seconds;
        EXPECT_EQ(SaveTimeText::TotalHours(c.seconds), c.hours) << c.seconds;
    }
}

}  // namespace save_time_text_test
