#pragma once
// The local wall clock behind an interface, so tests and headless runs can set the date and
// time and move it on with virtual time.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillmere {

struct LocalDateTime {
    int year = 1970;
    int month = 1;                  // 1..12
    int day = 1;                    // 1..31
    int hour = 0;                   // 0..23
    int minute = 0;                 // 0..59
    int second = 0;                 // 0..59
    int dayOfWeek = 4;              // 0 = Sunday .. 6 = Saturday
    int dayOfYear = 1;              // 1..366
    std::int64_t epochSeconds = 0;  // seconds since 1970-01-01 00:00:00 UTC

    bool operator==(const LocalDateTime&) const = default;
};

// Calendar arithmetic on the proleptic Gregorian calendar, without time zones.
namespace Calendar {
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);  // 0 for a month outside 1..12
// Days since 1970-01-01 for a civil date (negative before it).
std::int64_t DaysFromCivil(int year, int month, int day);
// The civil date and time of `seconds` since the epoch, read as UTC, with all fields filled.
LocalDateTime FromEpochSeconds(std::int64_t seconds);
// Parses exactly "YYYY-MM-DD HH:MM:SS" (years 1..9999, a real date, 24-hour time).
std::optional<LocalDateTime> Parse(std::string_view text);
// "YYYY-MM-DD HH:MM:SS".
std::string Format(const LocalDateTime& time);
}  // namespace Calendar

class Clock {
public:
    virtual ~Clock() = default;
    // The local date and time now; epochSeconds is the real instant.
    virtual LocalDateTime Now() const = 0;
    std::int64_t SecondsSinceEpoch() const { return Now().epochSeconds; }
};

// The machine's clock in its local time zone.
class SystemClock : public Clock {
public:
    LocalDateTime Now() const override;
};

// A clock that stands still until told to move. Its local time has no time zone: the local
// fields are the UTC reading of epochSeconds, so every machine sees the same dates.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(std::int64_t epochSeconds = 0);
    explicit VirtualClock(const LocalDateTime& start);
    // nullopt when `text` is not a valid "YYYY-MM-DD HH:MM:SS".
    static std::optional<VirtualClock> FromText(std::string_view text);

    LocalDateTime Now() const override;

    // Moves on by `seconds` (fractions add up across calls; negative values are ignored, the
    // clock never runs back on its own).
    void Advance(double seconds);
    void Set(const LocalDateTime& time);
    double SubsecondFraction() const;

private:
    std::int64_t micros_ = 0;  // microseconds since the epoch
};

}  // namespace quillmere
