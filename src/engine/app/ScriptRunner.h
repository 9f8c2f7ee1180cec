#pragma once
// Plays a script against a running app, one command per line, each between frames:
//
//   press NAME            pointer down and up at the node's centre (a real click)
//   down NAME / up NAME   the two halves of a press, for held controls
//   drag NAME DX DY       a pointer drag in canvas pixels starting on the node
//   wait SECONDS          frames until that much unscaled time has passed
//   wait-active NAME S    frames until the node is active; fails after S seconds
//   frames N              N frames
//   screenshot FILE.png   the last drawn frame (relative names go to the screenshot folder)
//   expect-text NAME TEXT the node's text without mark-up equals TEXT (the rest of the line)
//   expect-active NAME / expect-inactive NAME
//   quit                  a normal quit, with the game's quit handling
//
// NAME is the first active node of that name, or a path A/B/C. '#' starts a comment line.
// A failed expectation, an unknown name or command ends the run with status 1 and one line
// "script FILE:LINE: ..." in the log (and on stderr).
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace quillmere {

class App;
class Node;

class ScriptRunner {
public:
    // `frame` advances the app by one frame; by default one virtual frame step.
    using FrameStep = std::function<void()>;
    explicit ScriptRunner(App& app, std::filesystem::path screenshotDir = {}, FrameStep frame = {});

    // Runs the file to its end (or its quit); 0 when every command passed, 1 otherwise.
    int RunFile(const std::filesystem::path& file);
    // Same for script text; `label` names it in error lines.
    int RunText(std::string_view script, const std::string& label);

    // The error line of the failed run (empty after a passing run).
    const std::string& error() const { return error_; }
    // Whether the script ended with `quit`.
    bool quitBy() const { return quitByScript_; }

    // Pointer the script presses with (the mouse).
    static constexpr int kPointer = 0;

private:
    struct Line {
        std::string file;
        int number;
        std::string command;
        std::string rest;  // everything after the command, trimmed
    };
    bool Execute(const Line& line);
    // key NAME (down and up), key-down NAME, key-up NAME.
    bool KeyCommand(const Line& line);
    bool PointerCommand(const Line& line);
    bool ExpectCommand(const Line& line);
    bool Fail(const Line& line, const std::string& message);
    void Step();
    Node* Find(const Line& line, const std::string& name);
    // Presses down at the node's centre; fails when something else takes the press.
    bool PointerDownOn(const Line& line, Node& node, const std::string& name);
    void CancelPointer();

    App& app_;
    std::filesystem::path screenshotDir_;
    FrameStep frame_;
    std::string error_;
    bool quitByScript_ = false;
};

}  // namespace quillmere
