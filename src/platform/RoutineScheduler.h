#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Routine.h"

namespace lumora {

class Behaviour;

// Runs every started routine: resumes each when its wait ends and destroys it when it
// finishes, is stopped, or its owning behaviour dies.
class RoutineScheduler {
public:
    // Takes the routine, runs it at once to its first wait and returns its handle.
    static RoutineHandle Start(Behaviour* owner, Routine routine, const std::string& name = "");
    static void Stop(RoutineHandle handle);
    static void StopNamed(Behaviour* owner, const std::string& name);
    static void StopAll(Behaviour* owner);
    static bool IsRunning(RoutineHandle handle);
    static int runningCount();
    // Game seconds until the soonest timed wait ends (0 when one is due), a huge number when no
    // routine waits on the clock. Routines waiting for a frame run on whichever frame comes next:
    // a window showing a still picture sleeps until input or this deadline.
    static double SecondsToNextResume();

    // Frame passes: Seconds and NextFrame waits (step 5), EndOfFrame waits (step 9).
    static void ResumeTimed();
    static void ResumeEndOfFrame();
    static void Reset();

private:
    struct Entry {
        std::uint64_t id;
        Behaviour* owner;
        Routine::Handle handle;
        std::string name;
        std::int64_t suspendFrame = 0;  // frame in which it last suspended
        double resumeAt = 0;            // end of a Seconds wait, in precise game time
        bool running = false;           // inside resume() now
        bool dead = false;              // stopped or finished; freed after the pass
    };
    static void Resume(size_t index);
    static void AfterResume(size_t index);
    static void Compact();
    static std::vector<Entry>& entries();
    struct State;
    static State& state();
};

}  // namespace lumora
