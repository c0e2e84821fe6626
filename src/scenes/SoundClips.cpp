#include "scenes/SoundClips.h"

#include <functional>
#include <future>
#include <map>
#include <thread>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Synth.h"

namespace lumora {

namespace {

using Wave = Synth::Wave;
float Hz(int semitonesFromA4) { return Synth::NoteHz(semitonesFromA4); }

Synth::Note Tone(float start, float length, int semis, Wave wave, float gain, float decay, float release = 0.05f) {
    Synth::Note n;
    n.start = start;
    n.length = length;
    n.freq = Hz(semis);
    n.wave = wave;
    n.gain = gain;
    n.decay = decay;
    n.release = release;
    return n;
}

std::shared_ptr<AudioClip> ButtonClick() {
    Synth s(0.12f, false);
    Synth::Note n = Tone(0, 0.05f, 12, Wave::Sine, 0.6f, 0.025f, 0.04f);
    n.freqEnd = Hz(7);
    s.Add(n);
    s.Add(Synth::Noise{0, 0.02f, 0.15f, 0.001f, 0.015f, 3000, 1500});
    return s.ToClip("buttonClick", SoundClips::kEffectLoudness);
}

std::shared_ptr<AudioClip> PopUpSweep(const char* name, int from, int to) {
    Synth s(0.36f, false);
    Synth::Note n = Tone(0, 0.18f, from, Wave::Soft, 0.5f, 0.2f, 0.1f);
    n.freqEnd = Hz(to);
    n.attack = 0.02f;
    s.Add(n);
    s.Add(Tone(0.12f, 0.1f, to + 12, Wave::Bell, 0.18f, 0.12f, 0.08f));
    s.Echo(0.08f, 0.3f, 0.4f);
    return s.ToClip(name, SoundClips::kEffectLoudness);
}

std::shared_ptr<AudioClip> ShopItemBought() {
    Synth s(0.7f, false);
    s.Add(Tone(0, 0.08f, 14, Wave::Bell, 0.45f, 0.12f, 0.05f));       // B5
    s.Add(Tone(0.08f, 0.45f, 19, Wave::Bell, 0.5f, 0.25f, 0.15f));    // E6
    s.Echo(0.1f, 0.25f, 0.35f);
    return s.ToClip("shopItemBought", SoundClips::kEffectLoudness);
}

std::shared_ptr<AudioClip> Curtain(const char* name, bool arriving) {
    Synth s(0.8f, false);
    Synth::Noise whoosh{0, 0.6f, 0.7f, arriving ? 0.45f : 0.05f, arriving ? 0.1f : 0.45f,
                        arriving ? 400.f : 2600.f, arriving ? 2200.f : 300.f};
    s.Add(whoosh);
    // A soft thud as the curtain meets, a lift as it opens.
    Synth::Note n = Tone(arriving ? 0.5f : 0.f, 0.08f, arriving ? -26 : -19, Wave::Sine, 0.5f, 0.12f, 0.1f);
    n.freqEnd = Hz(arriving ? -31 : -12);
    s.Add(n);
    return s.ToClip(name, SoundClips::kEffectLoudness);
}

std::shared_ptr<AudioClip> LetterSelected() {
    Synth s(0.25f, false);
    s.Add(Tone(0, 0.05f, 7, Wave::Pluck, 0.5f, 0.07f, 0.12f));  // E5
    s.Add(Tone(0, 0.05f, 19, Wave::Sine, 0.08f, 0.04f, 0.08f));
    return s.ToClip("letterSelected", SoundClips::kEffectLoudness);
}

std::shared_ptr<AudioClip> WordSolved() {
    Synth s(1.0f, false);
    const int notes[] = {15, 19, 22};  // C6 E6 G6
    for (int i = 0; i < 3; ++i) s.Add(Tone(i * 0.07f, 0.2f, notes[i], Wave::Bell, 0.35f, 0.3f, 0.3f));
    s.Add(Tone(0.21f, 0.3f, 27, Wave::Sine, 0.1f, 0.3f, 0.3f));  // C7 shimmer
    s.Echo(0.12f, 0.3f, 0.35f);
    return s.ToClip("wordSolved", SoundClips::kEffectLoudness);
}

std::shared_ptr<AudioClip> WrongWord() {
    Synth s(0.45f, false);
    Synth::Note a = Tone(0, 0.1f, -5, Wave::Triangle, 0.4f, 0.12f, 0.05f);  // E4
    Synth::Note b = Tone(0.14f, 0.14f, -9, Wave::Triangle, 0.4f, 0.15f, 0.08f);  // C4
    b.freqEnd = Hz(-10);
    s.Add(a);
    s.Add(b);
    s.LowPass(1800);
    return s.ToClip("wrongWord", SoundClips::kEffectLoudness);
}

std::shared_ptr<AudioClip> BonusCoin() {
    Synth s(0.3f, false);
    s.Add(Tone(0, 0.04f, 22, Wave::Bell, 0.4f, 0.06f, 0.1f));   // G6
    s.Add(Tone(0.04f, 0.05f, 27, Wave::Bell, 0.35f, 0.08f, 0.12f));  // C7
    return s.ToClip("bonuscoin", SoundClips::kEffectLoudness);
}

std::shared_ptr<AudioClip> Hint() {
    Synth s(0.9f, false);
    const int notes[] = {3, 7, 10, 15, 19};  // a rising sparkle up the C major triad
    for (int i = 0; i < 5; ++i) s.Add(Tone(i * 0.06f, 0.08f, notes[i], Wave::Bell, 0.3f, 0.2f, 0.25f));
    Synth::Note glow = Tone(0, 0.4f, 3, Wave::Soft, 0.15f, 0, 0.3f);
    glow.attack = 0.1f;
    glow.vibrato = 0.1f;
    s.Add(glow);
    s.Echo(0.09f, 0.35f, 0.4f);
    return s.ToClip("hint", SoundClips::kEffectLoudness);
}

std::shared_ptr<AudioClip> Shuffle() {
    Synth s(0.5f, false);
    s.Add(Synth::Noise{0, 0.4f, 0.6f, 0.12f, 0.2f, 600, 3500});
    for (int i = 0; i < 4; ++i) s.Add(Tone(0.06f + i * 0.07f, 0.02f, 10 + i * 2, Wave::Pluck, 0.18f, 0.03f, 0.04f));
    return s.ToClip("shuffle", SoundClips::kEffectLoudness);
}

std::shared_ptr<AudioClip> ClaimExtraCoins() {
    Synth s(1.1f, false);
    // A jar pouring out: a cascade of small coin chimes on a pentatonic run.
    const int notes[] = {15, 19, 17, 22, 20, 24, 22, 27};
    for (int i = 0; i < 8; ++i) s.Add(Tone(i * 0.075f, 0.04f, notes[i], Wave::Bell, 0.3f, 0.12f, 0.15f));
    s.Add(Tone(0, 0.1f, -14, Wave::Sine, 0.25f, 0.15f, 0.1f));  // the jar's low knock
    s.Echo(0.11f, 0.3f, 0.3f);
    return s.ToClip("claimExtraCoins", SoundClips::kEffectLoudness);
}

std::shared_ptr<AudioClip> LevelFinished() {
    Synth s(2.0f, false);
    const int run[] = {3, 7, 10};  // C5 E5 G5, then the chord
    for (int i = 0; i < 3; ++i) s.Add(Tone(i * 0.13f, 0.12f, run[i], Wave::Pluck, 0.35f, 0.25f, 0.1f));
    const int chord[] = {3, 7, 10, 15};
    for (int semis : chord) {
        Synth::Note n = Tone(0.42f, 0.7f, semis, Wave::Soft, 0.18f, 0.9f, 0.5f);
        n.attack = 0.03f;
        n.vibrato = 0.06f;
        s.Add(n);
    }
    s.Add(Tone(0.42f, 0.4f, 15, Wave::Bell, 0.2f, 0.5f, 0.4f));
    s.Add(Tone(0.42f, 0.8f, -21, Wave::Sine, 0.25f, 0.8f, 0.4f));  // C3 underneath
    s.Echo(0.15f, 0.3f, 0.35f);
    return s.ToClip("levelFinished", SoundClips::kEffectLoudness);
}

// A word the player already has: two soft low knocks, neither a success nor a mistake.
std::shared_ptr<AudioClip> AlreadyFound() {
    Synth s(0.35f, false);
    s.Add(Tone(0, 0.05f, -2, Wave::Soft, 0.35f, 0.08f, 0.06f));  // G4
    s.Add(Tone(0.11f, 0.05f, -2, Wave::Soft, 0.3f, 0.08f, 0.08f));
    s.LowPass(2400);
    return s.ToClip("alreadyFound", SoundClips::kEffectLoudness);
}

// An extra word the jar holds already: a muted glass tap.
std::shared_ptr<AudioClip> ExtraAgain() {
    Synth s(0.3f, false);
    s.Add(Tone(0, 0.03f, 10, Wave::Bell, 0.25f, 0.06f, 0.08f));  // G5
    s.Add(Tone(0, 0.06f, -14, Wave::Sine, 0.2f, 0.08f, 0.06f));  // the jar's knock
    s.LowPass(3000);
    return s.ToClip("extraAgain", SoundClips::kEffectLoudness);
}

// The bonus word dropping into the jar: a glassy plink that rises.
std::shared_ptr<AudioClip> BonusWord() {
    Synth s(0.5f, false);
    Synth::Note n = Tone(0, 0.08f, 17, Wave::Bell, 0.35f, 0.15f, 0.15f);  // D6
    n.freqEnd = Hz(24);
    s.Add(n);
    s.Add(Tone(0.09f, 0.1f, 29, Wave::Sine, 0.12f, 0.15f, 0.15f));
    s.Echo(0.08f, 0.3f, 0.3f);
    return s.ToClip("bonusWord", SoundClips::kEffectLoudness);
}

// One coin landing in the header's counter.
std::shared_ptr<AudioClip> CoinLanded() {
    Synth s(0.18f, false);
    s.Add(Tone(0, 0.03f, 24, Wave::Bell, 0.3f, 0.05f, 0.08f));  // A6
    return s.ToClip("coinLanded", SoundClips::kEffectLoudness);
}

// The end of a world, or of the whole game: a longer fanfare over a held chord.
std::shared_ptr<AudioClip> WorldFinished() {
    Synth s(2.4f, false);
    const int run[] = {3, 7, 10, 15, 19};
    for (int i = 0; i < 5; ++i) s.Add(Tone(i * 0.11f, 0.1f, run[i], Wave::Bell, 0.3f, 0.25f, 0.15f));
    for (int semis : {3, 7, 10, 15, 22}) {
        Synth::Note n = Tone(0.6f, 1.0f, semis, Wave::Soft, 0.15f, 1.1f, 0.6f);
        n.attack = 0.05f;
        n.vibrato = 0.08f;
        s.Add(n);
    }
    s.Add(Tone(0.6f, 1.1f, -21, Wave::Sine, 0.25f, 1.1f, 0.5f));
    s.Echo(0.16f, 0.35f, 0.4f);
    return s.ToClip("worldFinished", SoundClips::kEffectLoudness);
}

// An achievement's toast sliding in.
std::shared_ptr<AudioClip> Achievement() {
    Synth s(0.8f, false);
    s.Add(Tone(0, 0.08f, 10, Wave::Bell, 0.3f, 0.2f, 0.2f));    // G5
    s.Add(Tone(0.1f, 0.2f, 22, Wave::Bell, 0.35f, 0.35f, 0.3f));  // G6
    s.Echo(0.1f, 0.3f, 0.35f);
    return s.ToClip("achievement", SoundClips::kEffectLoudness);
}

struct Chord {
    int bass;
    int pad[3];
    int arp[4];
};

// A soft pad, a round bass and a slow plucked arpeggio over four chords; tails wrap round.
std::shared_ptr<AudioClip> Loop(const char* name, const Chord (&chords)[4], float chordSeconds, float arpStep,
                                float arpGain) {
    Synth s(chordSeconds * 4, true);
    for (int c = 0; c < 4; ++c) {
        const float t = c * chordSeconds;
        Synth::Note bass = Tone(t, chordSeconds * 0.8f, chords[c].bass, Wave::Sine, 0.3f, chordSeconds, 0.4f);
        bass.attack = 0.03f;
        s.Add(bass);
        for (int p : chords[c].pad) {
            Synth::Note pad = Tone(t, chordSeconds * 0.85f, p, Wave::Soft, 0.09f, 0, chordSeconds * 0.45f);
            pad.attack = chordSeconds * 0.3f;
            pad.vibrato = 0.04f;
            s.Add(pad);
        }
        const int steps = int(chordSeconds / arpStep + 0.5f);
        for (int i = 0; i < steps; ++i)
            s.Add(Tone(t + i * arpStep, 0.05f, chords[c].arp[i % 4], Wave::Pluck, arpGain, 0.35f, 0.3f));
    }
    s.Echo(arpStep * 1.5f, 0.35f, 0.45f);
    s.LowPass(4500);
    return s.ToClip(name, SoundClips::kMusicLoudness);
}

std::shared_ptr<AudioClip> MenuMusic() {
    // Cmaj7, Am7, Fmaj7, G6: warm and unhurried.
    static const Chord chords[4] = {
        {-21, {-5, -2, 2}, {3, 7, 10, 14}},
        {-24, {-9, -5, -2}, {0, 3, 7, 10}},
        {-28, {-12, -9, -5}, {-4, 0, 3, 7}},
        {-26, {-10, -7, -5}, {-2, 2, 5, 7}},
    };
    return Loop("menuMusic", chords, 2.f, 0.5f, 0.16f);
}

std::shared_ptr<AudioClip> GameplayMusic() {
    // Dm9, Bbmaj7, Fmaj7, C6: calmer and sparser, to think over.
    static const Chord chords[4] = {
        {-19, {-4, 0, 3}, {5, 8, 12, 7}},
        {-23, {-7, -4, 0}, {5, 8, 12, 10}},
        {-28, {-12, -9, -5}, {3, 7, 12, 8}},
        {-21, {-5, -2, 0}, {3, 7, 12, 10}},
    };
    return Loop("gameplayMusic", chords, 2.5f, 0.625f, 0.12f);
}

struct Recipe {
    std::function<std::shared_ptr<AudioClip>()> make;
    bool loop;
};

const std::map<std::string, Recipe>& Recipes() {
    static const std::map<std::string, Recipe> recipes = {
        {"buttonClick", {ButtonClick, false}},
        {"menuMusic", {MenuMusic, true}},
        {"gameplayMusic", {GameplayMusic, true}},
        {"showPopup", {[] { return PopUpSweep("showPopup", 3, 10); }, false}},
        {"hidePopup", {[] { return PopUpSweep("hidePopup", 10, 3); }, false}},
        {"shopItemBought", {ShopItemBought, false}},
        {"loadingArrive", {[] { return Curtain("loadingArrive", true); }, false}},
        {"loadingDepart", {[] { return Curtain("loadingDepart", false); }, false}},
        {"letterSelected", {LetterSelected, false}},
        {"wordSolved", {WordSolved, false}},
        {"wrongWord", {WrongWord, false}},
        {"bonuscoin", {BonusCoin, false}},
        {"hint", {Hint, false}},
        {"shuffle", {Shuffle, false}},
        {"claimExtraCoins", {ClaimExtraCoins, false}},
        {"levelFinished", {LevelFinished, false}},
        {"alreadyFound", {AlreadyFound, false}},
        {"extraAgain", {ExtraAgain, false}},
        {"bonusWord", {BonusWord, false}},
        {"coinLanded", {CoinLanded, false}},
        {"worldFinished", {WorldFinished, false}},
        {"achievement", {Achievement, false}},
    };
    return recipes;
}

std::map<std::string, std::shared_ptr<const AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>> cache;
    return cache;
}

// Clips handed out before their samples exist, made one after another on a worker thread.
// The worker owns everything it touches (no statics), so it may safely still run while the
// process exits.
struct Job {
    std::function<std::shared_ptr<AudioClip>()> make;
    std::shared_ptr<AudioClip> clip;
    std::promise<void> done;
};

bool gMakeInBackground = true;

std::shared_future<void>& Background() {
    static std::shared_future<void> all;  // ready once the worker has made every clip
    return all;
}

void MakeAll(std::vector<Job> jobs, std::promise<void> all) {
    for (Job& job : jobs) {
        std::shared_ptr<AudioClip> made = job.make();
        job.clip->samples = std::move(made->samples);
        job.done.set_value();
    }
    all.set_value();
}

}  // namespace

const std::vector<std::string>& SoundClips::Names() {
    static const std::vector<std::string> names = {
        "buttonClick", "menuMusic",      "gameplayMusic", "showPopup",  "hidePopup",  "shopItemBought",
        "loadingArrive", "loadingDepart", "letterSelected", "wordSolved", "wrongWord", "bonuscoin",
        "hint",        "shuffle",        "claimExtraCoins", "levelFinished", "alreadyFound", "extraAgain",
        "bonusWord",   "coinLanded",     "worldFinished",   "achievement"};
    return names;
}

std::shared_ptr<const AudioClip> SoundClips::Get(const std::string& name) {
    std::shared_ptr<const AudioClip> clip = Pending(name);
    if (clip) clip->Wait();
    return clip;
}

std::shared_ptr<const AudioClip> SoundClips::Pending(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto recipe = Recipes().find(name);
    if (recipe == Recipes().end()) return nullptr;
    std::shared_ptr<const AudioClip> clip = recipe->second.make();
    cache[name] = clip;
    return clip;
}

void SoundClips::StartMaking() {
    auto& cache = Cache();
    std::vector<Job> jobs;
    for (const std::string& name : Names()) {
        if (cache.count(name)) continue;
        Job job;
        job.make = Recipes().at(name).make;
        job.clip = std::make_shared<AudioClip>();
        job.clip->name = name;
        job.clip->ready = job.done.get_future().share();
        cache[name] = job.clip;
        jobs.push_back(std::move(job));
    }
    if (jobs.empty()) return;
    std::promise<void> all;
    Background() = all.get_future().share();
    if (gMakeInBackground)
        std::thread(MakeAll, std::move(jobs), std::move(all)).detach();
    else
        MakeAll(std::move(jobs), std::move(all));
}

void SoundClips::SetMakeInBackground(bool on) { gMakeInBackground = on; }

bool SoundClips::Loops(const std::string& name) {
    auto recipe = Recipes().find(name);
    return recipe != Recipes().end() && recipe->second.loop;
}

void SoundClips::Clear() {
    if (Background().valid()) Background().wait();
    Background() = {};
    Cache().clear();
}

}  // namespace lumora
