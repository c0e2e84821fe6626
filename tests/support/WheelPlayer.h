#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Math2D.h"
#include "support/Harness.h"
#include "support/ScenesTestKit.h"

namespace lumora {
class Animator;
class GameplayManager;
class FingerControls;
class SceneObject;
class TargetWord;
}  // namespace lumora

namespace lumora::testing {

// Level files written in the test, so each test shows the content it depends on.
struct LevelSpec {
    std::string letters = "e,a,t";
    std::string words = "eat,tea,ate";
    std::string additionalWords = "eta";
    std::string solvedWords = "";
    std::string bonus = "no";
    std::string additionalLetters = "";
};
std::string LevelXml(const LevelSpec& level);
// packs x worlds x levels, every level from `level` (p, w, l), worlds titled "World <w>".
std::string CatalogueXml(int packs, int worlds, int levels, const std::function<LevelSpec(int, int, int)>& level,
                         int maxLetters = 7);

// Plays the real "Level" scene through pointer input: boots the run-wide objects with a level
// file, starts a level and swipes across the wheel letters frame by frame.
class WheelPlayer : public Harness {
protected:
    void SetUp() override;

    // GlobalVariables, a LevelsParser reading `xml`, the sound player and the analytics reporter.
    void Boot(const std::string& xml);
    // A one-level catalogue with that level (plus a second level to move on to).
    void BootLevel(const LevelSpec& level);
    // Loads "Level" at the selection and runs frames until the level started. With `curtain`
    // the player arrives through the curtain as from the map.
    GameplayManager* StartLevel(int pack = 0, int world = 0, int level = 0, bool curtain = false);
    // BootLevel and StartLevel, then forgets the sounds of the start.
    GameplayManager* BootAndStart(const LevelSpec& level);
    // Runs frames until the board takes input (false when it stays blocked that long).
    bool WaitForBoard(float maxSeconds = 5);

    // The wheel letters (the "LetterHolder" objects) in wheel order.
    std::vector<SceneObject*> WheelLetters() const;
    SceneObject* WheelLetter(const std::string& letter, int skip = 0) const;
    // Canvas points of a swipe over these letters (centre to centre, around the middle of the
    // wheel where a straight line would brush another letter), in steps of at most `step`.
    // With `distinct` false a repeated letter is the same wheel letter again (going back).
    std::vector<Vec2> SwipePath(const std::vector<std::string>& letters, float step = 60, bool distinct = true) const;
    // Presses and moves along the path but keeps the pointer down; Release() lets go.
    void Hold(const std::vector<Vec2>& path);
    void Release();
    // Presses on the first letter, moves over the others and releases on the last.
    void Swipe(const std::vector<std::string>& letters);
    template <class... S>
    void Swipe(const S&... letters) {
        Swipe(std::vector<std::string>{letters...});
    }
    // Lets the reveal and the trail settle after a swipe.
    void Settle() { Advance(1.0f); }

    // The grid rows in the layout in force and the state name of each cell of a row.
    std::vector<TargetWord*> Rows() const;
    TargetWord* Row(const std::string& word) const;
    std::vector<std::string> CellStates(const TargetWord& row) const;
    static Animator* CellAnimator(SceneObject* cell);
    FingerControls& Finger() const;
    // The selected letters as a word, and the letters shown in the strip, left to right.
    std::string Selection() const;
    std::string StripText() const;
    // Names of the sound clips played since the last call.
    std::vector<std::string> TakeSounds();
    // The analytics events of that name, in order.
    std::vector<scenes_kit::RecordedEvent> Events(const std::string& name) const;

    scenes_kit::RecordingAnalytics analytics;

private:
    size_t soundsSeen_ = 0;
    Vec2 held_;
};

}  // namespace lumora::testing
