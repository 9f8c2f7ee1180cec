// Fuzz target: the headless script runner. The input is a script; it runs against a small
// scene (buttons and texts named like the game's, a slider, a hidden panel, a window that slides
// in) on the null backend, first as a whole and then line by line, so that every line is read
// even after an earlier one failed. A run ends with a status and never crashes.
//
// Waits are bounded: the frame step quits the app after a frame budget, and a quit ends every
// wait. Screenshot lines that would leave the scratch folder are not run (the null renderer
// writes nothing, but the runner makes the folder first).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "engine/app/App.h"
#include "engine/app/ScriptRunner.h"
#include "engine/null/NullBackend.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace quillmere;

namespace {

constexpr int kFrameBudget = 400;

// Shows a node after half a second, like a window that slides in.
struct Reveal : Behaviour {
    Node* target = nullptr;
    Routine Later() {
        co_await Wait(0.5f);
        target->SetActive(true);
    }
    void Start() override { StartRoutine(Later()); }
};

void BuildScene(Scene& s, std::vector<Connection>& connections) {
    Node& ui = s.ui();
    const char* buttons[] = {"ContinueButton", "StartCast", "GetFish", "PressButtonYes", "PressReelButtonAction"};
    float y = 20;
    for (const char* name : buttons) {
        Node& b = ui.CreateChild(name);
        b.Place({0, 0}, {0, 0}, {40, y}, {240, 70});
        b.AddBehaviour<Image>().raycastTarget = true;
        auto& label = b.CreateChild("LanguageText").AddBehaviour<Text>("<color=#FFCC00>0</color>");
        connections.push_back(b.AddBehaviour<Button>().onClick.Connect(
            [&label, n = 0]() mutable { label.SetText("<color=#FFCC00>" + std::to_string(++n) + "</color>"); }));
        y += 90;
    }
    Node& covered = ui.CreateChild("Covered");
    covered.Place({0, 0}, {0, 0}, {400, 20}, {200, 80});
    covered.AddBehaviour<Button>();
    Node& blocker = ui.CreateChild("ConfirmWindow");
    blocker.Place({0, 0}, {0, 0}, {380, 0}, {300, 200});
    blocker.AddBehaviour<Image>().raycastTarget = true;
    Node& disabled = ui.CreateChild("StrikeNow");
    disabled.Place({0, 0}, {0, 0}, {400, 300}, {200, 80});
    disabled.AddBehaviour<Button>().SetInteractable(false);
    Node& offscreen = ui.CreateChild("FloatJerk");
    offscreen.Place({0, 0}, {0, 0}, {3000, 300}, {200, 80});
    offscreen.AddBehaviour<Button>();
    Node& later = ui.CreateChild("OBJNotItemsPanel");
    later.Place({0, 0}, {0, 0}, {700, 400}, {200, 80});
    later.CreateChild("NameItemText").AddBehaviour<Text>("Worm");
    later.SetActive(false);
    ui.CreateChild("Revealer").AddBehaviour<Reveal>().target = &later;
    ui.CreateChild("Never").SetActive(false);
    Node& slider = ui.CreateChild("Slider");
    slider.Place({0, 0}, {0, 0}, {50, 700}, {400, 40});
    slider.AddBehaviour<Slider>();
}

bool LeavesScratch(std::string_view script) {
    std::size_t pos = 0;
    while (pos < script.size()) {
        std::size_t nl = script.find('\n', pos);
        std::string_view line = script.substr(pos, nl == std::string_view::npos ? nl : nl - pos);
        pos = nl == std::string_view::npos ? script.size() : nl + 1;
        if (line.find("screenshot") == std::string_view::npos) continue;
        if (line.find("..") != std::string_view::npos || line.find(" /") != std::string_view::npos ||
            line.find("\t/") != std::string_view::npos)
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    if (LeavesScratch(script)) return -1;
    NullBackend backend;
    App app{backend};
    std::vector<Connection> connections;
    app.scenes().Register("Fuzz", [&](Scene& s) { BuildScene(s, connections); });
    app.scenes().Load("Fuzz");
    app.scenes().EndOfFrame();
    app.Frame(app.options().virtualFrameStep);
    int frames = 0;
    ScriptRunner runner(app, fuzz::Scratch() / "shots", [&] {
        app.Frame(app.options().virtualFrameStep);
        if (++frames >= kFrameBudget) app.Quit();
    });
    const int status = runner.RunText(script, "fuzz.txt");
    fuzz::Require(status == 0 || status == 1, "a run ends with status 0 or 1");
    fuzz::Require((status == 0) == runner.error().empty(), "a failed run says why, a passing one says nothing");
    std::size_t pos = 0;
    while (pos < script.size() && !app.quitRequested()) {
        std::size_t nl = script.find('\n', pos);
        std::string_view line = script.substr(pos, nl == std::string_view::npos ? nl : nl - pos);
        pos = nl == std::string_view::npos ? script.size() : nl + 1;
        runner.RunText(line, "fuzz.txt");
    }
    return 0;
}
