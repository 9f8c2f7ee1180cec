/*
 * Drives a running app from text, one line at a time. RunText cuts each line into a command and
 * its arguments, and Execute carries it out or hands it to the pointer, key or expectation
 * handler. Input commands queue events and then call Step, because queued events take effect only
 * when the next frame runs; checks read the scene as the last frame left it. Errors in a line go
 * through Fail, whose false result travels back up to RunText and ends the run with status 1.
 */
#include "engine/app/ScriptRunner.h"

#include <cstdio>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/platform/TextFile.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace quillmere {

namespace fs = std::filesystem;

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // Taking '\r' off as well lets scripts with Windows line ends run unchanged.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Splits off the first word.
std::string_view NextWord(std::string_view& s) {
    // From "drag Knob 40 0" this returns "drag" and leaves "Knob 40 0" in s. Both are views into
    // the caller's text, so that text must outlive them.
    s = Trim(s);
    size_t end = s.find_first_of(" \t");
    std::string_view word = s.substr(0, end);
    s = end == std::string_view::npos ? std::string_view{} : Trim(s.substr(end));
    return word;
}

bool ParseNumber(std::string_view s, double& out) {
    if (s.empty()) return false;
    // strtod needs a terminated string, which a view does not promise, hence the copy.
    std::string text(s);
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The whole word must be a number: "3x" stops at the x and is refused, and "inf" or "nan" is
    // read by strtod but refused as not finite.
    return end && *end == '\0' && std::isfinite(out);
}

std::string PathOf(const Node& node) {
    std::string path = node.name();
    // The topmost node is left out: for C under B under the root the path is "B/C".
    for (const Node* p = node.parent(); p && p->parent(); p = p->parent()) path = p->name() + "/" + path;
    return path;
}

bool IsWithin(const Node* n, const Node* ancestor) {
    for (; n; n = n->parent())
        if (n == ancestor) return true;
    return false;
}

std::string Format(double v) {
    std::ostringstream s;
    // Stream output drops trailing zeros, so messages say 2.5 and not 2.500000.
    s << v;
    return s.str();
}
}  // namespace

ScriptRunner::ScriptRunner(App& app, fs::path screenshotDir, FrameStep frame)
    : app_(app), screenshotDir_(std::move(screenshotDir)), frame_(std::move(frame)) {}

void ScriptRunner::Step() {
    // The caller's own step wins, so that the same script can run under another frame loop.
    if (frame_) frame_();
    else app_.Frame(app_.options().virtualFrameStep);
}

int ScriptRunner::RunFile(const fs::path& file) {
    auto text = TextFile::Read(file);
    if (!text) {
        // No script line exists yet, so this error is written without Fail and its line number.
        error_ = "script " + file.string() + ": cannot be read";
        Log::Line(error_);
        return 1;
    }
    return RunText(*text, file.string());
}

int ScriptRunner::RunText(std::string_view script, const std::string& label) {
    // Cleared at the start, so one runner can play several scripts in turn.
    error_.clear();
    quitByScript_ = false;
    int number = 0;
    size_t pos = 0;
    while (pos < script.size()) {
        size_t nl = script.find('\n', pos);
        std::string_view raw = script.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        // A last line without a line break ends the loop by moving pos to the end.
        pos = nl == std::string_view::npos ? script.size() : nl + 1;
        // Counted before blank and comment lines are skipped, so the numbers in errors match the
        // file.
        ++number;
        std::string_view body = Trim(raw);
        if (body.empty() || body.front() == '#') continue;
        // Braces evaluate their items from left to right: NextWord first takes the command off
        // body, and the last item then copies what is left. With parentheses this order would not
        // be certain.
        Line line{label, number, std::string(NextWord(body)), std::string(body)};
        // Reached only for a real command, so blank or comment lines after the game has quit do
        // not fail the run.
        if (app_.quitRequested()) {
            Fail(line, "the game has already quit");
            return 1;
        }
        if (!Execute(line)) return 1;
        if (quitByScript_) return 0;
    }
    return 0;
}

// Returns false in every case, so that a caller can report and leave in one statement.
bool ScriptRunner::Fail(const Line& line, const std::string& message) {
    error_ = "script " + line.file + ":" + std::to_string(line.number) + ": " + message;
    Log::Line(error_);
    return false;
}

Node* ScriptRunner::Find(const Line& line, const std::string& name) {
    if (name.empty()) {
        Fail(line, line.command + " needs a node name");
        return nullptr;
    }
    Node* n = app_.scenes().FindActive(name);
    if (!n) {
        // The second search, which does not ask for an active node, only serves to tell a hidden
        // node from a misspelled name.
        Node* any = app_.scenes().Find(name);
        Fail(line, any ? name + " is not active" : "no node named " + name);
    }
    return n;
}

void ScriptRunner::CancelPointer() {
    // Released far away from everything, so nothing clicks.
    InputEvent move{};
    move.type = InputEvent::Type::PointerMove;
    move.pointerId = kPointer;
    move.canvas = {-100000, -100000};
    app_.QueueEvent(move);
    // The release copies the move, so it happens at the same far position.
    InputEvent up = move;
    up.type = InputEvent::Type::PointerUp;
    app_.QueueEvent(up);
    // Both events are handled in this frame, before the next command runs.
    Step();
}

bool ScriptRunner::PointerDownOn(const Line& line, Node& node, const std::string& name) {
    Rect r = App::CanvasRectOf(node);
    Vec2 c = r.Center();
    std::string where = "(";
    where += Format(std::round(c.x));
    where += ", ";
    where += Format(std::round(c.y));
    where += ")";
    // Checked before any event is sent, so a refused press leaves no pointer down.
    if (!Rect{0, 0, 1920, 1080}.Contains(c)) return Fail(line, name + " is off the screen at " + where);
    if (app_.input().FindPointer(kPointer)) return Fail(line, "the pointer is already down (missing up?)");
    InputEvent down{};
    down.type = InputEvent::Type::PointerDown;
    down.pointerId = kPointer;
    down.canvas = c;
    app_.QueueEvent(down);
    Step();
    // The frame has handled the press by now, so the pointer's record tells which node took it, if
    // one did.
    auto* p = app_.input().FindPointer(kPointer);
    Node* target = p ? p->targetNode : nullptr;
    // A press taken by a descendant of the node counts as a press on the node.
    if (target && IsWithin(target, &node)) return true;
    // The message is built before the pointer is cancelled, because that runs another frame, which
    // may change the scene under target.
    std::string message = target ? name + " is covered by " + PathOf(*target) + " at " + where
                                 : "nothing takes a press on " + name + " at " + where;
    CancelPointer();
    return Fail(line, message);
}

bool ScriptRunner::KeyCommand(const Line& line) {
    std::string_view rest = line.rest;
    std::string name(NextWord(rest));
    const Key key = KeyFromName(name);
    if (key == Key::Unknown)
        return Fail(line, line.command + " needs a key name (Escape, Enter, Space, Left, Right, Up, Down, Tab, ...)" +
                              (name.empty() ? std::string() : ", not " + name));
    auto send = [&](InputEvent::Type type) {
        InputEvent e{};
        e.type = type;
        e.key = key;
        app_.QueueEvent(e);
        Step();
    };
    // Plain "key" passes both tests and sends down and up in two separate frames; the other two
    // commands send one half each.
    if (line.command != "key-up") send(InputEvent::Type::KeyDown);
    if (line.command != "key-down") send(InputEvent::Type::KeyUp);
    return true;
}

// press, down, up and drag: real pointer events on a node, over frames as a hand would.
bool ScriptRunner::PointerCommand(const Line& line) {
    const std::string& cmd = line.command;
    std::string_view rest = line.rest;
    if (cmd == "press" || cmd == "down") {
        std::string name(NextWord(rest));
        Node* n = Find(line, name);
        if (!n) return false;
        // Only a node with a Button is checked here; one without may still take the press by other
        // means.
        if (auto* b = n->Get<Button>(); b && !b->interactable()) return Fail(line, name + " is not interactable");
        if (!PointerDownOn(line, *n, name)) return false;
        // The pointer stays held over the following commands until "up"; another press before that
        // is refused.
        if (cmd == "down") return true;
        InputEvent up{};
        up.type = InputEvent::Type::PointerUp;
        up.pointerId = kPointer;
        up.canvas = App::CanvasRectOf(*n).Center();
        app_.QueueEvent(up);
        Step();
        return true;
    }
    if (cmd == "up") {
        std::string name(NextWord(rest));
        auto* p = app_.input().FindPointer(kPointer);
        if (!p) return Fail(line, "up " + name + " without a down");
        // The release lands on the node when it is still there, else where the press was.
        Vec2 at = p->pos;
        if (Node* n = app_.scenes().FindActive(name)) at = App::CanvasRectOf(*n).Center();
        InputEvent up{};
        up.type = InputEvent::Type::PointerUp;
        up.pointerId = kPointer;
        up.canvas = at;
        app_.QueueEvent(up);
        Step();
        return true;
    }
    if (cmd == "drag") {
        std::string name(NextWord(rest));
        double dx = 0, dy = 0;
        // The two declarations run in order, so a gets DX and b gets DY.
        std::string_view a = NextWord(rest), b = NextWord(rest);
        // The numbers are checked before the node is pressed, so a malformed drag sends no events.
        if (!ParseNumber(a, dx) || !ParseNumber(b, dy)) return Fail(line, "drag needs NAME DX DY");
        Node* n = Find(line, name);
        if (!n) return false;
        if (!PointerDownOn(line, *n, name)) return false;
        // Read once, so the path stays straight even when the node follows the pointer.
        Vec2 start = App::CanvasRectOf(*n).Center();
        const int steps = 10;  // a drag moves over several frames, like a hand
        for (int i = 1; i <= steps; ++i) {
            InputEvent move{};
            move.type = InputEvent::Type::PointerMove;
            move.pointerId = kPointer;
            // With DX 200 the pointer moves 20 further each frame, and at i = 10 it stands at the
            // full offset, where the release follows.
            move.canvas =
                start + Vec2{static_cast<float>(dx), static_cast<float>(dy)} * (static_cast<float>(i) / steps);
            app_.QueueEvent(move);
            Step();
        }
        InputEvent up{};
        up.type = InputEvent::Type::PointerUp;
        up.pointerId = kPointer;
        up.canvas = start + Vec2{static_cast<float>(dx), static_cast<float>(dy)};
        app_.QueueEvent(up);
        Step();
        return true;
    }
    return Fail(line, "unknown command " + cmd);
}

// expect-text, expect-active, expect-inactive and expect-focus.
bool ScriptRunner::ExpectCommand(const Line& line) {
    const std::string& cmd = line.command;
    std::string_view rest = line.rest;
    if (cmd == "expect-text") {
        std::string name(NextWord(rest));
        Node* n = Find(line, name);
        if (!n) return false;
        auto* t = n->Get<Text>();
        if (!t) return Fail(line, name + " has no text");
        std::string shown = StripMarkup(t->text);
        // Exact comparison, inner spaces and case included. With nothing after the name, the text
        // must be empty.
        if (shown != rest) return Fail(line, name + " shows \"" + shown + "\", expected \"" + std::string(rest) + "\"");
        return true;
    }
    if (cmd == "expect-active") {
        std::string name(NextWord(rest));
        return Find(line, name) != nullptr;
    }
    if (cmd == "expect-inactive") {
        std::string name(NextWord(rest));
        if (name.empty()) return Fail(line, "expect-inactive needs a node name");
        // An unknown name fails instead of passing as inactive, so a typing slip cannot hide
        // behind this check.
        if (!app_.scenes().Find(name)) return Fail(line, "no node named " + name);
        if (app_.scenes().FindActive(name)) return Fail(line, name + " is active");
        return true;
    }
    if (cmd == "expect-focus") {
        std::string name(NextWord(rest));
        // Focused does not look at whether the focus is shown, so a hidden one still counts.
        // "expect-focus nothing" passes when there is none.
        Node* focused = app_.focus().Focused(app_);
        std::string shown = focused ? focused->name() : "nothing";
        if (shown != name) return Fail(line, "the focus is on " + shown + ", expected " + name);
        return true;
    }
    return Fail(line, "unknown command " + cmd);
}

bool ScriptRunner::Execute(const Line& line) {
    const std::string& cmd = line.command;
    std::string_view rest = line.rest;

    if (cmd == "press" || cmd == "down" || cmd == "up" || cmd == "drag") return PointerCommand(line);
    if (cmd == "key" || cmd == "key-down" || cmd == "key-up") return KeyCommand(line);
    if (cmd == "wait") {
        double seconds = 0;
        if (!ParseNumber(Trim(rest), seconds) || seconds < 0) return Fail(line, "wait needs SECONDS");
        // The small allowance absorbs rounding in the summed time: without it, "wait 0.5" at 1/60
        // s a frame could run a 31st frame when 30 add up to slightly less than 0.5. "wait 0" runs
        // no frame.
        const double until = app_.time().unscaledTime + seconds - 1e-6;
        while (app_.time().unscaledTime < until && !app_.quitRequested()) Step();
        // A quit during the wait is no failure here; the next command, if there is one, reports
        // it.
        return true;
    }
    if (cmd == "wait-active") {
        std::string name(NextWord(rest));
        double seconds = 0;
        if (name.empty() || !ParseNumber(Trim(rest), seconds) || seconds < 0)
            return Fail(line, "wait-active needs NAME SECONDS");
        // Here the allowance lengthens the limit, so even 0 seconds gives the node one frame to
        // appear.
        const double until = app_.time().unscaledTime + seconds + 1e-6;
        // Looked up before the clock is checked, so a node that is already active passes without a
        // frame, and one that appears in the last frame still counts.
        while (!app_.scenes().FindActive(name)) {
            if (app_.time().unscaledTime >= until || app_.quitRequested())
                return Fail(line, name + " did not become active within " + Format(seconds) + " s");
            Step();
        }
        return true;
    }
    if (cmd == "frames") {
        // A count beyond any play (hours of frames) is a typing slip; it would not even fit a
        // frame counter.
        constexpr double kMaxFrames = 1000000;
        double n = 0;
        // Fractions such as 2.5 are refused, not rounded.
        if (!ParseNumber(Trim(rest), n) || n < 0 || n != std::floor(n)) return Fail(line, "frames needs a count");
        if (n > kMaxFrames) return Fail(line, "frames " + std::string(Trim(rest)) + " is more than 1000000 frames");
        for (long i = 0; i < static_cast<long>(n) && !app_.quitRequested(); ++i) Step();
        return true;
    }
    if (cmd == "longest-frame") {
        // Window runs: the longest time between two frames since the last ask, in the log.
        if (!Trim(rest).empty()) return Fail(line, "longest-frame takes nothing after it");
        char text[64];
        // Asking also resets the figure, so the next longest-frame covers only the time after this
        // one.
        std::snprintf(text, sizeof text, "Longest frame: %.1f ms", app_.TakeLongestFrame() * 1000.0);
        Log::Line(text);
        return true;
    }
    if (cmd == "draw") {
        // What a window would show now, drawn and kept (benchmarks of the first frame and of
        // the memory once a screen is drawn); nothing is written.
        if (!Trim(rest).empty()) return Fail(line, "draw takes nothing after it");
        app_.Render();
        return true;
    }
    if (cmd == "screenshot") {
        // The whole rest of the line is the name, so it may contain spaces.
        std::string name(Trim(rest));
        if (name.empty()) return Fail(line, "screenshot needs a file name");
        fs::path path(name);
        // An absolute path is kept as it is.
        if (path.is_relative() && !screenshotDir_.empty()) path = screenshotDir_ / path;
        std::error_code ec;
        // A folder that cannot be made is not reported here; ec only keeps the call from throwing.
        if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
        // Must come before the save, or the picture could show an older frame.
        app_.Render();  // the frame as it stands now, also when frames are not drawn
        if (!app_.renderer().SaveScreenshot(path))
            return Fail(line, "screenshot " + path.string() + " was not written");
        Log::Line("Screenshot " + path.string());
        return true;
    }
    // rfind with position 0 looks only at the start, so this is a prefix test.
    if (cmd.rfind("expect-", 0) == 0) return ExpectCommand(line);
    if (cmd == "quit") {
        // This flag makes RunText stop with status 0 and leave the remaining lines unread; a quit
        // from the game itself does not set it.
        quitByScript_ = true;
        app_.Quit();
        return true;
    }
    return Fail(line, "unknown command " + cmd);
}

}  // namespace quillmere
