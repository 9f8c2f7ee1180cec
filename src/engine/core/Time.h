#pragma once
// Frame timing of the running app. Scaled time stops when the time scale is 0; unscaled time
// always runs.
namespace quillmere {

struct Time {
    double time = 0;          // scaled seconds since start
    double unscaledTime = 0;  // real (or virtual, headless) seconds since start
    float deltaTime = 0;      // scaled seconds of this frame
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    long frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace quillmere
