#pragma once
// The roulette's daily rule: one free spin per local calendar day. Days are counted on the player's
// own calendar (local midnight to local midnight) as days since 1970-01-01. A saved day after today
// (a clock put back, or damage) is taken as today when the game starts, so the wheel is never locked
// for longer than until the next midnight.

#include <cstdint>
#include <optional>
#include <string>

namespace game {

struct LocalMoment {
    int day = 0;          // local calendar day, days since 1970-01-01
    int secondOfDay = 0;  // 0 .. 86399 since local midnight
};

// Where the roulette reads the time; tests give their own.
class DailyClock {
public:
    virtual ~DailyClock() = default;
    virtual LocalMoment Now() const = 0;
};

// The system's wall clock in the local time zone.
class SystemDailyClock final : public DailyClock {
public:
    LocalMoment Now() const override;
};

class DailySpinCalendar {
public:
    static constexpr int SecondsPerDay = 86400;

    // Days since 1970-01-01 of a proleptic Gregorian date.
    static int DayNumber(int year, int month, int day);
    static bool SpinAvailable(const LocalMoment& now, std::optional<int> lastPrizeDay);
    // Until the local midnight that opens the next spin (a day of 24 hours); 0 when a spin is waiting.
    static int64_t SecondsUntilNextSpin(const LocalMoment& now, std::optional<int> lastPrizeDay);
    // "5:07:09" under a day, "2 days" beyond.
    static std::string FormatWait(int64_t seconds);
};

}  // namespace game
