#include "LevelGenerator.h"

#include <algorithm>
#include <cmath>

#include "ThemeNames.h"

namespace levelgen {

namespace {

constexpr std::size_t kSamplesPerLevel = 300;
constexpr int kEarlyThreeLetterLevels = 3;  // only the very first levels use three letters
// The first pack brings in one wheel size at a time: three letters to start, four through the
// first world, five from the middle of the second world on.
constexpr int kFiveLetterWorld = 1;
constexpr int kFiveLetterFrom = 7;  // the plain level of that world where five-letter wheels begin
constexpr int kDailyPack = 6;  // daily puzzles are scored like the last pack's levels

std::vector<std::string> Without(const std::vector<std::string>& all, const std::vector<std::string>& a,
                                 const std::vector<std::string>& b) {
    std::vector<std::string> out;
    for (const std::string& w : all)
        if (std::find(a.begin(), a.end(), w) == a.end() && std::find(b.begin(), b.end(), w) == b.end())
            out.push_back(w);
    return out;
}

// Length decides first and the alphabet breaks ties, so the order is fixed for distinct words.
bool ShorterFirst(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

}  // namespace

LevelGenerator::LevelGenerator(const WheelIndex& index, std::uint64_t seed) : index_(index), rng_(seed) {}

// On failure `out` keeps the packs finished so far, while the pack in progress is dropped.
bool LevelGenerator::Generate(const Shape& shape, Catalogue& out, std::string& error) {
    out.packs.clear();
    for (int p = 0; p < shape.packs; ++p) {
        GeneratedPack pack;
        pack.name = ThemeNames::PackName(p);
        for (int w = 0; w < shape.worlds; ++w) {
            GeneratedWorld world;
            world.title = ThemeNames::WorldTitle(p, w);
            const std::vector<Plan> plans = PlanWorld(p, w, shape);
            for (std::size_t l = 0; l < plans.size(); ++l) {
                Choice choice;
                const bool found = plans[l].bonus ? ChooseBonus(plans[l], choice) : ChooseNormal(plans[l], choice);
                if (!found) {
                    error = "no wheel left for pack " + std::to_string(p) + ", world " + std::to_string(w) +
                            ", level " + std::to_string(l) + " (" + std::to_string(plans[l].letters) +
                            " letters" + (plans[l].bonus ? ", bonus" : "") + ")";
                    return false;
                }
                // Recorded before the next level is chosen: the wheel is then barred for the rest
                // of the run, and its targets rank and score worse.
                usedWheels_.insert(choice.wheelKey);
                for (const std::string& t : choice.targets) ++targetUses_[t];
                world.levels.push_back(MakeLevel(plans[l], choice));
                const int wheel = static_cast<int>(world.levels.back().letters.size());
                // A bonus level counts its late letter as well, so a wheel of 5 raises the world's
                // maximum to 6.
                world.maxLetters = std::max(world.maxLetters, wheel + (plans[l].bonus ? 1 : 0));
            }
            pack.worlds.push_back(std::move(world));
        }
        out.packs.push_back(std::move(pack));
    }
    return true;
}

// Adds to what this generator already recorded and leaves its random state alone, so it must run
// before the first level is made.
void LevelGenerator::ContinueAfter(const LevelGenerator& earlier) {
    usedWheels_.insert(earlier.usedWheels_.begin(), earlier.usedWheels_.end());
    for (const auto& [word, uses] : earlier.targetUses_) targetUses_[word] += uses;
}

bool LevelGenerator::GenerateDaily(const DailyShape& shape, std::vector<GeneratedLevel>& out, std::string& error) {
    out.clear();
    for (int i = 0; i < shape.puzzles; ++i) {
        const DayShape& day = shape.week[static_cast<std::size_t>((shape.firstWeekday + i) % 7)];
        Plan plan;
        plan.pack = kDailyPack;
        plan.letters = day.letters;
        plan.cap = day.minTargets + static_cast<int>(rng_.Below(static_cast<std::uint32_t>(day.maxTargets - day.minTargets + 1)));
        plan.minTargets = day.minTargets;
        Choice choice;
        if (!ChooseNormal(plan, choice)) {
            error = "no wheel left for daily puzzle " + std::to_string(i) + " (" + std::to_string(plan.letters) +
                    " letters)";
            return false;
        }
        usedWheels_.insert(choice.wheelKey);
        for (const std::string& t : choice.targets) ++targetUses_[t];
        out.push_back(MakeLevel(plan, choice));
    }
    return true;
}

std::vector<LevelGenerator::Plan> LevelGenerator::PlanWorld(int pack, int world, const Shape& shape) {
    const PackRamp& ramp = PackRamp::For(pack);
    std::vector<Plan> plans(static_cast<std::size_t>(shape.levels));
    for (Plan& plan : plans) plan.pack = pack;

    for (int start = 0; start < shape.levels; start += kBonusEvery) {
        // Never the opening levels of a run: the bonus comes as a treat along the way.
        const int at = start + kBonusEvery / 2 + static_cast<int>(rng_.Below(kBonusEvery / 2));
        if (at < shape.levels) plans[static_cast<std::size_t>(at)].bonus = true;
    }

    // Later worlds of a pack lean to the larger wheel; within a world wheels only grow.
    const double share = shape.worlds > 1
                             ? ramp.largeFirst + (ramp.largeLast - ramp.largeFirst) * world / (shape.worlds - 1)
                             : ramp.largeFirst;
    const int normal = static_cast<int>(std::count_if(plans.begin(), plans.end(), [](const Plan& p) { return !p.bonus; }));
    const int large = ramp.minLetters == ramp.maxLetters ? normal : static_cast<int>(std::lround(normal * share));
    int index = 0;
    int maxWheel = ramp.minLetters;
    for (Plan& plan : plans) {
        if (plan.bonus) continue;
        plan.letters = index >= normal - large ? ramp.maxLetters : ramp.minLetters;
        if (pack == 0) {  // three-letter wheels hold few words: just a taste
            if (world == 0 && index < kEarlyThreeLetterLevels) plan.letters = 3;
            else if (world > kFiveLetterWorld || (world == kFiveLetterWorld && index >= kFiveLetterFrom)) plan.letters = 5;
            else plan.letters = 4;
        }
        maxWheel = std::max(maxWheel, plan.letters);
        ++index;
    }

    const double rise = static_cast<double>(world + 1) / shape.worlds;
    const int worldCap = ramp.minTargets + static_cast<int>(std::ceil((ramp.maxTargets - ramp.minTargets) * rise));
    for (Plan& plan : plans) {
        // A bonus wheel plus its extra letter stays within the world's largest wheel.
        if (plan.bonus) plan.letters = std::max(3, maxWheel - 1);
        plan.cap = std::max(ramp.minTargets, worldCap - (rng_.Below(3) == 0 ? 1 : 0));
        if (plan.letters == 3) plan.cap = std::min(plan.cap, 3);
    }
    return plans;
}

// Looks a key up in the index once and keeps the answer, since the same keys come back as
// candidates for many levels.
const WheelIndex::Spellable& LevelGenerator::Spell(const std::string& key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) it = cache_.emplace(key, index_.Find(key)).first;
    return it->second;
}

// A small pool is returned whole. A larger one is sampled with replacement, so a key can appear
// twice, which only means it is scored again.
std::vector<std::string> LevelGenerator::SampleKeys(int length) {
    const std::vector<std::string>& pool = index_.PangramKeys(length);
    if (pool.size() <= kSamplesPerLevel) return pool;
    std::vector<std::string> keys;
    keys.reserve(kSamplesPerLevel);
    for (std::size_t i = 0; i < kSamplesPerLevel; ++i)
        keys.push_back(pool[rng_.Below(static_cast<std::uint32_t>(pool.size()))]);
    return keys;
}

// Sizes up to 10 give 0, 11 to 20 give 1 and larger ones 2. Smaller SCOWL sizes hold the more
// common words, so a low tier means a familiar word.
double LevelGenerator::Tier(const std::string& word) const {
    const int size = index_.SizeOf(word);
    return size <= 10 ? 0.0 : size <= 20 ? 1.0 : 2.0;
}

std::vector<std::string> LevelGenerator::PickTargets(const std::vector<std::string>& common,
                                                     std::size_t fullLength, int count) {
    std::vector<std::pair<double, std::string>> ranked;
    for (const std::string& w : common) {
        auto uses = targetUses_.find(w);
        const double used = uses == targetUses_.end() ? 0.0 : uses->second;
        // Low values are picked first. One earlier use adds 1.5, more than a tier step, so a fresh
        // word of tier 1 (1.0 plus jitter) tends to beat a used word of tier 0 (1.5 plus jitter).
        ranked.emplace_back(Tier(w) + 1.5 * used + 0.8 * rng_.Unit(), w);
    }
    std::sort(ranked.begin(), ranked.end());
    std::vector<std::string> picked;
    // The word that uses every letter comes first: players expect one.
    for (const auto& [value, w] : ranked)
        if (w.size() == fullLength) {
            picked.push_back(w);
            break;
        }
    // Without a common word that uses all letters the pick stays empty, and the callers drop the
    // wheel because it misses their minimum.
    if (picked.empty()) return picked;
    for (const auto& [value, w] : ranked) {
        if (static_cast<int>(picked.size()) >= count) break;
        // Skips only the word already placed first, so other full-length words can still join in
        // rank order.
        if (w != picked.front()) picked.push_back(w);
    }
    return picked;
}

// Lower is better. `targets` must not be empty, because the sums are divided by its size.
double LevelGenerator::Score(const Plan& plan, const std::vector<std::string>& targets, std::size_t fullLength,
                             int available) {
    // Starts at the worst tier, and the most familiar full-length target then sets it.
    double pangramTier = 2.0, sum = 0, reuse = 0;
    for (const std::string& t : targets) {
        const double tier = Tier(t);
        sum += tier;
        if (t.size() == fullLength) pangramTier = std::min(pangramTier, tier);
        if (auto it = targetUses_.find(t); it != targetUses_.end()) reuse += it->second;
    }
    const double n = static_cast<double>(targets.size());
    const double pangramWeight = plan.pack <= 1 ? 2.0 : 1.0;  // early packs: everyday words only
    const double shortfall = std::max(0, plan.cap - available);
    // In an early pack, three targets of tiers 0, 0 and 1 with a full-length word of tier 0, one
    // earlier use and no shortfall give 0 + 1/3 + 2/3 = 1 before the jitter. Each word missing to
    // the cap adds a full point.
    return pangramWeight * pangramTier + sum / n + 2.0 * reuse / n + shortfall + 1.5 * rng_.Unit();
}

// Keeps the candidate with the lowest score in `best`, which is meaningful only when the result is
// true.
bool LevelGenerator::ChooseNormal(const Plan& plan, Choice& best) {
    const PackRamp& ramp = PackRamp::For(plan.pack);
    // A minimum set in the plan, as for daily puzzles, goes first, then 2 for three-letter wheels,
    // then the pack's ramp.
    const int minTargets = plan.minTargets > 0 ? plan.minTargets : plan.letters == 3 ? 2 : ramp.minTargets;
    bool found = false;
    for (const std::string& key : SampleKeys(plan.letters)) {
        if (usedWheels_.count(key)) continue;
        const WheelIndex::Spellable& spell = Spell(key);
        const int available = static_cast<int>(spell.common.size());
        if (spell.blockedAnagram || available < minTargets) continue;
        const int count = std::min(available, plan.cap);
        std::vector<std::string> targets = PickTargets(spell.common, key.size(), count);
        if (static_cast<int>(targets.size()) < minTargets) continue;
        const double score = Score(plan, targets, key.size(), available);
        if (found && score >= best.score) continue;
        found = true;
        best.wheelKey = key;
        best.bonusLetter = 0;
        best.score = score;
        // Spellable words that are no targets become the additional words. This has to happen
        // before `targets` is moved away below.
        best.extras = Without(spell.common, targets, {});
        best.extras.insert(best.extras.end(), spell.other.begin(), spell.other.end());
        std::sort(best.extras.begin(), best.extras.end());
        best.targets = std::move(targets);
        best.solved.clear();
    }
    return found;
}

// Searches keys one letter longer than the wheel and tries leaving out each distinct letter. From
// "aelst", leaving out 't' gives the wheel "aels" with 't' as the letter that joins later.
bool LevelGenerator::ChooseBonus(const Plan& plan, Choice& best) {
    const PackRamp& ramp = PackRamp::For(plan.pack);
    const int minTargets = std::max(kMinBonusTargets, ramp.minTargets);
    // std::clamp needs its lower bound to be no greater than the upper, so the ramp's maximum must
    // not be below minTargets.
    const int cap = std::clamp(plan.cap, minTargets, ramp.maxTargets);
    bool found = false;
    for (const std::string& full : SampleKeys(plan.letters + 1)) {
        const WheelIndex::Spellable& spell = Spell(full);
        const int available = static_cast<int>(spell.common.size());
        // One word more than the minimum is needed, because at least one is set aside as solved.
        if (spell.blockedAnagram || available < minTargets + 1) continue;
        for (std::size_t i = 0; i < full.size(); ++i) {
            // Equal letters stand side by side in a key, so leaving out the second 'e' of "aeet"
            // would only repeat the wheel "aet".
            if (i > 0 && full[i] == full[i - 1]) continue;
            const std::string wheel = full.substr(0, i) + full.substr(i + 1);
            if (usedWheels_.count(wheel)) continue;
            // Two solved words are possible only if that still leaves the minimum: with 7 words
            // and a minimum of 5 it is an even draw between 1 and 2, with 6 words it is 1.
            const int solvedCount = available - minTargets >= 2 && rng_.Below(2) == 0 ? 2 : 1;
            // Targets and solved words share the grid, so together they stay within kMaxRows.
            // Holding back solvedCount words here also ensures that `rest` is long enough for the
            // assign below.
            const int count = std::min({available - solvedCount, cap, kMaxRows - solvedCount});
            std::vector<std::string> targets = PickTargets(spell.common, full.size(), count);
            if (static_cast<int>(targets.size()) < minTargets) continue;
            const double score = Score(plan, targets, full.size(), available - solvedCount);
            if (found && score >= best.score) continue;
            found = true;
            // Only the wheel without its late letter is recorded as used, so the same full key can
            // serve again with another letter left out.
            best.wheelKey = wheel;
            best.bonusLetter = full[i];
            best.score = score;
            std::vector<std::string> rest = Without(spell.common, targets, {});
            rng_.Shuffle(rest);
            best.solved.assign(rest.begin(), rest.begin() + solvedCount);
            best.extras = Without(spell.common, targets, best.solved);
            best.extras.insert(best.extras.end(), spell.other.begin(), spell.other.end());
            std::sort(best.extras.begin(), best.extras.end());
            best.targets = std::move(targets);
        }
    }
    return found;
}

// Shuffles up to 20 times and keeps the last arrangement even if it still reads as a target. Three
// different letters read in all six orders round the wheel, so such a wheel with a three-letter
// target goes through all 20 attempts.
std::string LevelGenerator::ArrangeWheel(const std::string& key, const std::vector<std::string>& targets) {
    std::string wheel = key;
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::vector<char> letters(wheel.begin(), wheel.end());
        rng_.Shuffle(letters);
        wheel.assign(letters.begin(), letters.end());
        // Reading round the wheel either way should not simply spell the long word.
        bool readsAWord = false;
        for (std::size_t r = 0; r < wheel.size() && !readsAWord; ++r) {
            // Each start position is read both ways: for the wheel "tea", r = 1 gives "eat" and,
            // backwards, "tae". Only targets as long as the wheel can match.
            std::string turned = wheel.substr(r) + wheel.substr(0, r);
            std::string back(turned.rbegin(), turned.rend());
            readsAWord = std::find(targets.begin(), targets.end(), turned) != targets.end() ||
                         std::find(targets.begin(), targets.end(), back) != targets.end();
        }
        if (!readsAWord) break;
    }
    return wheel;
}

GeneratedLevel LevelGenerator::MakeLevel(const Plan& plan, const Choice& choice) {
    GeneratedLevel level;
    level.bonus = plan.bonus;
    level.letters = ArrangeWheel(choice.wheelKey, choice.targets);
    level.words = choice.targets;
    // The grid lists the file's words from the end, so short words first shows long words on top.
    std::sort(level.words.begin(), level.words.end(), ShorterFirst);
    level.additionalWords = choice.extras;
    level.solvedWords = choice.solved;
    std::sort(level.solvedWords.begin(), level.solvedWords.end(), ShorterFirst);
    // Stays empty in a normal level, where the choice's bonus letter is 0 and no character.
    if (plan.bonus) level.additionalLetters = std::string(1, choice.bonusLetter);
    return level;
}

}  // namespace levelgen
