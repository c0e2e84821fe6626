#pragma once
#include <string>

namespace lumora {

struct InputState;
struct DrawList;

// Whether the storage the saves live in can be cleared without the player asking.
enum class SaveKeeping {
    Always,     // a file of the player's own (the desktop)
    NotAsked,   // a browser's storage, not asked yet to keep it (asked at the first finished level)
    Asking,     // asked, no answer yet
    Granted,    // the browser keeps it until the player clears it
    NotGranted  // the browser may clear it when space runs short
};

// What the frame loop needs from a window (or from none).
class Backend {
public:
    virtual ~Backend() = default;
    // Fills this frame's input; returns the time step to advance (seconds).
    virtual float BeginFrame(InputState& input) = 0;
    // Told before BeginFrame: game seconds until a waiting routine wants its frame (0: the next
    // frame). A window showing a still picture may sleep until then or until input comes.
    virtual void SetNextWake(double /*seconds*/) {}
    virtual void Draw(const DrawList& list) = 0;
    // Writes the last drawn frame to a PNG file; false with a logged reason on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    virtual bool quitRequested() const = 0;
    virtual void SetFullscreen(bool /*on*/) {}
    // Hands text to the system to pass on: its clipboard, and where the system has a share
    // sheet (a phone's browser) that too. False when there is nowhere to put it.
    virtual bool ShareText(const std::string& /*text*/) { return false; }
    // False when nobody will look at the frames (a headless bot run): the draw pass is skipped.
    virtual bool drawsFrames() const { return true; }
    // False for a frame the backend would not paint anyway (a screen at rest, painted at a lower
    // rate): its draw list is not built either. Asked after BeginFrame.
    virtual bool drawsThisFrame() const { return true; }
    // True while a committed save is still on its way to storage that outlives the process (the
    // browser's IndexedDB): what a player must find again waits for it.
    virtual bool savesInFlight() const { return false; }
    virtual SaveKeeping saveKeeping() const { return SaveKeeping::Always; }
    // Asks the browser to keep the saves; once per run, later calls do nothing.
    virtual void AskToKeepSaves() {}
};

}  // namespace lumora
