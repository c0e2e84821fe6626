#include "catalogue/SavedProgressCheck.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/LevelsParser.h"
#include "catalogue/SettingsKeys.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/PrintableText.h"
#include "platform/storage/SettingsStore.h"

namespace lumora {

namespace {

namespace K = SettingsKeys;
using Kind = SettingsStore::Kind;

// Both bounds are inclusive. The fallback serves only values of the wrong kind; a number out of
// range moves to the nearest bound, so a LevelReward of 9 becomes 5 while text there becomes 0.
struct Rule {
    const char* key;
    std::int64_t low, high, fallback;
};

// As an upper bound this means no limit, since no stored integer can exceed it.
constexpr std::int64_t kMax = INT64_MAX;

// Keys the game reads as integers; a missing key is left to its first-start code.
const Rule kRules[] = {
    {K::Coins, 0, kMax, K::DefaultCoins},
    {K::BonusWordsRequired, 1, kMax, K::DefaultBonusWordsRequired},
    {K::BonusWordsCollected, 0, kMax, K::DefaultBonusWordsCollected},
    {K::BonusCoinsAmount, 0, kMax, K::DefaultBonusCoinsAmount},
    {K::LastLevelSolved, 0, 1, 0},
    {K::ExtraWordsFoundCount, 0, kMax, 0},
    {K::ShuffleUsed, 0, kMax, 0},
    {K::HintUsed, 0, kMax, 0},
    {K::SoundOn, 0, 1, 1},
    {K::MusicOn, 0, 1, 1},
    {K::AppStartedNumber, 0, kMax, 0},
    {K::AlreadyRated, 0, 1, 0},
    {K::LevelReward, 0, 5, 0},
    {K::NotificationsSet, 0, 1, 0},
    {K::DailyStreak, 0, INT32_MAX, 0},
};

// Stored text may hold anything: shown escaped, and shortened.
std::string Shown(const std::string& raw) {
    // The cut at 40 counts raw bytes and comes before escaping, so the escaped text may be longer.
    return "\"" + PrintableText::Of(raw.substr(0, 40)) + (raw.size() > 40 ? "...\"" : "\"");
}

// The warning must come before the write, or it would show the new value as the one found. Saving
// is left to the caller.
void Repaired(SettingsStore& store, const char* key, std::int64_t value, const std::string& why) {
    Log::Warning(std::string("Saved progress repaired: ") + key + " was " + Shown(store.RawText(key)) + ", set to " +
                 std::to_string(value) + " (" + why + ")");
    store.SetInt(key, value);
}

// Every level in catalogue order until fn returns false.
template <class Fn>
void EachLevel(const LevelsParser& parser, Fn fn) {
    // The order, pack then world then level, matches the tuple comparison in StarsBefore; the
    // return leaves all three loops at once.
    for (int p = 0; p < parser.PackCount(); ++p)
        for (int w = 0; w < parser.WorldCount(p); ++w)
            for (int l = 0; l < parser.LevelCount(p, w); ++l)
                if (!fn(p, w, l)) return;
}

// A first finish is worth one star per word of the level.
std::int64_t Words(const LevelsParser& parser, int p, int w, int l) {
    return static_cast<std::int64_t>(parser.LevelList(p, w, l, "words").size());
}

}  // namespace

int SavedProgressCheck::CheckCounters(SettingsStore& store) {
    int repairs = 0;
    for (const Rule& r : kRules) {
        const Kind kind = store.KindOf(r.key);
        if (kind == Kind::Missing) continue;
        if (kind != Kind::Int) {
            Repaired(store, r.key, r.fallback, "not a number");
            ++repairs;
            continue;
        }
        const std::int64_t v = store.GetInt(r.key);
        if (v < r.low || v > r.high) {
            Repaired(store, r.key, std::clamp(v, r.low, r.high), "out of range");
            ++repairs;
        }
    }
    if (const Kind kind = store.KindOf(K::VremeQuit); kind != Kind::Missing && kind != Kind::Text) {
        Log::Warning(std::string("Saved progress repaired: ") + K::VremeQuit + " was " + Shown(store.RawText(K::VremeQuit)) +
                     ", removed (not a date)");
        store.DeleteKey(K::VremeQuit);
        ++repairs;
    }
    repairs += CheckDaily(store, DateTime::Now());
    if (repairs) store.Save();
    return repairs;
}

int SavedProgressCheck::CheckDaily(SettingsStore& store, const DateTime& today) {
    int repairs = 0;
    const auto removed = [&](const char* key, const std::string& why) {
        Log::Warning(std::string("Saved progress repaired: ") + key + " was " + Shown(store.RawText(key)) + ", removed (" +
                     why + ")");
        store.DeleteKey(key);
        ++repairs;
    };
    // Solved days: real dates, none after today, a year at most (the latest kept).
    constexpr std::size_t kKeptDays = 366;
    std::vector<std::string> days;
    if (const Kind kind = store.KindOf(K::DailySolvedDays); kind != Kind::Missing) {
        const std::string raw = store.RawText(K::DailySolvedDays);
        bool dropped = kind != Kind::Text || raw.size() > kKeptDays * 11;
        if (!dropped) {
            for (const std::string& day : LevelsParser::SplitList(raw)) {
                DateTime d;
                if (DateTime::FromDateText(day, d) && DateTime::CompareDate(d, today) <= 0) days.push_back(day);
                else dropped = true;
            }
        }
        if (days.size() > kKeptDays) {
            days.erase(days.begin(), days.end() - kKeptDays);
            dropped = true;
        }
        if (dropped) {
            std::string kept;
            for (const std::string& d : days) kept += (kept.empty() ? "" : ",") + d;
            Log::Warning(std::string("Saved progress repaired: ") + K::DailySolvedDays + " was " + Shown(raw) + ", set to " +
                         Shown(kept) + " (days that are no dates or after today left out)");
            store.SetString(K::DailySolvedDays, kept);
            ++repairs;
        }
    }
    // The last solved day: a real date, not after today. A day ahead of the clock falls back to
    // the latest solved day that is not, or to none, and the streak goes with it.
    if (const Kind kind = store.KindOf(K::DailyLastSolved); kind != Kind::Missing) {
        DateTime last;
        const bool isDate = kind == Kind::Text && DateTime::FromDateText(store.RawText(K::DailyLastSolved), last);
        if (!isDate || DateTime::CompareDate(last, today) > 0) {
            const std::string why = isDate ? "after today, " + today.DateText() : "not a date";
            if (!days.empty()) {
                Log::Warning(std::string("Saved progress repaired: ") + K::DailyLastSolved + " was " +
                             Shown(store.RawText(K::DailyLastSolved)) + ", set to " + days.back() + " (" + why +
                             "; the latest solved day)");
                store.SetString(K::DailyLastSolved, days.back());
                ++repairs;
            } else {
                removed(K::DailyLastSolved, why);
                if (store.GetInt(K::DailyStreak) != 0) Repaired(store, K::DailyStreak, 0, "no solved day is known");
            }
        }
    }
    // Found words: a few puzzles' worth of short words; anything far larger is no record of ours
    // and would be rewritten whole on every word found.
    if (const Kind kind = store.KindOf(K::DailyProgress); kind != Kind::Missing) {
        if (kind != Kind::Text) removed(K::DailyProgress, "not text");
        else if (store.RawText(K::DailyProgress).size() > kMaxDailyProgressBytes)
            removed(K::DailyProgress, "larger than " + std::to_string(kMaxDailyProgressBytes) + " bytes");
    }
    return repairs;
}

// The given level itself is not counted. If the first three levels have 3, 4 and 5 words, (0, 0,
// 2) gives 7 and (0, 0, 0) gives 0.
std::int64_t SavedProgressCheck::StarsBefore(const LevelsParser& parser, int pack, int world, int level) {
    std::int64_t stars = 0;
    EachLevel(parser, [&](int p, int w, int l) {
        if (std::tie(p, w, l) >= std::tie(pack, world, level)) return false;
        stars += Words(parser, p, w, l);
        return true;
    });
    return stars;
}

int SavedProgressCheck::CheckProgress(SettingsStore& store, const LevelsParser& parser) {
    if (parser.PackCount() == 0) return 0;
    int repairs = 0;
    const Kind starsKind = store.KindOf(K::Stars);
    const bool starsKnown = starsKind == Kind::Int && store.GetInt(K::Stars) >= 0;
    const char* keys[] = {K::LastUnlockedPack, K::LastUnlockedWorld, K::LastUnlockedLevel};

    bool positionKnown = true;
    // Text where a number belongs is as unknown as a bad row: read as 0 it would send the player back.
    for (const char* key : keys) {
        const Kind kind = store.KindOf(key);
        positionKnown &= kind == Kind::Int || kind == Kind::Missing;
    }
    if (!positionKnown) {
        // The level from the stars: the first one whose first finish the stars do not cover.
        int at[3] = {0, 0, 0};
        std::int64_t left = starsKnown ? store.GetInt(K::Stars) : 0;
        EachLevel(parser, [&](int p, int w, int l) {
            at[0] = p, at[1] = w, at[2] = l;
            const std::int64_t words = Words(parser, p, w, l);
            if (left < words) return false;
            left -= words;
            return true;
        });
        for (int i = 0; i < 3; ++i)
            if (store.KindOf(keys[i]) != Kind::Int || store.GetInt(keys[i]) != at[i]) {
                Repaired(store, keys[i], at[i], starsKnown ? "the level the stars reach" : "not a number");
                ++repairs;
            }
    }

    // Clamped to the catalogue, outermost first, so each bound is the real one.
    const std::int64_t pack = store.GetInt(K::LastUnlockedPack);
    const std::int64_t packFixed = std::clamp<std::int64_t>(pack, 0, parser.PackCount() - 1);
    const std::int64_t world = store.GetInt(K::LastUnlockedWorld);
    const std::int64_t worldFixed =
        std::clamp<std::int64_t>(world, 0, std::max(0, parser.WorldCount(static_cast<int>(packFixed)) - 1));
    const std::int64_t level = store.GetInt(K::LastUnlockedLevel);
    const std::int64_t levelFixed = std::clamp<std::int64_t>(
        level, 0, std::max(0, parser.LevelCount(static_cast<int>(packFixed), static_cast<int>(worldFixed)) - 1));
    const std::int64_t fixed[] = {packFixed, worldFixed, levelFixed};
    const std::int64_t found[] = {pack, world, level};
    for (int i = 0; i < 3; ++i)
        if (store.HasKey(keys[i]) && found[i] != fixed[i]) {
            Repaired(store, keys[i], fixed[i], "outside the catalogue");
            ++repairs;
        }

    const std::int64_t earned =
        StarsBefore(parser, static_cast<int>(packFixed), static_cast<int>(worldFixed), static_cast<int>(levelFixed));
    if (starsKind != Kind::Missing && !starsKnown) {
        Repaired(store, K::Stars, earned, "derived from the unlocked level");
        ++repairs;
    }
    if (repairs) store.Save();
    return repairs;
}

}  // namespace lumora
