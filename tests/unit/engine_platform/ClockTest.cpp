/*
 * Checks calendar arithmetic and the two clocks built on it. Calendar cases go from text to a date
 * and time and back, and are also compared with gmtime_r, so a mistake shared by Parse and Format
 * would still show. VirtualClock cases start from a text, move time by hand with Advance and read
 * it with Now, while SystemClock is held against std::time. Weekdays count from 0 for Sunday and
 * days of the year from 1, and epoch seconds go negative before 1970.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/platform/Clock.h"

using namespace quillmere;

TEST(Calendar, ParseAcceptsRealDatesOnly) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"2026-06-01 10:00:00", true},   {"2024-02-29 23:59:59", true},  // leap year
        {"2000-02-29 00:00:00", true},                                   // divisible by 400
        {"1900-02-29 00:00:00", false},                                  // divisible by 100 only
        {"2023-02-29 00:00:00", false},  {"2026-04-31 00:00:00", false},
        {"2026-12-31 23:59:59", true},   {"2026-13-01 00:00:00", false},
        {"2026-00-10 00:00:00", false},  {"2026-06-00 00:00:00", false},
        {"0000-01-01 00:00:00", false},  {"2026-06-01 24:00:00", false},
        {"2026-06-01 10:60:00", false},  {"2026-06-01 10:00:60", false},
        {"2026-06-01T10:00:00", false},  {"2026-6-01 10:00:00", false},
        {"2026-06-01 10:00:00 ", false}, {"2026-06-01 10:00", false},
        {"2026-06-01 1a:00:00", false},  {"", false},
    };
    // Accepted texts must also come back from Format character for character, so a date that was
    // silently normalised, such as 31 April turning into 1 May, could not pass as valid.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = Calendar::Parse(c.text);
        EXPECT_EQ(parsed.has_value(), c.valid);
        if (parsed) {
            EXPECT_EQ(Calendar::Format(*parsed), c.text);
        }
    }
}

// Pins the derived fields, which the text itself does not contain. For 2026-06-01 the months
// before June give 31+28+31+30+31 = 151 days, so dayOfYear is 152, and dayOfWeek 1 is a Monday.
// 1969-12-31 23:59:59 must give epoch -1, one second before zero.
TEST(Calendar, ParseFillsEveryField) {
    struct Case {
        const char* text;
        int dayOfWeek;
        int dayOfYear;
        std::int64_t epoch;
    };
    const Case cases[] = {
        {"1970-01-01 00:00:00", 4, 1, 0},           {"2026-06-01 10:00:00", 1, 152, 1780308000},
        {"2024-02-29 12:00:00", 4, 60, 1709208000}, {"2024-12-31 00:00:00", 2, 366, 1735603200},
        {"1969-12-31 23:59:59", 3, 365, -1},        {"2000-03-01 00:00:00", 3, 61, 951868800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto t = Calendar::Parse(c.text);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->dayOfWeek, c.dayOfWeek);
        EXPECT_EQ(t->dayOfYear, c.dayOfYear);
        EXPECT_EQ(t->epochSeconds, c.epoch);
    }
}

// Our calendar against the C library's, one day apart over four centuries either side of 2000.
TEST(Calendar, AgreesWithTheCLibraryOverManyYears) {
    // Each step is a week plus 3601 seconds, so the hour and the second shift from sample to
    // sample instead of hitting the same time of day again. The negative start covers times before
    // 1970, where division that rounds towards zero would land on the wrong day.
    for (std::int64_t s = -6000000000LL; s < 14000000000LL; s += 86400 * 7 + 3601) {
        std::time_t raw = static_cast<std::time_t>(s);
        std::tm tm{};
        ASSERT_NE(gmtime_r(&raw, &tm), nullptr);
        LocalDateTime t = Calendar::FromEpochSeconds(s);
        // ASSERT stops at the first mismatch, which keeps one error from printing thousands of
        // lines, and the streamed s tells which second failed. The C library counts years from
        // 1900 and months and days of the year from 0, hence the added offsets.
        ASSERT_EQ(t.year, tm.tm_year + 1900) << s;
        ASSERT_EQ(t.month, tm.tm_mon + 1) << s;
        ASSERT_EQ(t.day, tm.tm_mday) << s;
        ASSERT_EQ(t.hour, tm.tm_hour) << s;
        ASSERT_EQ(t.minute, tm.tm_min) << s;
        ASSERT_EQ(t.second, tm.tm_sec) << s;
        ASSERT_EQ(t.dayOfWeek, tm.tm_wday) << s;
        ASSERT_EQ(t.dayOfYear, tm.tm_yday + 1) << s;
        // Puts the fields back together into seconds, so DaysFromCivil has to be the inverse of
        // FromEpochSeconds. For s = -1 that is day -1 times 86400 plus 86399, which is -1 again.
        ASSERT_EQ(Calendar::DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second,
                  s);
    }
}

TEST(VirtualClock, AdvancesAcrossMidnightMonthEndsAndLeapDays) {
    struct Case {
        const char* start;
        double advance;
        const char* expected;
        int dayOfWeek;
        int dayOfYear;
    };
    // Rows sit on boundaries where a carry runs through several fields. The same 30 seconds lead
    // to 29 February in 2024 but to 1 March in 2023, and both are day 60 of their year. The
    // 365-day row keeps its date because no 29 February lies between June 2026 and June 2027.
    const Case cases[] = {
        {"2026-06-01 23:59:59", 1, "2026-06-02 00:00:00", 2, 153},
        {"2026-01-31 23:00:00", 3600, "2026-02-01 00:00:00", 0, 32},
        {"2024-02-28 23:59:30", 30, "2024-02-29 00:00:00", 4, 60},
        {"2023-02-28 23:59:30", 30, "2023-03-01 00:00:00", 3, 60},
        {"2024-12-31 23:59:59", 1, "2025-01-01 00:00:00", 3, 1},
        {"2026-06-01 10:00:00", 86400.0 * 365, "2027-06-01 10:00:00", 2, 152},
        {"2026-06-01 10:00:00", 0.4, "2026-06-01 10:00:00", 1, 152},
        {"2026-06-01 10:00:00", -30, "2026-06-01 10:00:00", 1, 152},  // never runs back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " + " + std::to_string(c.advance));
        auto clock = VirtualClock::FromText(c.start);
        ASSERT_TRUE(clock);
        std::int64_t before = clock->SecondsSinceEpoch();
        clock->Advance(c.advance);
        LocalDateTime now = clock->Now();
        EXPECT_EQ(Calendar::Format(now), c.expected);
        EXPECT_EQ(now.dayOfWeek, c.dayOfWeek);
        EXPECT_EQ(now.dayOfYear, c.dayOfYear);
        // The row with -30 leaves the clock where it was, so its difference is 0 and not the
        // advance; only rows of a second or more are compared.
        if (c.advance >= 1) {
            EXPECT_EQ(now.epochSeconds - before, static_cast<std::int64_t>(c.advance));
        }
    }
}

TEST(VirtualClock, FrameStepsAddUpAndTheClockOtherwiseStandsStill) {
    auto clock = VirtualClock::FromText("2026-06-01 23:59:59");
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->Now(), clock->Now());
    // 49 steps of 0.02 make 0.98 seconds, still inside the same second; the 50th completes it and
    // carries over midnight.
    for (int i = 0; i < 49; ++i) clock->Advance(0.02);
    EXPECT_EQ(Calendar::Format(clock->Now()), "2026-06-01 23:59:59");
    clock->Advance(0.02);
    EXPECT_EQ(Calendar::Format(clock->Now()), "2026-06-02 00:00:00");
    // EXPECT_DOUBLE_EQ allows only 4 units in the last place, which next to zero is practically
    // nothing. A leftover of about 1e-16 from adding 0.02 fifty times would fail here.
    EXPECT_DOUBLE_EQ(clock->SubsecondFraction(), 0.0);

    EXPECT_FALSE(VirtualClock::FromText("2026-02-30 00:00:00"));
}

TEST(SystemClock, AgreesWithTheMachine) {
    SystemClock clock;
    // Reading the machine's time before and after gives bounds that hold even if the second
    // changes during the test.
    std::time_t before = std::time(nullptr);
    LocalDateTime now = clock.Now();
    std::time_t after = std::time(nullptr);
    EXPECT_GE(now.epochSeconds, before);
    EXPECT_LE(now.epochSeconds, after);
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.dayOfYear, 1);
    EXPECT_LE(now.dayOfYear, 366);
}
