#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace lumora {

// The desktop's stand-in for delivery of analytics: every event either service was given is
// appended to an outbox table of the settings database, with its values' names, types and
// values exactly as sent. `lumora --analytics` prints it.
class AnalyticsOutbox {
public:
    struct Value {
        std::string name;
        std::string type;  // "int32", "int64" or "string"
        std::string value;
    };
    struct Event {
        std::int64_t id = 0;
        std::string service;  // "engine" or "app"
        std::string name;
        std::string time;     // local time, "YYYY-MM-DD HH:MM:SS"
        std::vector<Value> values;
    };

    // Appends one event (and its values) in one transaction; false and a warning on failure.
    static bool Append(const std::string& service, const std::string& name, const std::vector<Value>& values);
    // Every event in the order it was appended.
    static std::vector<Event> ReadAll();
    // One line per event; says so when the outbox is empty.
    static void Print(std::ostream& out);

private:
    static bool EnsureTables();
};

}  // namespace lumora
