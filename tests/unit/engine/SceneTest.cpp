/*
 * Drives scenes, nodes, signals and the fixed step through a whole app on the null backend. Load
 * only asks for a scene, and the switch comes when a frame ends. LoadScene ends the frame itself,
 * so its scene is in place on return. The recorded calls and counters are then compared with exact
 * expectations.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

using namespace quillmere;
using namespace quillmere::testing;

TEST(SceneManager, LoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsPersistentNodes) {
    std::vector<std::string> log;  // outlives the app, whose teardown still logs
    EngineFixture f;
    f.app.scenes().Register("Menu", [&](Scene& s) {
        s.ui().CreateChild("MenuPanel").AddBehaviour<Recorder>(&log, "menu");
        auto& keep = s.ui().CreateChild("Persistent");
        keep.AddBehaviour<Recorder>(&log, "keep");
        // Marked while its own scene is being built, this node and its Recorder must live through
        // the later switch to Level01.
        f.app.scenes().DontDestroyOnLoad(keep);
    });
    f.app.scenes().Register("Level01", [&](Scene& s) { s.ui().CreateChild("LevelPanel"); });
    f.app.scenes().Load("Menu");
    f.app.Frame(0.02f);
    ASSERT_NE(f.app.scenes().Find("MenuPanel"), nullptr);

    f.app.scenes().Load("Level01");
    EXPECT_NE(f.app.scenes().Find("MenuPanel"), nullptr);  // still there until the frame ends
    f.app.Frame(0.02f);
    EXPECT_EQ(f.app.scenes().Find("MenuPanel"), nullptr);
    EXPECT_NE(f.app.scenes().Find("LevelPanel"), nullptr);
    EXPECT_NE(f.app.scenes().Find("Persistent"), nullptr);
    EXPECT_NE(std::find(log.begin(), log.end(), "menu:OnDestroy"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "keep:OnDestroy"), log.end());
}

TEST(SceneManager, UnknownSceneIsIgnored) {
    EngineFixture f;
    f.LoadScene("A", [](Scene& s) { s.ui().CreateChild("X"); });
    f.app.scenes().Load("Nope");
    f.app.Frame(0.02f);
    EXPECT_EQ(f.app.scenes().current()->name(), "A");
}

TEST(Node, LifecycleOrderFollowsActivation) {
    std::vector<std::string> log;  // outlives the app, whose teardown still logs
    EngineFixture f;
    Node* parent = nullptr;
    f.LoadScene("A", [&](Scene& s) {
        parent = &s.ui().CreateChild("Parent");
        // Switched off before any behaviour is added, so that Awake and OnEnable are held back for
        // both parent and child.
        parent->SetActive(false);
        parent->AddBehaviour<Recorder>(&log, "p");
        parent->CreateChild("Child").AddBehaviour<Recorder>(&log, "c");
    });
    EXPECT_TRUE(log.empty());  // nothing wakes while inactive
    parent->SetActive(true);
    f.app.Frame(0.02f);
    parent->SetActive(false);
    parent->Destroy();
    f.app.Frame(0.02f);
    // Waking goes node by node, parent first, with Awake and OnEnable paired. Start waits for the
    // frame and runs after both nodes are enabled. Disabling goes parent first again, but
    // destruction goes child first, so a child never outlives its parent's OnDestroy.
    std::vector<std::string> want = {"p:Awake", "p:OnEnable",  "c:Awake",     "c:OnEnable",  "p:Start",
                                     "c:Start", "p:OnDisable", "c:OnDisable", "c:OnDestroy", "p:OnDestroy"};
    EXPECT_EQ(log, want);
}

TEST(Node, ActiveInHierarchyFollowsParentsAndFindWorksByNameAndPath) {
    EngineFixture f;
    f.LoadScene("A", [&](Scene& s) {
        auto& a = s.ui().CreateChild("A");
        auto& b = a.CreateChild("B");
        b.CreateChild("C");
        s.ui().CreateChild("C2").CreateChild("C");
    });
    auto& sm = f.app.scenes();
    Node* a = sm.Find("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(sm.Find("A/B/C")->parent()->name(), "B");
    EXPECT_EQ(sm.Find("C2/C")->parent()->name(), "C2");
    EXPECT_EQ(sm.Find("A/C"), nullptr);  // later parts are direct children
    a->SetActive(false);
    EXPECT_FALSE(sm.Find("A/B/C")->activeInHierarchy());
    // The C under A/B is itself still switched on, but its ancestor A is not, so the search passes
    // it by.
    EXPECT_EQ(sm.FindActive("C")->parent()->name(), "C2");  // the first active one
    EXPECT_EQ(sm.FindActive("A/B/C"), nullptr);
}

TEST(Signal, ConnectionsDisconnectWhenTheirOwnerGoesAway) {
    Signal<int> changed;
    int a = 0, b = 0;
    // The returned Connection has to be held, since its destructor disconnects. Here a gets 1 + 10
    // = 11, while b gets only the 1 sent inside the block.
    Connection keep = changed.Connect([&](int v) { a += v; });
    {
        Connection temp = changed.Connect([&](int v) { b += v; });
        changed.Emit(1);
    }
    changed.Emit(10);
    EXPECT_EQ(a, 11);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(changed.ConnectedCount(), 1u);
}

TEST(Signal, AHandlerMayDisconnectOthersWhileEmitting) {
    Signal<> s;
    int calls = 0;
    // Declared empty ahead of the first handler, which captures it by reference, and filled in
    // afterwards. If the disconnected handler still ran in the same Emit, calls would be 101.
    Connection second;
    Connection first = s.Connect([&] {
        ++calls;
        second.Disconnect();
    });
    second = s.Connect([&] { calls += 100; });
    s.Emit();
    EXPECT_EQ(calls, 1);
}

TEST(Signal, ABehavioursKeptSubscriptionEndsWithItsScene) {
    EngineFixture f;
    Signal<> levelChanged;
    int calls = 0;
    struct Listener : Behaviour {};
    f.LoadScene("A", [&](Scene& s) {
        auto& l = s.ui().CreateChild("L").AddBehaviour<Listener>();
        // Keep ties the connection to the behaviour's life. The signal itself outlives scene A, so
        // the second Emit would otherwise still reach the handler.
        l.Keep(levelChanged.Connect([&] { ++calls; }));
    });
    levelChanged.Emit();
    f.LoadScene("B", [](Scene&) {});
    levelChanged.Emit();
    EXPECT_EQ(calls, 1);
}

TEST(App, FixedStepsFollowScaledTimeWithACap) {
    EngineFixture f;
    struct Counter : Behaviour {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    Counter* c = nullptr;
    f.LoadScene("A", [&](Scene& s) { c = &s.ui().CreateChild("C").AddBehaviour<Counter>(); });
    f.app.Frame(0.02f);  // Start runs; fixed steps count from then
    c->fixed = 0;
    // 100 frames of 0.01 s make one second, in which about 50 fixed steps are due; the tolerance
    // of 1 allows for time carried over at either end.
    f.RunFor(1.0f, 0.01f);
    EXPECT_NEAR(c->fixed, 50, 1);
    c->fixed = 0;
    // At that same rate 5 s would ask for about 250 steps, so the cap decides the count.
    f.app.Frame(5.0f);  // a very slow frame
    EXPECT_LE(c->fixed, f.app.options().maxFixedStepsPerFrame);
    c->fixed = 0;
    f.app.SetTimeScale(0);
    // RunFor counts unscaled time, so 50 frames still run although scaled time stands still.
    f.RunFor(1.0f);
    EXPECT_EQ(c->fixed, 0);
}
