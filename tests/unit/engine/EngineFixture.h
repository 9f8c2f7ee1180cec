#pragma once
// A running app on the null backend with a scene named "Test" whose builder the test chooses.
#include <functional>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/null/NullBackend.h"

namespace quillmere::testing {

struct EngineFixture {
    NullBackend backend;
    App app{backend};

    void LoadScene(const std::string& name, std::function<void(Scene&)> build) {
        app.scenes().Register(name, std::move(build));
        app.scenes().Load(name);
        app.scenes().EndOfFrame();
    }
    // Runs frames of 1/50 s until `seconds` of unscaled time have passed.
    void RunFor(float seconds, float frame = 0.02f) {
        int frames = static_cast<int>(seconds / frame + 0.5f);
        for (int i = 0; i < frames; ++i) app.Frame(frame);
    }
};

// Records lifecycle calls as "name:Call".
struct Recorder : Behaviour {
    std::vector<std::string>* log;
    std::string tag;
    Recorder(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
    void Awake() override { log->push_back(tag + ":Awake"); }
    void OnEnable() override { log->push_back(tag + ":OnEnable"); }
    void Start() override { log->push_back(tag + ":Start"); }
    void OnDisable() override { log->push_back(tag + ":OnDisable"); }
    void OnDestroy() override { log->push_back(tag + ":OnDestroy"); }
};

}  // namespace quillmere::testing
