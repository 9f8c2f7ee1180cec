/*
 * Exercises the interface from text layout up to keyboard focus. The layout tests call plain
 * functions with a made-up font measure. The others build a small scene on the null backend, queue
 * input events or press keys, run frames, and read the state that widgets and signals are left in.
 * Queued events take effect in a later Frame, and subscriptions last only as long as their
 * Connection is held.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/anim/Animation.h"
#include "engine/input/HitArea.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/VerticalScrollBox.h"

using namespace quillmere;
using namespace quillmere::testing;

namespace {
InputEvent Pointer(InputEvent::Type t, Vec2 p, int id = 0) {
    InputEvent e{t};
    e.canvas = p;
    e.pointerId = id;
    return e;
}
// Gives each code point a width of 10, so expected lines can be counted by hand: a width of 80
// holds 8 characters. Cyrillic letters take two bytes in UTF-8, so measuring bytes would double
// their width.
float Measure(std::string_view s, bool) { return Utf8Length(s) * 10.f; }
}  // namespace

TEST(TextLayout, MarkupRunsKeepTheirColours) {
    // Colours nest: closing the green goes back to red, and closing the red goes back to the base
    // white. No run is made for the empty stretch between the two closing tags, which leaves four.
    auto runs = ParseMarkup("a <color=#FF0000>red <color=#00FF00>green</color></color> b", Color::White());
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[1].text, "red ");
    EXPECT_EQ(runs[1].color, (Color{255, 0, 0, 255}));
    EXPECT_EQ(runs[2].color, (Color{0, 255, 0, 255}));
    EXPECT_EQ(runs[3].color, Color::White());
    EXPECT_EQ(StripMarkup("<color=#zz>x</color>"), "<color=#zz>x</color>");  // not a colour: stays as text
}

TEST(TextLayout, WrapsAtSpacesCountingCodePointsAndBreaksLongWords) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // The second word of the first case has 10 letters and fills the width of 100 exactly, so a
    // line may be as wide as the limit. "one two" takes 70 of 80, and adding "three" would need
    // 130. A width of 0 turns wrapping off, and only the newline breaks a line.
    std::vector<Case> cases = {
        {"Рыбалка начинается", 100, {"Рыбалка", "начинается"}},
        {"one two three", 80, {"one two", "three"}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
        {"line\nnext", 0, {"line", "next"}},
        {"fits on one", 0, {"fits on one"}},
    };
    for (auto& c : cases) {
        auto lines = LayoutLines(ParseMarkup(c.text, Color::White()), c.width, Measure);
        std::vector<std::string> got;
        for (auto& l : lines) {
            std::string s;
            for (auto& r : l.runs) s += r.text;
            got.push_back(s);
            if (c.width > 0) EXPECT_LE(l.width, c.width) << c.text;
        }
        EXPECT_EQ(got, c.lines) << c.text;
    }
}

TEST(TextLayout, Utf8EditingRemovesWholeCharacters) {
    std::string s = "Ёж";
    Utf8PopBack(s);
    EXPECT_EQ(s, "Ё");
    EXPECT_EQ(Utf8Prefix("Щука!", 4), "Щука");
    EXPECT_EQ(Utf8Length("Щука"), 4u);
}

// Joins the gtest fixture with the running app, so tests use app and LoadScene directly. The
// button covers 100..300 by 100..180 on the canvas. The background is created after it, and so
// lies over it, but stays inactive until a test wants it.
struct UiTest : ::testing::Test, EngineFixture {
    Button* button = nullptr;
    Node* blocker = nullptr;
    int clicks = 0, downs = 0, ups = 0;
    void SetUp() override {
        LoadScene("UI", [&](Scene& s) {
            auto& b = s.ui().CreateChild("Btn");
            b.Place({0, 0}, {0, 0}, {100, 100}, {200, 80});
            button = &b.AddBehaviour<Button>();
            auto& bg = s.ui().CreateChild("Background");
            bg.Fill();
            bg.AddBehaviour<Image>("", Color{0, 0, 0, 150}).raycastTarget = true;
            bg.SetActive(false);
            blocker = &bg;
        });
        // Connects and disconnects at once: were Disconnect to do nothing, each click would count
        // twice and the tests would see 2 instead of 1.
        button->onClick.Connect([this] { ++clicks; }).Disconnect();
        conns.push_back(button->onClick.Connect([this] { ++clicks; }));
        conns.push_back(button->onDown.Connect([this] { ++downs; }));
        conns.push_back(button->onUp.Connect([this] { ++ups; }));
    }
    // The press and the release fall in separate frames, so the button is seen held for a while.
    // The move comes before the release, so the pointer is already at its new place when it lifts.
    void Press(Vec2 down, Vec2 up) {
        app.QueueEvent(Pointer(InputEvent::Type::PointerDown, down));
        app.Frame(0.02f);
        app.QueueEvent(Pointer(InputEvent::Type::PointerMove, up));
        app.QueueEvent(Pointer(InputEvent::Type::PointerUp, up));
        app.Frame(0.02f);
    }
    // Holds the subscriptions for the whole test. As a member of the derived class it is destroyed
    // before the EngineFixture base, so the handlers go before the app and its button.
    std::vector<Connection> conns;
};

TEST_F(UiTest, ClickHappensOnReleaseOverTheButtonOnly) {
    Press({150, 120}, {160, 130});
    EXPECT_EQ(clicks, 1);
    Press({150, 120}, {600, 600});  // released elsewhere
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 2);
    // A press that began on the button gets its onUp wherever the pointer lifts; only the click
    // depends on the place of release.
    EXPECT_EQ(ups, 2);
    Press({10, 10}, {10, 10});  // pressed elsewhere
    EXPECT_EQ(downs, 2);
}

TEST_F(UiTest, DisabledButtonsAndBlockingBackgroundsTakeNoClick) {
    button->SetInteractable(false);
    Press({150, 120}, {150, 120});
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    blocker->SetActive(true);  // a window's darkening background lies over everything
    Press({150, 120}, {150, 120});
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, HidingAHeldButtonReleasesIt) {
    app.QueueEvent(Pointer(InputEvent::Type::PointerDown, {150, 120}));
    app.Frame(0.02f);
    EXPECT_TRUE(button->pressed());
    button->node().SetActive(false);
    // No frame runs and no PointerUp is queued here: SetActive itself must let go of the button
    // and emit onUp.
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(ups, 1);
}

TEST(ScrollBox, EntriesStackClipAndScrollWithinTheirRange) {
    EngineFixture f;
    VerticalScrollBox* box = nullptr;
    f.LoadScene("L", [&](Scene& s) {
        auto& n = s.ui().CreateChild("List");
        n.Place({0, 0}, {0, 0}, {0, 0}, {400, 300});
        box = &n.AddBehaviour<VerticalScrollBox>();
    });
    // With no padding or spacing the numbers are plain: 10 entries of 100 make 1000, the box shows
    // 300, so the offset stops at 700. The last entry starts at 900 and so appears at 200. A
    // hidden slot gives up its height but is not removed.
    box->padding = 0;
    box->spacing = 0;
    for (int i = 0; i < 10; ++i) {
        auto e = std::make_unique<Node>("Entry" + std::to_string(i));
        e->size = {400, 100};
        box->AddSlot(std::move(e));
    }
    EXPECT_EQ(box->ContentHeight(), 1000);
    box->ScrollTo(5000);
    EXPECT_EQ(box->scrollOffset(), 700);  // never past the last entry
    Node* last = f.app.scenes().Find("Entry9");
    EXPECT_EQ(last->WorldRect().y, 200);
    box->HideSlot(0);
    EXPECT_EQ(box->ContentHeight(), 900);
    box->SetDefScrollPosition();
    EXPECT_EQ(box->scrollOffset(), 0);
    // The list clips what it draws to its own rectangle.
    f.app.Frame(0.02f);
    ASSERT_FALSE(f.backend.renderer_.clips.empty());
    EXPECT_EQ(f.backend.renderer_.clips.back(), (Rect{0, 0, 400, 300}));
    box->ClearScrolBox();
    f.app.Frame(0.02f);
    EXPECT_EQ(box->SlotCount(), 0);
}

TEST(InputField, TypingBackspaceLimitAndSubmit) {
    EngineFixture f;
    InputField* field = nullptr;
    f.LoadScene("I", [&](Scene& s) {
        auto& n = s.ui().CreateChild("Field");
        n.Place({0, 0}, {0, 0}, {0, 0}, {400, 60});
        field = &n.AddBehaviour<InputField>();
        field->characterLimit = 5;
    });
    std::string submitted;
    auto c = field->onSubmit.Connect([&](const std::string& s) { submitted = s; });
    // The press and release give the field the focus, without which the typed text would have
    // nowhere to go. All the events are handled in one Frame, so the queue order is the typing
    // order.
    f.app.QueueEvent(Pointer(InputEvent::Type::PointerDown, {10, 10}));
    f.app.QueueEvent(Pointer(InputEvent::Type::PointerUp, {10, 10}));
    InputEvent text{InputEvent::Type::Text};
    // The limit counts characters, not bytes: the first word gives 4 and the next letter is the
    // fifth, so the rest is refused. Backspace then takes that fifth letter away.
    text.text = "Щука\x07рыба";
    f.app.QueueEvent(text);
    InputEvent bs{InputEvent::Type::KeyDown};
    bs.key = Key::Backspace;
    f.app.QueueEvent(bs);
    InputEvent enter{InputEvent::Type::KeyDown};
    enter.key = Key::Enter;
    f.app.QueueEvent(enter);
    f.app.Frame(0.02f);
    EXPECT_EQ(submitted, "Щука");  // control character dropped, cut at 5, one removed
}

TEST(Animation, ClipsPlayBothWaysAndSignalTheirEnd) {
    EngineFixture f;
    Animation* anim = nullptr;
    f.LoadScene("A", [&](Scene& s) {
        auto& n = s.ui().CreateChild("Panel");
        n.CreateChild("Inner");
        anim = &n.AddBehaviour<Animation>();
    });
    Clip clip{"HideShowGamePanel"};
    clip.Add("", AnimProperty::PositionY, {{0, 0}, {0.5f, 200}});
    // This track ends at 0.25 s, while the clip lasts as long as its longest track, 0.5 s. The
    // alpha must hold its last value of 0 until the clip ends.
    clip.Add("Inner", AnimProperty::Alpha, {{0, 1}, {0.25f, 0}});
    anim->AddClip(clip);
    EXPECT_FLOAT_EQ(anim->Length("HideShowGamePanel"), 0.5f);
    EXPECT_EQ(anim->Length("Missing"), 0);
    std::vector<std::string> ended;
    auto c = anim->onClipEnd.Connect([&](const std::string& n) { ended.push_back(n); });
    anim->Play("HideShowGamePanel");
    // 0.4 s stops short of the 0.5 s length, so no end may be signalled yet; the next 0.2 s passes
    // it, and the signal must come just once.
    f.RunFor(0.4f);
    EXPECT_TRUE(ended.empty());
    f.RunFor(0.2f);
    ASSERT_EQ(ended.size(), 1u);
    Node* panel = f.app.scenes().Find("Panel");
    EXPECT_FLOAT_EQ(panel->position.y, 200);
    EXPECT_EQ(panel->Find("Inner")->tint.a, 0);
    anim->PlayBackward("HideShowGamePanel");
    f.RunFor(0.6f);
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_FLOAT_EQ(panel->position.y, 0);
}

TEST(HitArea, WorldAreasGetPressesTheUiDidNotTake) {
    EngineFixture f;
    HitArea* area = nullptr;
    f.LoadScene("W", [&](Scene& s) {
        s.camera().orthographicSize = 5;  // 10 units tall: 108 px per unit
        auto& zone = s.world().CreateChild("RayCast");
        zone.size = {4, 2};
        area = &zone.AddBehaviour<HitArea>("RayCast");
        auto& button = s.ui().CreateChild("Over");
        button.Place({0, 0}, {0, 0}, {0, 0}, {200, 200});
        button.AddBehaviour<Button>();
    });
    Vec2 worldHit;
    auto c = area->onDown.Connect([&](const PointerEvent& e) { worldHit = e.world; });
    // The canvas middle (960, 540) is the world origin, and 54 px at 108 px per unit is 0.5 units
    // to the right. That point is inside the 4 by 2 zone and clear of the button in the corner,
    // which would take the press first.
    f.app.QueueEvent(Pointer(InputEvent::Type::PointerDown, {960 + 54, 540}));
    f.app.Frame(0.02f);
    EXPECT_NEAR(worldHit.x, 0.5f, 1e-3);
    EXPECT_NEAR(worldHit.y, 0.f, 1e-3);
}

// The keyboard in a list longer than its box: Down walks the entries in sight, then moves the
// list a step to bring the next one in; at the list's end it leaves for the button below.
TEST(FocusNavigator, DownWalksAScrollingListAndLeavesItAtItsEnd) {
    EngineFixture f;
    VerticalScrollBox* box = nullptr;
    f.LoadScene("L", [&](Scene& s) {
        auto& n = s.ui().CreateChild("List");
        n.Place({0, 0}, {0, 0}, {100, 100}, {400, 300});
        n.clipChildren = true;
        box = &n.AddBehaviour<VerticalScrollBox>();
        auto& below = s.ui().CreateChild("Below");
        below.Place({0, 0}, {0, 0}, {100, 500}, {400, 100});
        below.AddBehaviour<Button>();
    });
    box->padding = 0;
    box->spacing = 0;
    // Six entries of 100 in a box of 300 leave three in sight and a scroll range of 300.
    for (int i = 0; i < 6; ++i) {
        auto e = std::make_unique<Node>("Entry" + std::to_string(i));
        e->size = {400, 100};
        e->AddBehaviour<Button>();
        box->AddSlot(std::move(e));
    }
    f.app.Frame(0.02f);
    // Sends the key straight to the navigator, runs a frame so that scrolling and focus settle,
    // and returns the name of the focused node, or "nothing" if there is none.
    auto key = [&](Key k) {
        f.app.focus().OnKey(f.app, k);
        f.app.Frame(0.02f);
        Node* n = f.app.focus().Focused(f.app);
        return n ? n->name() : std::string("nothing");
    };
    EXPECT_EQ(key(Key::Enter), "Below");  // shown first, on the control nearest the middle
    EXPECT_EQ(key(Key::Up), "Entry2");    // the last entry in sight
    std::vector<std::string> walked;
    // Two presses reach Entry0, and the other four must leave the focus there, as no control lies
    // above the list.
    for (int i = 0; i < 6; ++i) walked.push_back(key(Key::Up));
    EXPECT_EQ(walked, (std::vector<std::string>{"Entry1", "Entry0", "Entry0", "Entry0", "Entry0", "Entry0"}));
    EXPECT_EQ(box->scrollOffset(), 0);
    walked.clear();
    for (int i = 0; i < 7; ++i) walked.push_back(key(Key::Down));
    // A step of the list can leave the next entry still half hidden: that press only scrolls.
    EXPECT_EQ(walked, (std::vector<std::string>{"Entry1", "Entry2", "Entry3", "Entry4", "Entry4", "Entry5", "Below"}));
    EXPECT_EQ(box->scrollOffset(), 300);  // the list's end
}
