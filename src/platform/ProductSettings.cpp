/*
 * Parses "key = value" text into a string map and answers lookups from it, as text or as a number.
 * The map is fetched from the current engine context on each access, so loads and lookups see the
 * settings of whichever context is current. Load reads a file and passes its text to LoadFromText.
 * Loading adds or overwrites keys and leaves the others in place; Clear empties the map.
 */
#include "platform/ProductSettings.h"

#include <cstdlib>

#include "platform/EngineContext.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace lumora {

namespace {
using Values_ = std::map<std::string, std::string>;
Values_& Values() { return EngineContext::Current().Get<Values_>(EngineContext::Part::ProductSettings); }

// '\r' counts as blank, so files with CRLF line ends give the same values.
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}
}  // namespace

bool ProductSettings::Load(const std::string& path) {
    std::optional<std::string> text = Resources::ReadFile(path);
    if (!text) {
        Log::Warning("Cannot read product settings " + path);
        return false;
    }
    LoadFromText(*text);
    return true;
}

void ProductSettings::LoadFromText(const std::string& text) {
    size_t start = 0;
    int lineNo = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        // '#' starts a comment only at the start of a line: values (links) may hold one.
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') {
            if (end == text.size()) break;
            continue;
        }
        // The first '=' splits the line, so "a = b=c" stores "b=c" under "a". A line "a =" stores
        // an empty value, which Get returns in place of its fallback.
        const size_t eq = trimmed.find('=');
        if (eq == std::string::npos || Trim(trimmed.substr(0, eq)).empty()) {
            Log::Warning("Product settings line " + std::to_string(lineNo) + " is not 'key = value'");
        } else {
            Values()[Trim(trimmed.substr(0, eq))] = Trim(trimmed.substr(eq + 1));
        }
        if (end == text.size()) break;
    }
}

std::string ProductSettings::Get(const std::string& key, const std::string& fallback) {
    auto it = Values().find(key);
    return it == Values().end() ? fallback : it->second;
}

int ProductSettings::GetInt(const std::string& key, int fallback) {
    auto it = Values().find(key);
    if (it == Values().end()) return fallback;
    char* end = nullptr;
    const long v = std::strtol(it->second.c_str(), &end, 10);
    // The whole value must be a number: "12" gives 12, "12px" the fallback.
    if (end == it->second.c_str() || *end != '\0') return fallback;
    return static_cast<int>(v);
}

// Nothing is trimmed here, so the key must match later lookups exactly.
void ProductSettings::Set(const std::string& key, const std::string& value) { Values()[key] = value; }

void ProductSettings::Clear() { Values().clear(); }

}  // namespace lumora
