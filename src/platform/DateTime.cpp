/*
 * Turns local dates and times into fixed text and day counts, and back. The parsers check the
 * separators first, then the digits, then the ranges, and write the result only after all of that
 * passed. The day-count formulas start the year in March, so the leap day comes last and one
 * expression covers the month lengths. The current time comes from a replaceable source kept in
 * the current EngineContext, so a context must exist before Now or SetNowSource is called.
 */
#include "platform/DateTime.h"

#include <cstdio>
#include <ctime>

#include "platform/EngineContext.h"

namespace lumora {

namespace {
std::function<DateTime()>& Source() {
    return EngineContext::Current().Get<std::function<DateTime()>>(EngineContext::Part::Now);
}

// Overwrites out even when it fails, which is why the callers read into a local DateTime. Digits
// alone are accepted: "07" gives 7, "+7" fails.
bool ReadNumber(const std::string& text, size_t at, size_t digits, int& out) {
    out = 0;
    for (size_t i = at; i < at + digits; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}
}  // namespace

DateTime DateTime::Now() {
    if (Source()) return Source()();
    return SystemNow();
}

void DateTime::SetNowSource(std::function<DateTime()> source) { Source() = std::move(source); }

DateTime DateTime::SystemNow() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    DateTime d;
    d.year = local.tm_year + 1900;
    d.month = local.tm_mon + 1;
    d.day = local.tm_mday;
    d.hour = local.tm_hour;
    d.minute = local.tm_min;
    d.second = local.tm_sec;
    return d;
}

std::string DateTime::ToText() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

bool DateTime::FromText(const std::string& text, DateTime& out) {
    // Exactly "YYYY-MM-DD HH:MM:SS".
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return false;
    DateTime d;
    if (!ReadNumber(text, 0, 4, d.year) || !ReadNumber(text, 5, 2, d.month) || !ReadNumber(text, 8, 2, d.day) ||
        !ReadNumber(text, 11, 2, d.hour) || !ReadNumber(text, 14, 2, d.minute) || !ReadNumber(text, 17, 2, d.second))
        return false;
    // The time fields need no lower check, as ReadNumber cannot produce a negative number.
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysInMonth(d.year, d.month) || d.hour > 23 ||
        d.minute > 59 || d.second > 59)
        return false;
    out = d;
    return true;
}

std::string DateTime::DateText() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

bool DateTime::FromDateText(const std::string& text, DateTime& out) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    DateTime d;
    if (!ReadNumber(text, 0, 4, d.year) || !ReadNumber(text, 5, 2, d.month) || !ReadNumber(text, 8, 2, d.day))
        return false;
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysInMonth(d.year, d.month)) return false;
    out = d;
    return true;
}

// The proleptic Gregorian day count of the civil-calendar algorithms (eras of 400 years).
long long DateTime::DayNumber() const {
    // January and February belong to the previous March-based year, as its months 10 and 11. For
    // 1970-01-01 this gives y 1969, era 4, yoe 369, doy 306 and doe 135080, and the sum comes out
    // as day 0.
    const long long y = month <= 2 ? year - 1 : year;
    // Integer division rounds toward zero, so negative years are shifted first to round down: y =
    // -1 gives era -1 and yoe 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

DateTime DateTime::FromDayNumber(long long days) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long doe = days - era * 146097;
    // Takes out the leap days before dividing, so that the last day of a leap year stays in its
    // year: doe 1460 gives 1459 / 365 = 3, not 4.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    DateTime d;
    d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March as 0, so 10 and 11 are January and February, which the next line
    // moves into the following calendar year.
    d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    d.year = static_cast<int>(yoe + era * 400 + (d.month <= 2 ? 1 : 0));
    return d;
}

int DateTime::Weekday() const {
    const long long n = DayNumber() + 3;  // 1970-01-01 was a Thursday
    // The second remainder keeps dates before 1970 in range: 1969-12-28 is day -4, so n is -1 and
    // the result is 6, a Sunday.
    return static_cast<int>(((n % 7) + 7) % 7);
}

bool DateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Guards the table index below; a month that does not exist has no days.
    if (m < 1 || m > 12) return 0;
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

DateTime DateTime::NextDay() const {
    DateTime d = *this;
    if (++d.day > DaysInMonth(d.year, d.month)) {
        d.day = 1;
        if (++d.month > 12) {
            d.month = 1;
            ++d.year;
        }
    }
    return d;
}

int DateTime::CompareDate(const DateTime& a, const DateTime& b) {
    if (a.year != b.year) return a.year < b.year ? -1 : 1;
    if (a.month != b.month) return a.month < b.month ? -1 : 1;
    if (a.day != b.day) return a.day < b.day ? -1 : 1;
    return 0;
}

std::string DateTime::FileStamp() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d-%02d-%02d-%02d", year, month, day, hour, minute, second);
    return buf;
}

}  // namespace lumora
