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

void ButtonClick(Synth& s) {
    Synth::Note n = Tone(0, 0.05f, 12, Wave::Sine, 0.6f, 0.025f, 0.04f);
    n.freqEnd = Hz(7);
    s.Add(n);
    s.Add(Synth::Noise{0, 0.02f, 0.15f, 0.001f, 0.015f, 3000, 1500});
}

void PopUpSweep(Synth& s, int from, int to) {
    Synth::Note n = Tone(0, 0.18f, from, Wave::Soft, 0.5f, 0.2f, 0.1f);
    n.freqEnd = Hz(to);
    n.attack = 0.02f;
    s.Add(n);
    s.Add(Tone(0.12f, 0.1f, to + 12, Wave::Bell, 0.18f, 0.12f, 0.08f));
    s.Echo(0.08f, 0.3f, 0.4f);
}

void ShopItemBought(Synth& s) {
    s.Add(Tone(0, 0.08f, 14, Wave::Bell, 0.45f, 0.12f, 0.05f));       // B5
    s.Add(Tone(0.08f, 0.45f, 19, Wave::Bell, 0.5f, 0.25f, 0.15f));    // E6
    s.Echo(0.1f, 0.25f, 0.35f);
}

void Curtain(Synth& s, bool arriving) {
    Synth::Noise whoosh{0, 0.6f, 0.7f, arriving ? 0.45f : 0.05f, arriving ? 0.1f : 0.45f,
                        arriving ? 400.f : 2600.f, arriving ? 2200.f : 300.f};
    s.Add(whoosh);
    // A soft thud as the curtain meets, a lift as it opens.
    Synth::Note n = Tone(arriving ? 0.5f : 0.f, 0.08f, arriving ? -26 : -19, Wave::Sine, 0.5f, 0.12f, 0.1f);
    n.freqEnd = Hz(arriving ? -31 : -12);
    s.Add(n);
}

void LetterSelected(Synth& s) {
    s.Add(Tone(0, 0.05f, 7, Wave::Pluck, 0.5f, 0.07f, 0.12f));  // E5
    s.Add(Tone(0, 0.05f, 19, Wave::Sine, 0.08f, 0.04f, 0.08f));
}

void WordSolved(Synth& s) {
    const int notes[] = {15, 19, 22};  // C6 E6 G6
    for (int i = 0; i < 3; ++i) s.Add(Tone(i * 0.07f, 0.2f, notes[i], Wave::Bell, 0.35f, 0.3f, 0.3f));
    s.Add(Tone(0.21f, 0.3f, 27, Wave::Sine, 0.1f, 0.3f, 0.3f));  // C7 shimmer
    s.Echo(0.12f, 0.3f, 0.35f);
}

void WrongWord(Synth& s) {
    Synth::Note a = Tone(0, 0.1f, -5, Wave::Triangle, 0.4f, 0.12f, 0.05f);  // E4
    Synth::Note b = Tone(0.14f, 0.14f, -9, Wave::Triangle, 0.4f, 0.15f, 0.08f);  // C4
    b.freqEnd = Hz(-10);
    s.Add(a);
    s.Add(b);
    s.LowPass(1800);
}

void BonusCoin(Synth& s) {
    s.Add(Tone(0, 0.04f, 22, Wave::Bell, 0.4f, 0.06f, 0.1f));   // G6
    s.Add(Tone(0.04f, 0.05f, 27, Wave::Bell, 0.35f, 0.08f, 0.12f));  // C7
}

void Hint(Synth& s) {
    const int notes[] = {3, 7, 10, 15, 19};  // a rising sparkle up the C major triad
    for (int i = 0; i < 5; ++i) s.Add(Tone(i * 0.06f, 0.08f, notes[i], Wave::Bell, 0.3f, 0.2f, 0.25f));
    Synth::Note glow = Tone(0, 0.4f, 3, Wave::Soft, 0.15f, 0, 0.3f);
    glow.attack = 0.1f;
    glow.vibrato = 0.1f;
    s.Add(glow);
    s.Echo(0.09f, 0.35f, 0.4f);
}

void Shuffle(Synth& s) {
    s.Add(Synth::Noise{0, 0.4f, 0.6f, 0.12f, 0.2f, 600, 3500});
    for (int i = 0; i < 4; ++i) s.Add(Tone(0.06f + i * 0.07f, 0.02f, 10 + i * 2, Wave::Pluck, 0.18f, 0.03f, 0.04f));
}

void ClaimExtraCoins(Synth& s) {
    // A jar pouring out: a cascade of small coin chimes on a pentatonic run.
    const int notes[] = {15, 19, 17, 22, 20, 24, 22, 27};
    for (int i = 0; i < 8; ++i) s.Add(Tone(i * 0.075f, 0.04f, notes[i], Wave::Bell, 0.3f, 0.12f, 0.15f));
    s.Add(Tone(0, 0.1f, -14, Wave::Sine, 0.25f, 0.15f, 0.1f));  // the jar's low knock
    s.Echo(0.11f, 0.3f, 0.3f);
}

void LevelFinished(Synth& s) {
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
}

// A word the player already has: two soft low knocks, neither a success nor a mistake.
void AlreadyFound(Synth& s) {
    s.Add(Tone(0, 0.05f, -2, Wave::Soft, 0.35f, 0.08f, 0.06f));  // G4
    s.Add(Tone(0.11f, 0.05f, -2, Wave::Soft, 0.3f, 0.08f, 0.08f));
    s.LowPass(2400);
}

// An extra word the jar holds already: a muted glass tap.
void ExtraAgain(Synth& s) {
    s.Add(Tone(0, 0.03f, 10, Wave::Bell, 0.25f, 0.06f, 0.08f));  // G5
    s.Add(Tone(0, 0.06f, -14, Wave::Sine, 0.2f, 0.08f, 0.06f));  // the jar's knock
    s.LowPass(3000);
}

// The bonus word dropping into the jar: a glassy plink that rises.
void BonusWord(Synth& s) {
    Synth::Note n = Tone(0, 0.08f, 17, Wave::Bell, 0.35f, 0.15f, 0.15f);  // D6
    n.freqEnd = Hz(24);
    s.Add(n);
    s.Add(Tone(0.09f, 0.1f, 29, Wave::Sine, 0.12f, 0.15f, 0.15f));
    s.Echo(0.08f, 0.3f, 0.3f);
}

// One coin landing in the header's counter.
void CoinLanded(Synth& s) {
    s.Add(Tone(0, 0.03f, 24, Wave::Bell, 0.3f, 0.05f, 0.08f));  // A6
}

// The end of a world, or of the whole game: a longer fanfare over a held chord.
void WorldFinished(Synth& s) {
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
}

// An achievement's toast sliding in.
void Achievement(Synth& s) {
    s.Add(Tone(0, 0.08f, 10, Wave::Bell, 0.3f, 0.2f, 0.2f));    // G5
    s.Add(Tone(0.1f, 0.2f, 22, Wave::Bell, 0.35f, 0.35f, 0.3f));  // G6
    s.Echo(0.1f, 0.3f, 0.35f);
}

struct Chord {
    int bass;
    int pad[3];
    int arp[4];
};

// A soft pad, a round bass and a slow plucked arpeggio over four chords, one a quarter of the
// loop; tails wrap round.
void Loop(Synth& s, const Chord (&chords)[4], float arpStep, float arpGain) {
    const float chordSeconds = s.seconds() / 4;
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
}

void MenuMusic(Synth& s) {
    // Cmaj7, Am7, Fmaj7, G6: warm and unhurried.
    static const Chord chords[4] = {
        {-21, {-5, -2, 2}, {3, 7, 10, 14}},
        {-24, {-9, -5, -2}, {0, 3, 7, 10}},
        {-28, {-12, -9, -5}, {-4, 0, 3, 7}},
        {-26, {-10, -7, -5}, {-2, 2, 5, 7}},
    };
    Loop(s, chords, 0.5f, 0.16f);
}

void GameplayMusic(Synth& s) {
    // Dm9, Bbmaj7, Fmaj7, C6: calmer and sparser, to think over.
    static const Chord chords[4] = {
        {-19, {-4, 0, 3}, {5, 8, 12, 7}},
        {-23, {-7, -4, 0}, {5, 8, 12, 10}},
        {-28, {-12, -9, -5}, {3, 7, 12, 8}},
        {-21, {-5, -2, 0}, {3, 7, 12, 10}},
    };
    Loop(s, chords, 0.625f, 0.12f);
}

// How to make a clip, and its length: a silent device needs only the length.
struct Recipe {
    std::function<void(Synth&)> make;
    float seconds;
    bool loop;
    float loudness = SoundClips::kEffectLoudness;
};

const std::map<std::string, Recipe>& Recipes() {
    constexpr float kMusic = SoundClips::kMusicLoudness;
    static const std::map<std::string, Recipe> recipes = {
        {"buttonClick", {ButtonClick, 0.12f, false}},
        {"menuMusic", {MenuMusic, 8.f, true, kMusic}},  // four chords of 2 s
        {"gameplayMusic", {GameplayMusic, 10.f, true, kMusic}},  // four of 2.5 s
        {"showPopup", {[](Synth& s) { PopUpSweep(s, 3, 10); }, 0.36f, false}},
        {"hidePopup", {[](Synth& s) { PopUpSweep(s, 10, 3); }, 0.36f, false}},
        {"shopItemBought", {ShopItemBought, 0.7f, false}},
        {"loadingArrive", {[](Synth& s) { Curtain(s, true); }, 0.8f, false}},
        {"loadingDepart", {[](Synth& s) { Curtain(s, false); }, 0.8f, false}},
        {"letterSelected", {LetterSelected, 0.25f, false}},
        {"wordSolved", {WordSolved, 1.0f, false}},
        {"wrongWord", {WrongWord, 0.45f, false}},
        {"bonuscoin", {BonusCoin, 0.3f, false}},
        {"hint", {Hint, 0.9f, false}},
        {"shuffle", {Shuffle, 0.5f, false}},
        {"claimExtraCoins", {ClaimExtraCoins, 1.1f, false}},
        {"levelFinished", {LevelFinished, 2.0f, false}},
        {"alreadyFound", {AlreadyFound, 0.35f, false}},
        {"extraAgain", {ExtraAgain, 0.3f, false}},
        {"bonusWord", {BonusWord, 0.5f, false}},
        {"coinLanded", {CoinLanded, 0.18f, false}},
        {"worldFinished", {WorldFinished, 2.4f, false}},
        {"achievement", {Achievement, 0.8f, false}},
    };
    return recipes;
}

std::map<std::string, std::shared_ptr<const AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>> cache;
    return cache;
}

// A clip's making: its recipe run into a synthesiser that holds the work, which is then made
// piece by piece (MakeSome) or all at once (Wait). Either way the samples are the same.
struct Making {
    std::string name;
    Recipe recipe;
    std::unique_ptr<Synth> synth;  // set once the recipe has run

    Synth& Started() {
        if (!synth) {
            synth = std::make_unique<Synth>(recipe.seconds, recipe.loop);
            synth->HoldWork();
            recipe.make(*synth);
        }
        return *synth;
    }
    void Finish(AudioClip& into) {
        Synth& s = Started();
        while (s.MakeNext()) {
        }
        into.samples = std::move(s.ToClip(name, recipe.loudness)->samples);
        synth.reset();
    }
};

std::map<std::string, std::shared_ptr<Making>>& Makings() {
    static std::map<std::string, std::shared_ptr<Making>> makings;  // clips not made yet
    return makings;
}

// A clip whose length is known at once and whose samples are made on the first Wait(), on
// whichever thread asks first (the future runs the recipe once; other waiters block on it).
// The making is held by the future, so a worker still making it may safely outlive the statics
// here; the clip is not (the future lives inside it: no owning cycle).
std::shared_ptr<AudioClip> Deferred(const std::string& name, const Recipe& recipe) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->frames = Synth::Frames(recipe.seconds);
    auto making = std::make_shared<Making>(Making{name, recipe, nullptr});
    Makings()[name] = making;
    AudioClip* raw = clip.get();
    clip->ready = std::async(std::launch::deferred, [raw, making] { making->Finish(*raw); }).share();
    return clip;
}

bool gMakeInBackground = true;

std::shared_future<void>& Background() {
    static std::shared_future<void> all;  // ready once the worker has made every clip
    return all;
}

// Holds its own references, so it may still run while the process exits.
void MakeAll(std::vector<std::shared_ptr<const AudioClip>> clips, std::promise<void> all) {
    for (const auto& clip : clips) clip->Wait();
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
    std::shared_ptr<const AudioClip> clip = Deferred(name, recipe->second);
    cache[name] = clip;
    return clip;
}

void SoundClips::StartMaking() {
    if (Background().valid()) Background().wait();  // one worker at a time
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (const std::string& name : Names())
        if (auto clip = Pending(name); !clip->isReady()) clips.push_back(clip);
    if (clips.empty()) return;
    std::promise<void> all;
    Background() = all.get_future().share();
    if (gMakeInBackground)
        std::thread(MakeAll, std::move(clips), std::move(all)).detach();
    else
        MakeAll(std::move(clips), std::move(all));
}

bool SoundClips::MakeSome(std::chrono::steady_clock::duration budget) {
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& name : Names()) {
        const std::shared_ptr<const AudioClip> clip = Pending(name);
        if (clip->isReady()) {
            Makings().erase(name);
            continue;
        }
        auto making = Makings().find(name);
        if (making == Makings().end()) {  // being made by a worker
            clip->Wait();
            continue;
        }
        Synth& synth = making->second->Started();
        while (synth.holdsWork()) {
            synth.MakeNext();
            if (std::chrono::steady_clock::now() - start >= budget) return true;
        }
        clip->Wait();  // only the clip's last touch is left
        Makings().erase(making);
        return true;
    }
    return false;
}

void SoundClips::SetMakeInBackground(bool on) { gMakeInBackground = on; }

bool SoundClips::MakesInBackground() { return gMakeInBackground; }

bool SoundClips::Loops(const std::string& name) {
    auto recipe = Recipes().find(name);
    return recipe != Recipes().end() && recipe->second.loop;
}

void SoundClips::Clear() {
    if (Background().valid()) Background().wait();
    Background() = {};
    Cache().clear();
    Makings().clear();
}

}  // namespace lumora
