// The SDL2 backend lives in this folder: the window, the off-screen surface of headless runs,
// fonts, pictures and sound.
namespace quillmere::sdl {}
