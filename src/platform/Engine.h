#pragma once
#include <functional>
#include <string>

#include "platform/Clock.h"
#include "platform/render/DrawList.h"

namespace lumora {

class Backend;
class Behaviour;
class ComponentIndex;

// The frame loop. One frame, in order:
//  1 input (backend), 2 pending scene activation and Start of new behaviours,
//  3 physics triggers, 4 Update of active behaviours in scene order (UI pointer routing first),
//  5 routines whose wait ended, 6 animators and particles, 7 layout, 8 draw,
//  9 end-of-frame routines, 10 deferred destruction and a requested scene switch.
class Engine {
public:
    static void SetBackend(Backend* backend);  // not owned
    static Backend* backend();
    static Clock& clock();
    static float time() { return clock().time(); }
    static float deltaTime() { return clock().deltaTime(); }

    // Runs one frame with the backend's input and time step.
    static void Frame();
    // Runs one frame with a given step (headless helpers and tests).
    static void FrameWith(float dt);
    // Runs frames until `seconds` of game time passed (each 1/60 s); headless only.
    static void Advance(float seconds);
    static const DrawList& lastDrawList();
    // What shows where no scene draws: behind the canvas and in the bars round it.
    static void SetClearColor(Color color);

    // Called by app pause/resume and quit: OnApplicationPause / OnApplicationQuit on every
    // live behaviour.
    static void SendPause(bool paused);
    static void SendQuit();
    static bool quitting();
    static void RequestQuit();  // ends the main loop at the end of the frame

    // For players who ask for less motion (and less power): particle systems emit nothing and
    // clip tracks marked decorative (breathing, shaking) hold their first key.
    static void SetReducedMotion(bool on);
    static bool reducedMotion();

    // Drops every scene, routine and registry of the current context; a fresh EngineContext is
    // the cleaner start.
    static void Reset();

    // Engine internals: behaviour registry used by routines and the update pass.
    static void RegisterBehaviour(Behaviour* b);
    static void UnregisterBehaviour(Behaviour* b);
    static void NoteDestroyPending();  // an object was marked by Destroy()
    // The components the frame passes drive, collected once per structure change.
    static ComponentIndex& liveComponents();
};

}  // namespace lumora
