/*
 * Turns local clock time into a day number and a second of the day, and works out from these
 * whether the daily spin is open and how long is left. Only the clock class reads the system time;
 * the spin rules work from their arguments alone.
 */
#include "game/progression/DailySpinCalendar.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "engine/i18n/Translations.h"

namespace game {

LocalMoment SystemDailyClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    LocalMoment moment;
    moment.day = DailySpinCalendar::DayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    // A leap second can read 60; the cap keeps the result at 86399 or less.
    moment.secondOfDay = local.tm_hour * 3600 + local.tm_min * 60 + std::min(local.tm_sec, 59);
    return moment;
}

// Howard Hinnant's days-from-civil: exact for every Gregorian date, no table.
int DailySpinCalendar::DayNumber(int year, int month, int day) {
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // Years are counted from March here, so the leap day falls last: 1 March is dayOfYear 0 and 1
    // January is 306.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

bool DailySpinCalendar::SpinAvailable(const LocalMoment& now, std::optional<int> lastPrizeDay) {
    return !lastPrizeDay || now.day > *lastPrizeDay;
}

int64_t DailySpinCalendar::SecondsUntilNextSpin(const LocalMoment& now, std::optional<int> lastPrizeDay) {
    if (SpinAvailable(now, lastPrizeDay)) return 0;
    // With the prize taken today and the time 23:00 (82800), the wait is 1 x 86400 - 82800 = 3600.
    const int64_t days = static_cast<int64_t>(*lastPrizeDay) + 1 - now.day;
    return days * SecondsPerDay - now.secondOfDay;
}

std::string DailySpinCalendar::FormatWait(int64_t seconds) {
    if (seconds > SecondsPerDay) {
        // Rounds up: 86401 seconds show as 2 days, while exactly 86400 fall through to 24:00:00.
        const int64_t days = (seconds + SecondsPerDay - 1) / SecondsPerDay;
        return engine::TrNFormat("{} day", "{} days", static_cast<unsigned long>(days), days);
    }
    const int64_t s = std::max<int64_t>(seconds, 0);
    // Translators: the time left as hours, minutes and seconds; write it as your clocks do.
    return engine::TrFormat("{}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
}

}  // namespace game

