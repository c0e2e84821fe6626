#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/EngineContext.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UISystem.h"

namespace lumora::testing {

// A fresh engine context with a loaded, empty scene with a full-canvas root "Canvas", a
// 1080 x 1920 screen, and helpers to place images and to feed single pointer frames to the UI.
class UiSceneTest : public ::testing::Test {
protected:
    EngineContext engine;
    Scene* scene = nullptr;
    SceneObject* canvas = nullptr;

    void SetUp() override {
        SceneManager::Register("UiTest", [](Scene&) {});
        SceneManager::LoadScene("UiTest");
        SceneManager::ProcessPendingLoad();
        scene = SceneManager::GetActiveScene();
        ASSERT_NE(scene, nullptr);
        canvas = scene->CreateRoot("Canvas");
        canvas->StretchToParent();
    }
    // An image of that size centred at a canvas-space position relative to the parent's pivot.
    static SceneObject* Box(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
        SceneObject* o = parent->AddChild(name);
        o->anchoredPosition = pos;
        o->sizeDelta = size;
        o->AddComponent<Image>();
        return o;
    }

    // One frame of pointer input at a canvas point, routed by the UI.
    static void Pointer(Vec2 canvasPoint, bool down, bool held, bool up, float wheel = 0) {
        InputState in;
        in.pointerDown = down;
        in.pointerHeld = held;
        in.pointerUp = up;
        in.pointerPosition = Camera::CanvasToScreen(canvasPoint);
        in.scrollWheel = wheel;
        Input::SetFrame(in);
        UISystem::ProcessPointer();
    }
    static void Down(Vec2 p) { Pointer(p, true, true, false); }
    static void Hold(Vec2 p) { Pointer(p, false, true, false); }
    static void Up(Vec2 p) { Pointer(p, false, false, true); }
};

}  // namespace lumora::testing
