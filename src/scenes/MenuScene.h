#pragma once
// The menu scene "Menu": the backdrop, the top panel, the title line, the ten screens with
// their main-menu buttons, the shared windows, the notice stack, the sound players and the
// starter that opens the start-up panel on the first entry of a run.
namespace quillmere {

class Scene;

class MenuScene {
public:
    static void Build(Scene& scene);
};

}  // namespace quillmere
