#include "catalogue/ProgressBackup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <tuple>

#include "catalogue/SettingsKeys.h"
#include "platform/DateTime.h"
#include "platform/Resources.h"
#include "platform/Utf8.h"
#include "platform/storage/SettingsStore.h"

namespace lumora {

namespace {

namespace K = SettingsKeys;

constexpr const char* kHeader = "lumora progress ";
constexpr const char* kCheck = "check=";

std::uint64_t Fnv1a(const char* data, std::size_t n) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i < n; ++i) {
        h ^= static_cast<unsigned char>(data[i]);
        h *= 0x100000001b3ull;
    }
    return h;
}

std::string Hex(std::uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

bool NeedsEscape(unsigned char c) { return c == '%' || c == '=' || c < 0x20 || c == 0x7F; }

std::string Escape(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (NeedsEscape(c)) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The escaped text back; nothing when an escape is malformed or the result is no clean text.
std::optional<std::string> Unescape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        if (i + 2 >= s.size()) return std::nullopt;
        const int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

bool GoodKey(const std::string& key) {
    // "check" names the closing line, never a setting.
    if (key.empty() || key.size() > ProgressBackup::kMaxKeyChars || key == "check") return false;
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

bool HasControl(const std::string& s) {
    for (unsigned char c : s)
        if ((c < 0x20 && c != '\t') || c == 0x7F) return true;
    return false;
}

std::string Line(std::size_t n) { return "line " + std::to_string(n) + ": "; }

// The progress keys' ranges, as the game's own load check holds them.
std::string CheckRanges(const ProgressBackup::Settings& settings) {
    struct Range {
        const char* key;
        std::int64_t low, high;
    };
    const Range ints[] = {
        {K::Stars, 0, INT64_MAX},          {K::Coins, 0, INT64_MAX},           {K::LastUnlockedPack, 0, 1000},
        {K::LastUnlockedWorld, 0, 1000},   {K::LastUnlockedLevel, 0, 1000},    {K::DailyStreak, 0, INT32_MAX},
        {K::BonusWordsRequired, 1, INT64_MAX}, {K::BonusWordsCollected, 0, INT64_MAX},
    };
    for (const Range& r : ints) {
        auto it = settings.find(r.key);
        if (it == settings.end()) continue;
        if (!it->second.isInt) return std::string(r.key) + " is not a number";
        if (it->second.i < r.low || it->second.i > r.high)
            return std::string(r.key) + " is " + std::to_string(it->second.i) + ", outside " + std::to_string(r.low) +
                   " to " + std::to_string(r.high);
    }
    for (const char* key : {K::Stars, K::LastUnlockedPack, K::LastUnlockedWorld, K::LastUnlockedLevel})
        if (!settings.count(key)) return std::string("it holds no ") + key + ": not a whole progress";
    if (auto it = settings.find(K::DailyLastSolved); it != settings.end()) {
        DateTime d;
        if (it->second.isInt || !DateTime::FromDateText(it->second.s, d)) return std::string(K::DailyLastSolved) + " is not a date";
        if (DateTime::CompareDate(d, DateTime::Now()) > 0)
            return std::string(K::DailyLastSolved) + " is " + it->second.s + ", after today";
    }
    return "";
}

}  // namespace

ProgressBackup::Settings ProgressBackup::Read(const SettingsStore& store) {
    Settings out;
    for (const std::string& key : store.Keys()) {
        const SettingsStore::Kind kind = store.KindOf(key);
        if (!GoodKey(key)) continue;
        if (kind == SettingsStore::Kind::Int) out[key] = Value{true, store.GetInt(key), ""};
        else if (kind == SettingsStore::Kind::Text) out[key] = Value{false, 0, store.GetString(key)};
    }
    return out;
}

std::string ProgressBackup::Export(const SettingsStore& store) {
    std::string text = std::string(kHeader) + std::to_string(kVersion) + "\n";
    for (const auto& [key, v] : Read(store))
        text += key + (v.isInt ? "=i:" + std::to_string(v.i) : "=t:" + Escape(v.s)) + "\n";
    return text + kCheck + Hex(Fnv1a(text.data(), text.size())) + "\n";
}

std::string ProgressBackup::Parse(const std::string& text, Settings& out) {
    out.clear();
    if (text.size() > kMaxFileBytes) return "it is larger than " + std::to_string(kMaxFileBytes) + " bytes";
    if (text.rfind(kHeader, 0) != 0) return "it is not a Lumora progress file (no \"lumora progress\" first line)";
    if (!Utf8::Valid(text)) return "it holds text that is not UTF-8";
    // The check line closes the file; everything before it is what it sums.
    const std::size_t checkAt = text.rfind(std::string("\n") + kCheck);
    if (checkAt == std::string::npos) return "it has no check line: it may be cut short";
    const std::string sum = text.substr(checkAt + 1 + std::strlen(kCheck));
    if (sum != Hex(Fnv1a(text.data(), checkAt + 1)) + "\n")
        return "its check does not match: the file is damaged or was edited";

    Settings read;
    std::size_t lineNo = 0, start = 0;
    while (start <= checkAt) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        if (lineNo == 1) {
            const std::string v = line.substr(std::strlen(kHeader));
            int version = 0;
            const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), version);
            if (ec != std::errc() || p != v.data() + v.size() || version < 1)
                return Line(1) + "the format version \"" + v.substr(0, 16) + "\" is not a number";
            if (version > kVersion)
                return "it was made by a newer Lumora (format " + std::to_string(version) + "); this one reads format " +
                       std::to_string(kVersion) + " and older";
            continue;
        }
        if (read.size() >= kMaxSettings) return "it holds more than " + std::to_string(kMaxSettings) + " settings";
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos || eq + 3 > line.size() || line[eq + 2] != ':')
            return Line(lineNo) + "not KEY=i:NUMBER or KEY=t:TEXT";
        const std::string key = line.substr(0, eq);
        if (!GoodKey(key)) return Line(lineNo) + "a key of other characters than letters, digits and _, or too long";
        if (read.count(key)) return Line(lineNo) + key + " appears twice";
        const char type = line[eq + 1];
        const std::string raw = line.substr(eq + 3);
        Value v;
        if (type == 'i') {
            const auto [p, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), v.i);
            if (raw.empty() || ec != std::errc() || p != raw.data() + raw.size())
                return Line(lineNo) + key + " is not a whole number of 64 bits";
        } else if (type == 't') {
            if (raw.size() > 3 * kMaxTextBytes) return Line(lineNo) + key + " is longer than " + std::to_string(kMaxTextBytes) + " bytes";
            std::optional<std::string> s = Unescape(raw);
            if (!s) return Line(lineNo) + key + " has a malformed %-escape";
            if (s->size() > kMaxTextBytes) return Line(lineNo) + key + " is longer than " + std::to_string(kMaxTextBytes) + " bytes";
            if (!Utf8::Valid(*s) || HasControl(*s)) return Line(lineNo) + key + " holds control bytes or text that is not UTF-8";
            v.isInt = false;
            v.s = std::move(*s);
        } else {
            return Line(lineNo) + "the type of " + key + " is neither i nor t";
        }
        read.emplace(key, std::move(v));
    }
    if (std::string bad = CheckRanges(read); !bad.empty()) return bad;
    out = std::move(read);
    return "";
}

ProgressBackup::Summary ProgressBackup::Summarise(const Settings& settings) {
    const auto get = [&](const char* key) {
        auto it = settings.find(key);
        return it != settings.end() && it->second.isInt ? it->second.i : 0;
    };
    Summary s;
    s.stars = get(K::Stars);
    s.coins = get(K::Coins);
    s.streak = get(K::DailyStreak);
    s.pack = get(K::LastUnlockedPack);
    s.world = get(K::LastUnlockedWorld);
    s.level = get(K::LastUnlockedLevel);
    return s;
}

std::vector<std::string> ProgressBackup::Changes(const Summary& now, const Summary& in) {
    std::vector<std::string> lines;
    const auto figure = [&](const char* name, std::int64_t a, std::int64_t b) {
        if (a != b) lines.push_back(std::string(name) + ": " + std::to_string(a) + " -> " + std::to_string(b));
    };
    figure("Stars", now.stars, in.stars);
    const auto place = [](const Summary& s) {
        return "pack " + std::to_string(s.pack + 1) + ", world " + std::to_string(s.world + 1) + ", level " +
               std::to_string(s.level + 1);
    };
    if (std::tie(now.pack, now.world, now.level) != std::tie(in.pack, in.world, in.level))
        lines.push_back("Position: " + place(now) + " -> " + place(in));
    figure("Coins", now.coins, in.coins);
    figure("Daily streak", now.streak, in.streak);
    return lines;
}

bool ProgressBackup::MovesBack(const Summary& now, const Summary& in) {
    return in.stars < now.stars || in.coins < now.coins || in.streak < now.streak ||
           std::tie(in.pack, in.world, in.level) < std::tie(now.pack, now.world, now.level);
}

bool ProgressBackup::Apply(SettingsStore& store, const Settings& settings) {
    {
        SettingsStore::Batch whole(SettingsStore::Durability::SurvivesPowerCut);
        store.DeleteAll();
        for (const auto& [key, v] : settings) {
            if (v.isInt) store.SetInt(key, v.i);
            else store.SetString(key, v.s);
        }
    }
    return !store.unsaved();
}

std::string ProgressBackup::WriteFile(const std::string& path, const std::string& text) {
    // Written beside the target and renamed over it: a full disk leaves the old file whole.
    const std::string temporary = path + ".part";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return std::strerror(errno);
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int err = errno;
            ::close(fd);
            ::unlink(temporary.c_str());
            return std::strerror(err);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temporary.c_str());
        return std::strerror(err);
    }
    return "";
}

std::string ProgressBackup::ReadFile(const std::string& path, std::string& text) {
    std::string why;
    std::optional<std::string> read = Resources::ReadFile(path, kMaxFileBytes, &why);
    if (!read) return why;
    text = std::move(*read);
    return "";
}

}  // namespace lumora
