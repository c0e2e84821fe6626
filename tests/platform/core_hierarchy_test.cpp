/*
 * Checks how the object tree and the frame loop behave: lookup by path, sibling order, deferred
 * destruction, the order of the behaviour hooks and the passes inside one frame. The fixture loads
 * an empty scene, the tests add objects to it, and small behaviours push strings to the shared
 * gEvents list, which is compared with the exact sequence expected. Frames drives the engine, so a
 * check before it sees work still pending and a check after it sees the result. The list outlives
 * a single test, so SetUp has to empty it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/Harness.h"

namespace lumora {
namespace {

// One global list, so that hooks, builder lambdas and even a destructor write to the same place
// and their relative order is kept.
std::vector<std::string> gEvents;

// Records its hooks with the value a builder sets after creating it.
class Hooks : public Behaviour {
public:
    // Read when a hook runs, not when the component is added: an "unset" in the list shows that
    // the hook came before the field was filled in.
    std::string label = "unset";
    void Awake() override { gEvents.push_back("Awake " + label); }
    void Start() override { gEvents.push_back("Start " + label); }
    void Update() override { gEvents.push_back("Update " + label); }
};

class HierarchyTest : public testing::Harness {
protected:
    Scene* scene = nullptr;
    void SetUp() override {
        Harness::SetUp();
        gEvents.clear();
        SceneManager::Register("H", [](Scene&) {});
        SceneManager::LoadScene("H");
        // LoadScene leaves the switch pending; carrying it out here gives the test a live scene
        // without running a frame first.
        SceneManager::ProcessPendingLoad();
        scene = SceneManager::GetActiveScene();
        ASSERT_NE(scene, nullptr);
    }
};

// Walks the children by index, so the result shows sibling order and still includes a child that
// is marked destroyed but not yet removed.
std::vector<std::string> Names(const SceneObject& parent) {
    std::vector<std::string> out;
    for (int i = 0; i < parent.childCount(); ++i) out.push_back(parent.GetChild(i)->name);
    return out;
}

TEST_F(HierarchyTest, FindByPath) {
    SceneObject* root = scene->CreateRoot("Canvas");
    SceneObject* a = root->AddChild("AnimationHolder");
    SceneObject* letter = a->AddChild("LetterHolder")->AddChild("LetterImage");
    SceneObject* hidden = a->AddChild("Hidden");
    hidden->SetActive(false);
    SceneObject* under = hidden->AddChild("Under");
    // A second root of the same name holds a path the first lacks.
    SceneObject* twin = scene->CreateRoot("Canvas")->AddChild("Only");

    struct Case {
        const char* path;
        SceneObject* expected;
    };
    // An empty segment matches nothing: a doubled slash, a trailing slash and an empty path all
    // give null and are not skipped over.
    const Case fromRoot[] = {{"AnimationHolder/LetterHolder/LetterImage", letter},
                             {"AnimationHolder", a},
                             {"AnimationHolder/Hidden/Under", under},  // inactive objects are found
                             {"AnimationHolder/Missing", nullptr},
                             {"AnimationHolder//LetterHolder", nullptr},
                             {"AnimationHolder/", nullptr},
                             {"", nullptr},
                             {"LetterHolder", nullptr}};  // only direct children, not deep
    for (const Case& c : fromRoot) EXPECT_EQ(root->Find(c.path), c.expected) << c.path;

    EXPECT_EQ(scene->Find("Canvas/AnimationHolder/LetterHolder/LetterImage"), letter);
    EXPECT_EQ(scene->Find("Canvas/Only"), twin);
    EXPECT_EQ(SceneManager::Find("Canvas/AnimationHolder/Hidden"), hidden);
    // FindDeep takes a bare name and looks below the direct children, which Find does not do.
    EXPECT_EQ(root->FindDeep("LetterImage"), letter);
    EXPECT_EQ(SceneManager::FindByName("Under"), under);
    EXPECT_EQ(letter->Path(), "Canvas/AnimationHolder/LetterHolder/LetterImage");
}

TEST_F(HierarchyTest, SiblingOrder) {
    SceneObject* p = scene->CreateRoot("P");
    for (const char* n : {"a", "b", "c", "d"}) p->AddChild(n);
    p->GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(Names(*p), (std::vector<std::string>{"b", "c", "d", "a"}));
    p->GetChild(3)->SetAsFirstSibling();
    EXPECT_EQ(Names(*p), (std::vector<std::string>{"a", "b", "c", "d"}));
    // The index is the place after the move: taking a out of a b c d leaves b c d, and putting it
    // back at 2 gives b c a d.
    p->GetChild(0)->SetSiblingIndex(2);
    EXPECT_EQ(Names(*p), (std::vector<std::string>{"b", "c", "a", "d"}));
    // A negative index is clamped to the front when moving, whereas GetChild answers null for an
    // index out of range.
    p->GetChild(3)->SetSiblingIndex(-5);
    EXPECT_EQ(Names(*p), (std::vector<std::string>{"d", "b", "c", "a"}));
    EXPECT_EQ(p->Find("c")->GetSiblingIndex(), 2);
    EXPECT_EQ(p->GetChild(4), nullptr);
    EXPECT_EQ(p->GetChild(-1), nullptr);

    // Reparenting puts the object last under its new parent; cycles are refused.
    SceneObject* q = scene->CreateRoot("Q");
    q->AddChild("x");
    p->Find("b")->SetParent(q);
    EXPECT_EQ(Names(*q), (std::vector<std::string>{"x", "b"}));
    EXPECT_EQ(Names(*p), (std::vector<std::string>{"d", "c", "a"}));
    // d is a child of p, so accepting this would put p below itself; the call leaves p a root.
    p->SetParent(p->Find("d"));
    EXPECT_EQ(p->parent(), nullptr);
}

TEST_F(HierarchyTest, DestructionIsDeferredToTheEndOfTheFrame) {
    SceneObject* list = scene->CreateRoot("List");
    for (int i = 0; i < 4; ++i) list->AddChild("Item" + std::to_string(i))->AddComponent<Hooks>()->label = std::to_string(i);
    // Gets Awake, Start and a first Update out of the way. After the clear, an event could only
    // come from an item that ran although it was marked destroyed.
    Frames(1);
    gEvents.clear();
    // Destroying every child while walking them by index: nothing shifts under the walk.
    for (int i = 0; i < list->childCount(); ++i) list->GetChild(i)->Destroy();
    // Destroy only marks the items, so all four keep their index until the coming frame removes
    // them.
    EXPECT_EQ(list->childCount(), 4);
    EXPECT_TRUE(list->GetChild(2)->destroyed());
    list->AddChild("Fresh");
    Frames(1);
    EXPECT_EQ(Names(*list), (std::vector<std::string>{"Fresh"}));
    EXPECT_TRUE(gEvents.empty()) << "objects marked before the frame do not update: " << gEvents.size();
}

// Destroys its neighbour's object during Update: the neighbour must not be touched afterwards.
class Destroyer : public Behaviour {
public:
    SceneObject* victim = nullptr;
    void Update() override {
        if (victim) victim->Destroy();
        // Cleared so that a later Update does not go through the pointer once the object is gone.
        victim = nullptr;
    }
};

TEST_F(HierarchyTest, DestroyDuringUpdateSkipsTheRestOfTheFrameForThatObject) {
    SceneObject* root = scene->CreateRoot("R");
    auto* d = root->AddChild("First")->AddComponent<Destroyer>();
    SceneObject* second = root->AddChild("Second");
    second->AddComponent<Hooks>()->label = "second";
    Frames(1);
    gEvents.clear();
    // First stands before Second among the siblings, so the mark is already set when Second's turn
    // to update comes.
    d->victim = second;
    Frames(1);
    EXPECT_TRUE(gEvents.empty());
    EXPECT_EQ(root->childCount(), 1);
}

TEST_F(HierarchyTest, AwakeRunsAfterTheBuilderSetFieldsAndStartBeforeFirstUpdate) {
    SceneObject* root = scene->CreateRoot("Root");
    Template tmpl = [](SceneObject& o) {
        // The child gets its component before the parent does, so creation order and tree order
        // differ and the checks below can tell which one a hook follows.
        o.AddChild("Inner")->AddComponent<Hooks>()->label = "inner";
        o.AddComponent<Hooks>()->label = "outer";
    };
    SceneObject* made = Instantiate(tmpl, root, "Made");
    // Awake ran inside Instantiate, in creation order, with the fields in place.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Awake inner", "Awake outer"}));
    EXPECT_EQ(root->GetChild(root->childCount() - 1), made);
    EXPECT_EQ(made->name, "Made");
    // Both Starts come before the first Update, and both passes go from parent to child, unlike
    // Awake. The second frame adds two Updates and no Start.
    Frames(2);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Awake inner", "Awake outer", "Start outer", "Start inner",
                                                 "Update outer", "Update inner", "Update outer", "Update inner"}));
}

TEST_F(HierarchyTest, SceneBuildAwakesEveryObjectAfterTheWholeBuild) {
    SceneManager::Register("Built", [](Scene& s) {
        s.CreateRoot("A")->AddComponent<Hooks>()->label = "a";
        s.CreateRoot("B")->AddComponent<Hooks>()->label = "b";
        // The builder's last act: it lands ahead of the Awake entries only if those hooks are held
        // back until the build has ended.
        gEvents.push_back("built");
    });
    SceneManager::LoadScene("Built");
    Frames(1);  // switch at the end of this frame
    // No Start yet, because the switch came after this frame's update pass; the new objects begin
    // with the next frame.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"built", "Awake a", "Awake b"}));
    Frames(1);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"built", "Awake a", "Awake b", "Start a", "Start b", "Update a",
                                                 "Update b"}));
}

TEST_F(HierarchyTest, InactiveObjectsAwakeButStartAndUpdateOnlyOnceActive) {
    SceneObject* o = scene->CreateRoot("Off");
    o->SetActive(false);
    // Outside a build Awake runs at once, before the caller sets fields.
    o->AddComponent<Hooks>()->label = "off";
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Awake unset"}));
    Frames(2);
    EXPECT_EQ(gEvents.size(), 1u);
    o->SetActive(true);
    Frames(1);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Awake unset", "Start off", "Update off"}));
    // Disabling the component alone stops Update even though its object stays active, so the count
    // remains 3.
    o->GetComponent<Hooks>()->enabled = false;
    Frames(1);
    EXPECT_EQ(gEvents.size(), 3u);
}

// Spawns an object from its own Update: the newcomer starts before its first Update.
class Spawner : public Behaviour {
public:
    bool done = false;
    void Update() override {
        // Without the flag, another object would be spawned on each frame and the expected list
        // would not hold.
        if (done) return;
        done = true;
        Instantiate([](SceneObject& o) { o.AddComponent<Hooks>()->label = "spawned"; }, gameObject);
    }
};

TEST_F(HierarchyTest, ObjectCreatedDuringUpdateStartsBeforeItsFirstUpdate) {
    scene->CreateRoot("S")->AddComponent<Spawner>();
    Frames(1);
    // Awake ran inside Instantiate, but the frame's start pass was already over, so Start and the
    // first Update come together in the next frame.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Awake spawned"}));
    Frames(1);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Awake spawned", "Start spawned", "Update spawned"}));
}

class PauseProbe : public Behaviour {
public:
    void OnApplicationPause(bool paused) override { gEvents.push_back(paused ? "paused" : "resumed"); }
    void OnApplicationQuit() override { gEvents.push_back("quit"); }
};

TEST_F(HierarchyTest, PauseAndQuitReachEveryBehaviourEvenInactive) {
    SceneObject* off = scene->CreateRoot("Off");
    off->AddComponent<PauseProbe>();
    off->SetActive(false);
    // Kept is set to outlive scene switches; Find must still see it, and the pause and quit calls
    // must still reach it.
    SceneManager::DontDestroyOnLoad(scene->CreateRoot("Kept"));
    SceneManager::Find("Kept")->AddComponent<PauseProbe>();
    backend().SetPaused(true);
    Frames(1);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"paused", "paused"}));
    // No frame runs between this call and the checks, so quit is delivered before SendQuit
    // returns: two pause entries and two quit entries make 4.
    Engine::SendQuit();
    EXPECT_TRUE(Engine::quitting());
    EXPECT_EQ(gEvents.back(), "quit");
    EXPECT_EQ(gEvents.size(), 4u);
}

}  // namespace
}  // namespace lumora

namespace lumora {
namespace {

// Logs every engine call it gets, tagged with the pass that made it.
class FrameOrderProbe : public Behaviour {
public:
    void Start() override {
        gEvents.push_back("start");
        // Both routines run at once up to their first wait, so neither adds an entry in the frame
        // that starts them.
        StartRoutine(Timed());
        StartRoutine(AtEnd());
    }
    void Update() override { gEvents.push_back("update"); }
    void OnTriggerEnter2D(BoxCollider2D&) override { gEvents.push_back("trigger"); }
    Routine Timed() {
        co_await NextFrame();
        gEvents.push_back("routine");
    }
    Routine AtEnd() {
        // Puts the end-of-frame entry in the second frame. Waiting for the end of the frame
        // straight away would resume in the first one, apart from the other passes being compared.
        co_await NextFrame();
        co_await EndOfFrame();
        gEvents.push_back("end of frame");
        // The destruction and the scene load are only requested here, in the late routine pass,
        // yet both take effect within the same frame: the destructor's entry first, then the next
        // scene's builder.
        gameObject->Destroy();
        SceneManager::LoadScene("Next");
    }
    ~FrameOrderProbe() override { gEvents.push_back("destroyed"); }
};

TEST_F(HierarchyTest, OneFrameRunsItsPassesInOrder) {
    SceneManager::Register("Next", [](Scene&) { gEvents.push_back("next scene built"); });
    SceneObject* o = scene->CreateRoot("Probe");
    o->AddComponent<BoxCollider2D>();
    // The clip knows its event only by name; the behaviour on the same object supplies the
    // function to run for it.
    o->AddComponent<FrameOrderProbe>()->RegisterEvent("Anim", [] { gEvents.push_back("animation event"); });
    auto clip = std::make_shared<AnimationClip>();
    clip->duration = 1;
    // A frame lasts 1/60 s, about 0.0167, so the event at 0.01 falls in the first frame and is
    // past by the second.
    clip->On(0.01f, "Anim");
    auto* animator = o->AddComponent<Animator>();
    animator->AddState("S", clip);
    SceneObject* other = scene->CreateRoot("Other");
    // Far enough away that the boxes do not overlap in the first frame, which keeps the trigger
    // for the second.
    other->anchoredPosition = {1000, 0};
    other->AddComponent<BoxCollider2D>();
    Frames(1);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"start", "update", "animation event"}));
    gEvents.clear();
    // The physics pass picks this move up before the behaviours update, so "trigger" precedes
    // "update" below.
    other->anchoredPosition = {0, 0};
    Frames(1);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"trigger", "update", "routine", "end of frame", "destroyed",
                                                 "next scene built"}));
}

}  // namespace
}  // namespace lumora
