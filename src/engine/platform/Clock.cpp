/*
 * Converts between civil dates and a count of seconds, and builds both clocks on one date
 * structure. DaysFromCivil and FromEpochSeconds are inverses that count years from March, which
 * puts the leap day at the end of a year. Parse checks the text, turns it into seconds and lets
 * FromEpochSeconds fill in the weekday and day of year. VirtualClock stores only microseconds and
 * derives its date on each Now, while SystemClock takes its fields from the C library.
 */
#include "engine/platform/Clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace quillmere {

namespace Calendar {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Era-based conversion (400-year cycles), exact for every Gregorian date.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // January and February belong to the previous March-based year.
    std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    std::int64_t mp = (month + 9) % 12;  // March = 0
    // (153 * mp + 2) / 5 is the number of days before month mp: 0 for March, 31 for April, 61 for
    // May.
    std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the days in 400 years, and 719468 moves day zero to 1970-01-01. That date has era
    // 4, yoe 369 and doy 306, so doe is 135080 and 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

LocalDateTime FromEpochSeconds(std::int64_t seconds) {
    // Rounds down, where plain division would round towards zero: second -1 is day -1 with
    // secOfDay 86399, which reads 1969-12-31 23:59:59.
    std::int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    std::int64_t secOfDay = seconds - days * 86400;

    std::int64_t z = days + 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    // The corrections take out leap days before dividing. On the last day of an era, doe 146096,
    // they give 145999 / 365 = 399; the bare division would give 400.
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doyMarch = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doyMarch + 2) / 153;
    int day = static_cast<int>(doyMarch - (153 * mp + 2) / 5 + 1);
    int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));

    LocalDateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = static_cast<int>(secOfDay / 3600);
    t.minute = static_cast<int>(secOfDay / 60 % 60);
    t.second = static_cast<int>(secOfDay % 60);
    // The remainder is negative for days before -4, hence the + 7 below: day -5 gives -1, which
    // becomes 6, a Saturday.
    std::int64_t dow = (days + 4) % 7;  // 1970-01-01 was a Thursday
    t.dayOfWeek = static_cast<int>(dow < 0 ? dow + 7 : dow);
    t.dayOfYear = static_cast<int>(days - DaysFromCivil(year, 1, 1) + 1);
    t.epochSeconds = seconds;
    return t;
}

std::optional<LocalDateTime> Parse(std::string_view text) {
    // YYYY-MM-DD HH:MM:SS
    if (text.size() != 19) return std::nullopt;
    auto digits = [&](std::size_t at, std::size_t count) -> int {
        int v = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            // -1 fails every range check below, so a sign or a space in a number rejects the whole
            // text.
            if (text[i] < '0' || text[i] > '9') return -1;
            v = v * 10 + (text[i] - '0');
        }
        return v;
    };
    if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':') return std::nullopt;
    int year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
    int hour = digits(11, 2), minute = digits(14, 2), second = digits(17, 2);
    // The month is checked before DaysInMonth uses it; 2023-02-29 fails here and 2024-02-29
    // passes.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    std::int64_t seconds = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return FromEpochSeconds(seconds);
}

std::string Format(const LocalDateTime& t) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buffer;
}

}  // namespace Calendar

LocalDateTime SystemClock::Now() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    LocalDateTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second reads as :59
    t.dayOfWeek = local.tm_wday;
    t.dayOfYear = local.tm_yday + 1;
    t.epochSeconds = static_cast<std::int64_t>(now);
    return t;
}

VirtualClock::VirtualClock(std::int64_t epochSeconds) : micros_(epochSeconds * 1000000) {}

VirtualClock::VirtualClock(const LocalDateTime& start) { Set(start); }

std::optional<VirtualClock> VirtualClock::FromText(std::string_view text) {
    auto parsed = Calendar::Parse(text);
    if (!parsed) return std::nullopt;
    return VirtualClock(*parsed);
}

LocalDateTime VirtualClock::Now() const {
    // Rounds down before the epoch as well, to agree with SubsecondFraction: -1 microsecond is
    // second -1 with a fraction of 0.999999.
    std::int64_t seconds = micros_ >= 0 ? micros_ / 1000000 : -((-micros_ + 999999) / 1000000);
    return Calendar::FromEpochSeconds(seconds);
}

void VirtualClock::Advance(double seconds) {
    // Written as a negated test so that NaN is turned away too.
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    // The cap also keeps the conversion in range: 1e11 seconds are 1e17 microseconds, which fit in
    // 64 bits.
    if (seconds > 1e11) seconds = 1e11;  // some three thousand years: far beyond any run
    micros_ += static_cast<std::int64_t>(std::llround(seconds * 1e6));
}

void VirtualClock::Set(const LocalDateTime& time) {
    // The civil fields decide; epochSeconds of `time` may be stale.
    std::int64_t seconds = Calendar::DaysFromCivil(time.year, time.month, time.day) * 86400 + time.hour * 3600 +
                           time.minute * 60 + time.second;
    // Starts on a whole second, dropping any fraction gathered by Advance.
    micros_ = seconds * 1000000;
}

double VirtualClock::SubsecondFraction() const {
    std::int64_t rem = micros_ % 1000000;
    // % takes the sign of micros_, so this brings the remainder into 0..999999.
    if (rem < 0) rem += 1000000;
    return static_cast<double>(rem) / 1e6;
}

}  // namespace quillmere
