#pragma once
#include <functional>
#include <string>

namespace lumora {

// Local calendar date and time.
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    static DateTime Now();  // through the installed source (tests inject a fixed clock)
    static void SetNowSource(std::function<DateTime()> source);  // nullptr restores the system clock
    static DateTime SystemNow();

    // Fixed machine-independent text form "YYYY-MM-DD HH:MM:SS".
    std::string ToText() const;
    // Parses ToText's form; false on anything else.
    static bool FromText(const std::string& text, DateTime& out);
    // The calendar date alone, "YYYY-MM-DD"; FromDateText reads exactly that form of a real
    // date (time 00:00:00), false on anything else.
    std::string DateText() const;
    static bool FromDateText(const std::string& text, DateTime& out);
    // Days since 1970-01-01 (negative before it), and back: steps of whole calendar days.
    long long DayNumber() const;
    static DateTime FromDayNumber(long long days);
    // 0 Monday to 6 Sunday.
    int Weekday() const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    DateTime NextDay() const;  // the calendar day after, time kept
    bool SameDay(const DateTime& o) const { return year == o.year && month == o.month && day == o.day; }
    // Compares the calendar date only: <0, 0, >0.
    static int CompareDate(const DateTime& a, const DateTime& b);
    // "yyyy-MM-dd-HH-mm-ss" style stamp for file names.
    std::string FileStamp() const;
};

}  // namespace lumora
